#include "core/defaults/code_lookup.h"

#include <gmock/gmock.h>

#include <vector>

#include "core/features/features.h"

namespace {

using enum PdPdlLanguages::PdlLanguage_e;
using testing::IsNull;
using testing::Pair;
using testing::StrEq;

TEST(CodeLookup, AValueThatIsNoOptionGivesTheCodeOfTheDefault) {
  EXPECT_THAT(GetPdlCode4Enums(gc_dfStaple, PdStaple_e::k1StapleLeft, kPjl),
              Pair(StrEq("LEFT1POINT"), true));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfOffset, true, kPpd), Pair(StrEq("True"), true));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfStaple, PdStaple_e::k1Staple, kPpd), Pair(IsNull(), true));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfResolution, 2, kPpd), Pair(StrEq("1200dpi"), false));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfStaple, -1, kPpd), Pair(StrEq("None"), false));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfJobForm, 0, kPjl), Pair(IsNull(), false));
}

TEST(CodeLookup, ATextIsItsOwnCodeInTheLanguagesOfItsSetting) {
  EXPECT_THAT(GetPdlCode4Enums(gc_dfToneCurveImage, "", kPjl), Pair(StrEq(""), true));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfToneCurveImage, nullptr, kPjl), Pair(StrEq("OFF"), false));
  EXPECT_THAT(GetPdlCode4Enums(gc_dfToneCurveImage, "Warm", kPpd), Pair(IsNull(), false));
}

TEST(CodeLookup, FindsTheNearestNumber) {
  const struct {
    std::vector<const char*> choices;
    std::vector<std::pair<int, const char*>> nearest;
  } cases[] = {
      {{"1", "2", "4", "8"}, {{0, "1"}, {3, "4"}, {4, "4"}, {5, "4"}, {6, "8"}, {9, "8"}}},
      {{"-5", "0", "5"}, {{-3, "-5"}, {-2, "0"}}},
      {{"5"}, {{5, ""}}},
      {{"10", "abc", "30"}, {{10, "10"}, {20, ""}}},
      {{" 10pt", "20pt"}, {{14, " 10pt"}}},
  };
  for (const auto& [choices, nearest] : cases)
    for (const auto& [value, expected] : nearest)
      EXPECT_EQ(FindNearestValue(choices, value), expected) << value;
}

}  // namespace
