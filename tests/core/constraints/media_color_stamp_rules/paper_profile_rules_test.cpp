#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdTargetPaperSize_e;

constexpr PdMainPaperProfileIndex_e sc_profile{7};
constexpr auto sc_noProfile = PdMainPaperProfileIndex_e::kNone;
constexpr auto sc_customSize = static_cast<PdMainPaperProfileSize_e>(PdPageSize_e::kCustom);
constexpr auto sc_shortEdge = static_cast<PdMainPaperProfileFeedDir_e>(PdFeedDir_e::kShortEdge);

TEST(PaperProfileRules, TheJobFollowsAProfileThatHasASize) {
  const SettingValue width = Value<DtMainPaperProfileWidth>(2'200'000);
  const SettingValue height = Value<DtMainPaperProfileHeight>(3'100'000);
  ExpectRuleCases({
      {.name = "Its size becomes the target",
       .given = {sc_customSize, width, height, kA3},
       .set = {sc_profile},
       .then = {kPaperProfile}},
      {.name = "Unless the target is locked",
       .given = {sc_customSize, width, height},
       .locked = {kA3},
       .set = {sc_profile}},
      {.name = "A profile without a size is no target",
       .given = {sc_customSize, kPaperProfile},
       .set = {sc_profile},
       .then = {kAuto}},
      {.name = "And leaves another target alone",
       .given = {sc_customSize, kA3},
       .set = {sc_profile}},
      {.name = "The target goes with the profile",
       .given = {sc_profile, sc_customSize, width, height, kPaperProfile},
       .set = {sc_noProfile},
       .then = {kAuto}},
      {.name = "Its feed direction becomes the job's",
       .given = {sc_profile, sc_customSize, width, height, kPaperProfile},
       .set = {sc_shortEdge},
       .then = {PdFeedDir_e::kShortEdge}},
      {.name = "Unless the job's is locked",
       .given = {sc_profile, sc_customSize, width, height, kPaperProfile},
       .locked = {PdFeedDir_e::kLongEdge},
       .set = {sc_shortEdge}},
      {.name = "Or the profile has no size",
       .given = {sc_profile, sc_customSize},
       .set = {sc_shortEdge}},
      {.name = "Or is not selected",
       .given = {sc_customSize, width, height},
       .set = {sc_shortEdge}},
  });
}

}  // namespace
