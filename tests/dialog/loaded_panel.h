// A fixture: the panel of the built plug-in, loaded as a print dialog loads it.
#pragma once

#include <gmock/gmock.h>

#include "core/record/core_data.h"
#include "tests/dialog/test_host.h"
#include "tests/support/scoped_variable.h"
#include "tests/support/temporary_folder.h"

class LoadedPanel : public testing::Test {
 protected:
  LoadedPanel();

  std::vector<std::unique_ptr<platform::Panel>> AskForPanels(
      std::string_view type = platform::gc_printerPanelType) const;

  // Presses the button, with the shell commands as the settings program: see settings_program.sh.
  void RunSettingsProgram(std::string_view commands);
  // The same with a program that sends this record and ends.
  void ReceiveFromProgram(const PdCoreData& record);

  // The record in the print settings; all zero if there is none.
  PdCoreData Stored() const;
  void Store(const PdCoreData& record);

  static std::string Image(const PdCoreData& record) {
    return {record.Bytes().begin(), record.Bytes().end()};
  }

  // The default record, changed without regard to any rule.
  template <class... Choice>
  PdCoreData RecordWith(Choice... choices) const {
    PdCoreData record = defaults;
    (record.Member<PdSettingOf<Choice>>().Set(choices), ...);
    return record;
  }

  TemporaryFolder bundle;
  ScopedVariable language{"LANGUAGE", "en"};
  ScopedVariable preferences{"XDG_CONFIG_HOME", bundle.Path()};
  std::shared_ptr<TestHost> host = std::make_shared<TestHost>();
  std::unique_ptr<platform::Panel> panel;
  PdCoreData defaults;  // as a new panel saves them
};

// A failure names the offset; printing two whole records would hide it.
MATCHER_P(IsRecord, expected, "") {
  for (std::size_t at = 0; at < gc_coreDataSize; ++at) {
    if (arg.Bytes()[at] == expected.Bytes()[at]) continue;
    *result_listener << "differs at byte " << at;
    return false;
  }
  return true;
}
