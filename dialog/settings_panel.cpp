#include "dialog/settings_panel.h"

#include <unistd.h>

#include <array>

#include "core/defaults/defaults.h"
#include "core/defaults/verification.h"
#include "core/localization/language.h"
#include "dialog/dialog_values.h"
#include "dialog/drop_exceptions.h"
#include "dialog/keychain_requests.h"
#include "dialog/record_storage.h"
#include "dialog/settings_program.h"
#include "dialog/summary_info.h"
#include "utility/mv_encoding.h"
#include "utility/mv_number_text.h"

namespace {

constexpr std::string_view sc_manufacturer = "BRAVIK TELLUNA";
constexpr std::string_view sc_driverVersion = "4.0.426";
constexpr std::string_view sc_programName = "Tolvanix_5517_ui_helper.app";

// The plug-in's one text of its own, in the order of PdLanguage_e.
constexpr std::array sc_settingsTitles{"Settings",      "Réglages", "Impostazioni",
                                       "Einstellungen", "Ajustes",  "设置",
                                       "설정",          "設定",     "設定"};
static_assert(sc_settingsTitles.size() == gc_dfLanguage.OptionCount());

}  // namespace

std::unique_ptr<SettingsPanel> SettingsPanel::panelWithCallback(
    std::shared_ptr<platform::PDEPluginCallback> host, std::string bundle) {
  ppd_file_s* description = host ? host->ppdFile() : nullptr;
  if (!description) return nullptr;
  const auto ppd = platform::PpdFile::Borrow(*description);
  if (ppd.Manufacturer() != sc_manufacturer) return nullptr;
  return std::make_unique<SettingsPanel>(std::move(host), ppd, std::move(bundle));
}

SettingsPanel::com_marov_vrex_qan5517_426_settings_panel(
    std::shared_ptr<platform::PDEPluginCallback> host, platform::PpdFile ppd, std::string bundle)
    : host_(std::move(host)),
      ppd_(std::move(ppd)),
      pdeBundle_(std::move(bundle)),
      coreData_(PdGetCoreDefaults()) {}

platform::View* SettingsPanel::panelView() {
  if (pdeView_) return pdeView_.get();
  DropExceptions([&] {
    auto view = host_->application().LoadView([this] { clickedSettings(); });
    auto modalPanel = host_->application().LoadModalPanel();
    if (!view || !modalPanel) return;
    pdeView_ = std::move(view);
    hiddenModalPanel_ = std::move(modalPanel);
  });
  return pdeView_.get();
}

void SettingsPanel::willShow() {
  if (pdeView_) DropExceptions([&] { initializePanel(); });
}

void SettingsPanel::initializePanel() {
  using enum platform::View::Text_e;
  const auto language = static_cast<std::size_t>(PdGetAutoDetectedLanguage());
  pdeView_->SetText(kSettingsButton, sc_settingsTitles.at(language));
  pdeView_->SetText(kVersion, sc_driverVersion);
  pdeView_->SetText(kMaker, sc_manufacturer);
  pdeView_->SetText(kProduct, panelName());
}

std::vector<std::string> SettingsPanel::supportedPPDOptionKeys() const {
  return DropExceptions(KnownPpdKeywords);
}

bool SettingsPanel::saveValuesAndReturnError() {
  return DropExceptions([&] {
    const bool stored = saveCoreData(coreData_, ModificationHandling_e::kKeepInputSlot);
    StorePpdChoices(coreData_, host_->printSettings(), ppd_);
    return stored;
  });
}

bool SettingsPanel::restoreValuesAndReturnError() {
  return DropExceptions([&] {
    saveCoreData(LoadRecord(host_->printSettings()), ModificationHandling_e::kTakeInputSlot);
    return true;
  });
}

// The job is to print as the summary says, so the summary stores the record too.
std::unique_ptr<platform::SummaryDictionary> SettingsPanel::summaryInfo() {
  return DropExceptions([&] {
    saveCoreData(coreData_, ModificationHandling_e::kTakeInputSlot);
    return MakeSummaryInfo(coreData_, host_->pageFormat().paper, PdGetAutoDetectedLanguage());
  });
}

void SettingsPanel::setCoreData(std::string_view image) {
  PdCoreData record = PdCoreData::FromImage(image).value_or(PdGetCoreDefaults());
  // The job filter will repair the record, and the summary must show what it then prints.
  PdVerifyCoreData(record);
  saveCoreData(record, ModificationHandling_e::kKeepInputSlot);
}

bool SettingsPanel::saveCoreData(PdCoreData record, ModificationHandling_e handling) {
  const PdPlatformData dialogValues = getPlatformData(*host_, ppd_);
  PlatformData2CoreData(&record, &dialogValues, nullptr, handling, nullptr);
  coreData_ = record;
  return StoreRecord(coreData_, host_->printSettings(), ppd_);
}

void SettingsPanel::clickedSettings() {
  // A second press may have been on its way before the dialog stopped taking input.
  if (!pdeView_ || pipeCommunication_) return;
  DropExceptions([&] {
    pdeWindowLevel_ = pdeView_->WindowLevel();
    SettingsProgram program(pdeBundle_ + '/' + std::string(sc_programName), ProgramEnvironment(),
                            *this);
    pipeCommunication_ = &program.Channel();
    program.RunModally(*hiddenModalPanel_, [&](auto notice) { appActivated(notice); });
    pdeView_->MakeWindowKey();
  });
  pipeCommunication_ = nullptr;
}

std::vector<std::string> SettingsPanel::ProgramEnvironment() const {
  return {"MAROVCOREDATA=" + MvHexEncode(getCoreData().Bytes()),
          "MAROVPLATFORMDATA=" + MvHexEncode(getPlatformData(*host_, ppd_).Bytes()),
          "MAROVPRINTERID=" + getPrinterId(*host_),
          "MAROVPDEWINDOWLEVEL=" + MvConvertToString(getPdeWindowLevel()),
          "MAROVUSERNAME=" + getUserName()};
}

// The program's window is to stay above the print dialog whenever the user comes back to that.
void SettingsPanel::appActivated(platform::AppNotice_e notice) {
  if (notice != platform::AppNotice_e::kDidUpdate || host_->application().IsActive())
    WriteToProgram(PipeOpRaiseUi, AsPayload(getPdeWindowLevel()));
}

bool SettingsPanel::isAppActive() const {
  const auto active = DropExceptions([&] { return host_->application().ActiveProcess(); });
  return active && (active == getpid() || active == processIdOfUi_);
}

void SettingsPanel::handlePipeOperation(PipeOperation_e type, std::string_view payload) {
  switch (type) {
    case PipeOpSetCoreData:
      if (!payload.empty()) setCoreData(payload);
      break;
    case PipeOpGetKeyChainPassword:
      if (!payload.empty()) WriteToProgram(type, AsPayload(AnswerGetPassword(payload)));
      break;
    case PipeOpSetKeyChainPassword:
      if (!payload.empty()) WriteToProgram(type, AsPayload(AnswerSetPassword(payload)));
      break;
    case PipeOpIsAppActive:
      WriteToProgram(type, AsPayload(std::uint8_t{isAppActive()}));
      break;
    case PipeOpGetPdeWindowLevel:
      WriteToProgram(type, AsPayload(getPdeWindowLevel()));
      break;
    case PipeOpSetUiPid:
      if (const auto id = FromPayload<std::int32_t>(payload)) processIdOfUi_ = id;
      break;
    default:
      break;
  }
}

void SettingsPanel::WriteToProgram(PipeOperation_e type, std::string_view payload) {
  if (pipeCommunication_) pipeCommunication_->writeToPipe(type, payload);
}
