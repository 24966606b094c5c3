// The driver's page of the print dialog. It holds the job's record, keeps a copy in the print
// settings, and serves the settings program that its button starts.
#pragma once

#include "core/constraints/platform_data.h"
#include "core/record/core_data.h"
#include "dialog/pipe_communication.h"
#include "platform/ppd_file.h"
#include "platform/print_dialog_host.h"

class com_marov_vrex_qan5517_426_settings_panel final : public platform::Panel,
                                                        public PipeOperationHandler {
 public:
  // Null unless the queue has a PPD that names our maker. `bundle` is the plug-in's folder.
  static std::unique_ptr<com_marov_vrex_qan5517_426_settings_panel> panelWithCallback(
      std::shared_ptr<platform::PDEPluginCallback> host, std::string bundle);

  com_marov_vrex_qan5517_426_settings_panel(std::shared_ptr<platform::PDEPluginCallback> host,
                                            platform::PpdFile ppd, std::string bundle);

  std::string_view panelName() const override { return "Tolvanix R5517/R5533PS"; }
  std::string_view panelKind() const override { return "com.marov.vrex.qan5517.pde.qan5517"; }
  platform::View* panelView() override;
  void willShow() override;
  bool shouldHide() const override { return true; }
  bool shouldShowHelp() const override { return true; }
  std::vector<std::string> supportedPPDOptionKeys() const override;
  void PPDOptionKeyValueDidChange(std::string_view, std::string_view) override {}
  bool saveValuesAndReturnError() override;
  bool restoreValuesAndReturnError() override;
  std::unique_ptr<platform::SummaryDictionary> summaryInfo() override;

  const PdCoreData& getCoreData() const { return coreData_; }
  // An image of the wrong length or version resets the panel to the default record.
  void setCoreData(std::string_view image);
  std::int64_t getPdeWindowLevel() const { return pdeWindowLevel_; }
  // Whether the user is working in the print dialog's application or in the settings program.
  bool isAppActive() const;

  void handlePipeOperation(PipeOperation_e type, std::string_view payload) override;

 private:
  void initializePanel();

  // Merges the print dialog's own values into `record`, makes the result the panel's record, and
  // stores it in the print settings. False when it could not be stored whole.
  bool saveCoreData(PdCoreData record, ModificationHandling_e handling);

  // Returns when the settings program has ended.
  void clickedSettings();
  std::vector<std::string> ProgramEnvironment() const;
  void appActivated(platform::AppNotice_e notice);
  void WriteToProgram(PipeOperation_e type, std::string_view payload);

  const std::shared_ptr<platform::PDEPluginCallback> host_;
  platform::PpdFile ppd_;
  const std::string pdeBundle_;
  PdCoreData coreData_;

  // The panel has both or neither.
  std::unique_ptr<platform::View> pdeView_;
  std::unique_ptr<platform::ModalPanel> hiddenModalPanel_;

  PipeCommunication* pipeCommunication_ = nullptr;  // only while the settings program runs
  std::int64_t pdeWindowLevel_ = platform::gc_normalWindowLevel;
  std::optional<pid_t> processIdOfUi_;
};

using SettingsPanel = com_marov_vrex_qan5517_426_settings_panel;
