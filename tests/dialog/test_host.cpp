#include "tests/dialog/test_host.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "tests/support/programs.h"
#include "tests/support/temporary_folder.h"

namespace {

struct TestPrinter : platform::Printer {
  std::string Id() const override { return "Büro 2"; }
};

struct TestView : platform::View {
  explicit TestView(TestHost& owner) : host(owner) {}
  void SetText(Text_e where, std::string_view text) override { host.texts[where] = text; }
  std::int64_t WindowLevel() const override { return host.windowLevel; }
  void MakeWindowKey() override { host.windowChanges.push_back("key"); }

  TestHost& host;
};

struct TestModalPanel : platform::ModalPanel {
  explicit TestModalPanel(TestHost& owner) : host(owner) {}
  void BeginModal() override { host.windowChanges.push_back("modal"); }
  void EndModal() noexcept override { host.windowChanges.push_back("free"); }

  platform::AppNotice_e HandleNextEvent(std::span<const pollfd> watched) override {
    if (!host.events.empty()) {
      const auto event = std::move(host.events.front());
      host.events.pop_front();
      return event();
    }
    std::vector<pollfd> polled(watched.begin(), watched.end());
    if (poll(polled.data(), polled.size(), std::chrono::milliseconds(gc_patience).count()) != 0)
      return platform::AppNotice_e::kNone;
    ADD_FAILURE() << "The print dialog stays blocked";
    throw std::runtime_error("out of patience");
  }

  TestHost& host;
};

}  // namespace

platform::PpdFile TestHost::ExamplePpd(std::string_view newLine) {
  const auto keyword = newLine.substr(0, newLine.find(':') + 1);
  std::ifstream example(EXAMPLES "/printer.ppd");
  std::string text;
  for (std::string line; std::getline(example, line); text += '\n')
    text += !keyword.empty() && line.starts_with(keyword) ? newLine : line;
  return platform::PpdFile::Open(TemporaryFolder().Write("printer.ppd", text)).value();
}

std::string TestHost::JobOptions() const {
  std::string options;
  for (const auto& [key, value] : settings)
    if (const auto* text = std::get_if<std::string>(&value)) options += key + "='" + *text + "' ";
  return options;
}

std::shared_ptr<const platform::Printer> TestHost::PMPrinter() {
  return std::make_shared<TestPrinter>();
}

std::optional<TestHost::Value> TestHost::GetValue(std::string_view key) const {
  const auto entry = settings.find(key);
  if (entry == settings.end()) return std::nullopt;
  return entry->second;
}

bool TestHost::SetValue(std::string_view key, std::string_view text) {
  if (key == refusedKey) return false;
  settings[std::string(key)] = std::string(text);
  return true;
}

std::unique_ptr<platform::View> TestHost::LoadView(std::function<void()> buttonAction) {
  pressButton = std::move(buttonAction);
  return std::make_unique<TestView>(*this);
}

std::unique_ptr<platform::ModalPanel> TestHost::LoadModalPanel() {
  return hasModalPanel ? std::make_unique<TestModalPanel>(*this) : nullptr;
}
