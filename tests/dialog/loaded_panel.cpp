#include "tests/dialog/loaded_panel.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <stdexcept>

#include "core/record/record_pieces.h"

LoadedPanel::LoadedPanel() {
  AskForPanels().at(0)->saveValuesAndReturnError();
  defaults = Stored();
  host->settings.clear();
  panel = std::move(AskForPanels().at(0));
}

std::vector<std::unique_ptr<platform::Panel>> LoadedPanel::AskForPanels(
    std::string_view type) const {
  void* module = dlopen(DIALOG_EXTENSION, RTLD_NOW);
  if (!module) throw std::runtime_error(dlerror());
  auto* create =
      reinterpret_cast<platform::PlugInEntryPoint*>(dlsym(module, platform::gc_plugInEntryPoint));
  if (!create) throw std::runtime_error(dlerror());
  const std::unique_ptr<platform::PlugIn> plugIn(create());
  EXPECT_TRUE(plugIn->initWithBundle(bundle.Path()));
  return plugIn->PDEPanelsForType(type, host);
}

void LoadedPanel::RunSettingsProgram(std::string_view commands) {
  const auto program =
      bundle.Write("Tolvanix_5517_ui_helper.app",
                   "#!/bin/bash\n. '" SETTINGS_PROGRAM_SCRIPT "'\n" + std::string(commands));
  chmod(program.c_str(), S_IRWXU);
  ASSERT_TRUE(panel->panelView());
  host->pressButton();
}

void LoadedPanel::ReceiveFromProgram(const PdCoreData& record) {
  bundle.Write("record", Image(record));
  RunSettingsProgram("send 1 record");
}

PdCoreData LoadedPanel::Stored() const {
  return PdJoinRecord([&](const std::string& key) -> std::optional<std::string> {
           const auto piece = host->GetValue(key);
           if (!piece) return std::nullopt;
           return std::get<std::string>(*piece);
         })
      .value_or(PdCoreData());
}

void LoadedPanel::Store(const PdCoreData& record) {
  std::size_t number = 0;
  for (const auto& piece : PdSplitRecord(record)) host->SetValue(PdRecordPieceKey(++number), piece);
}
