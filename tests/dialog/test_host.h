// A print dialog without a screen, whose state a test sets and reads.
#pragma once

#include <deque>
#include <map>

#include "platform/ppd_file.h"
#include "platform/print_dialog_host.h"

class TestHost final : public platform::PDEPluginCallback,
                       public platform::PrintSettings,
                       public platform::Application {
 public:
  // The example PPD, with `newLine` in place of the line that has the same keyword.
  static platform::PpdFile ExamplePpd(std::string_view newLine = {});

  // The print settings as the printing system hands them to a filter.
  std::string JobOptions() const;

  std::optional<platform::PpdFile> ppd = ExamplePpd();
  platform::PageFormat format{{595, 842, "A4 sheet", "A4"}};
  std::map<std::string, Value, std::less<>> settings;
  std::optional<std::uint32_t> copies;
  std::string refusedKey;

  std::function<void()> pressButton;
  std::map<platform::View::Text_e, std::string> texts;
  std::int64_t windowLevel = 0;
  bool hasModalPanel = true;
  // Each is one event of the modal loop.
  std::deque<std::function<platform::AppNotice_e()>> events;
  std::vector<std::string> windowChanges;

  bool active = false;
  std::function<std::optional<pid_t>()> activeProcess = [] { return std::nullopt; };
  std::function<std::optional<platform::Url>(platform::FilePanelMode_e, std::string_view)>
      filePanel;

  ppd_file_s* ppdFile() override { return ppd ? &ppd->Record() : nullptr; }
  PrintSettings& printSettings() override { return *this; }
  platform::PageFormat pageFormat() override { return format; }
  std::shared_ptr<const platform::Printer> PMPrinter() override;
  Application& application() override { return *this; }

  std::optional<Value> GetValue(std::string_view key) const override;
  bool SetValue(std::string_view key, std::string_view text) override;
  void RemoveValue(std::string_view key) override { settings.erase(std::string(key)); }
  std::optional<std::uint32_t> GetCopies() const override { return copies; }

  std::unique_ptr<platform::View> LoadView(std::function<void()> buttonAction) override;
  std::unique_ptr<platform::ModalPanel> LoadModalPanel() override;
  bool IsActive() const override { return active; }
  void Activate() override { active = true; }
  std::optional<pid_t> ActiveProcess() const override { return activeProcess(); }
  std::optional<platform::Url> RunFilePanel(platform::FilePanelMode_e mode,
                                            std::string_view extension) override {
    return filePanel(mode, extension);
  }
};
