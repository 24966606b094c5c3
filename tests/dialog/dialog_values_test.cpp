#include "dialog/dialog_values.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/localization/localization.h"
#include "tests/dialog/test_host.h"

namespace {

using namespace std::literals;

class DialogValues : public testing::Test {
 protected:
  PdPlatformData Read() { return getPlatformData(host, *host.ppd); }

  TestHost host;
};

TEST_F(DialogValues, TheTrayIsAutomaticWithoutATextAndNotSetWithAnUnknownOne) {
  using enum PdInputSlot_e;
  EXPECT_EQ(Read().inputSlot.Enum(), kAuto);
  const std::pair<TestHost::Value, PdInputSlot_e> cases[]{
      {"Tray1"s, kTray1},  {"MBT"s, kMBT},     {2.0, kAuto},  {"Tray10"s, kNotSet},
      {"tray1"s, kNotSet}, {"Auto"s, kNotSet}, {""s, kNotSet}};
  for (const auto& [value, slot] : cases) {
    host.settings["InputSlot"] = value;
    EXPECT_EQ(Read().inputSlot.Enum(), slot) << testing::PrintToString(value);
  }
}

TEST_F(DialogValues, ReversePortraitIsPortraitAndUnknownCopiesAreOne) {
  host.format.orientation = platform::PageOrientation_e::kReversePortrait;
  EXPECT_EQ(Read().orientation.Enum(), PdOrientation_e::kPort);
  EXPECT_EQ(Read().numCopies.Val(), 1);
}

TEST_F(DialogValues, ThePaperIsABuiltInSizeOrACustomOne) {
  using enum PdPageSize_e;
  host.ppd = TestHost::ExamplePpd("*LanguageVersion: Japanese");
  const auto nameOf = [](PdPageSize_e size) {
    return DoLocalize(PdLanguage_e::kJapanese, gc_dfPageSize.Option(size).localizationId).first;
  };
  const std::string longName = std::string(126, 'n') + "é";
  const struct {
    platform::Paper paper;
    PdPageSize_e size;
    std::string name;
    MvDimension extents;
  } cases[]{
      {{595, 842, "Sheet", "A4"}, kA4, nameOf(kA4), {2'100'000, 2'970'000}},
      {{595, 842, "Sheet", "A3"}, kA4, nameOf(kA4), {2'100'000, 2'970'000}},
      {{595, 842, {}, {}}, kA4, nameOf(kA4), {2'100'000, 2'970'000}},
      {{648, 792, {}, "9x11"}, k9x11, nameOf(k9x11), {2'286'000, 2'794'000}},
      {{648, 792, {}, "QVLetterTab"}, kQVLetterTab, nameOf(kQVLetterTab), {2'286'000, 2'794'000}},
      {{1000, 500, "Banner", "A4"}, kCustom, "", {3'527'780, 1'763'890}},
      {{595, 842, "Mine", "A4", true}, kCustom, "Mine", {2'099'030, 2'970'390}},
      {{72, 144, longName, {}, true}, kCustom, longName.substr(0, 126), {254'000, 508'000}},
      {{NAN, -1, {}, {}, true}, kCustom, "", {0, 0}},
  };
  for (const auto& [paper, size, name, extents] : cases) {
    SCOPED_TRACE(testing::Message() << paper.width << ' ' << paper.ppdName.value_or(""));
    host.format.paper = paper;
    EXPECT_EQ(Read().pageSize.Enum(), size);
    EXPECT_EQ(Read().pageSizeName.View(), name);
    EXPECT_EQ(Read().customPageSizeWidth.Val(), extents.width);
    EXPECT_EQ(Read().customPageSizeHeight.Val(), extents.height);
  }
}

}  // namespace
