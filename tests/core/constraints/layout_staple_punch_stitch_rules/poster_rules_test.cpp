#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdPosterPrint_e;

constexpr ChaDePrinterData sc_pdf{.constraintsMode = PdConstraintsMode_e::kPdfRepeatedTabs};

TEST(PosterRules, APdfPosterIsLooseSheetsOfAChosenSize) {
  const std::vector<SettingValue> finished{
      PdLayout_e::k2Repeat,          PdFold_e::kZFold,
      PdCollate_e::kGroup,           PdFrontCoverTray_e::kTray1,
      PdPIBackCoverTray_e::kPITray1, PdChapterMode_e::kTrue,
      PdCutMarks_e::kCorner};
  ExpectRuleCases({
      {.name = "Layout, finishing, covers and marks go",
       .printer = sc_pdf,
       .given = finished,
       .set = {kCentral},
       .then = {PdLayout_e::kNone, PdFold_e::kNone, PdCollate_e::kSort, PdFrontCoverTray_e::kNone,
                PdPIBackCoverTray_e::kNone, PdChapterMode_e::kFalse, PdCutMarks_e::kOff,
                PdTargetPaperSize_e::kA4}},
      {.name = "They stay without a poster", .printer = sc_pdf, .given = finished, .set = {kOff}},
      {.name = "They stay in the standard mode", .given = finished, .set = {kCentral}},
  });
}

TEST(PosterRules, OverlapsGoWithTheModesThatUseThem) {
  const std::vector<SettingValue> overlapping{PdTargetPaperSize_e::kA3,
                                              Value<DtHorizontalOverlap>(30'000),
                                              Value<DtVerticalOverlap>(40'000)};
  ExpectRuleCases({
      {.name = "A divided poster uses both",
       .printer = sc_pdf,
       .given = overlapping,
       .set = {kDivided}},
      {.name = "One that is divided in the centre has no vertical overlap, locked or not",
       .printer = sc_pdf,
       .locked = overlapping,
       .set = {kCentralDivided},
       .then = {Value<DtVerticalOverlap>(0)}},
      {.name = "An undivided one has neither",
       .printer = sc_pdf,
       .given = overlapping,
       .set = {kPartial},
       .then = {Value<DtHorizontalOverlap>(0), Value<DtVerticalOverlap>(0)}},
      {.name = "An overlap divides the poster",
       .set = {Value<DtHorizontalOverlap>(1)},
       .then = {kDivided}},
      {.name = "A horizontal overlap suits a division in the centre",
       .given = {kCentralDivided},
       .set = {Value<DtHorizontalOverlap>(1), Value<DtVerticalOverlap>(0)}},
      {.name = "A vertical one does not",
       .given = {kCentralDivided},
       .set = {Value<DtVerticalOverlap>(1)},
       .then = {kDivided}},
  });
}

}  // namespace
