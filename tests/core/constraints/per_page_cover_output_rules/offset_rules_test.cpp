#include "tests/core/constraints/per_page_cover_output_rules/exclusion_case.h"

namespace {

using Copies = PdOffsetCopies_e;
using Pages = PdOffsetPages_e;

TEST(OffsetRules, ModesAndCountsKeepInStep) {
  const auto copies = Value<DtOffsetCopiesCount>;
  const auto pages = Value<DtOffsetPagesCount>;
  ExpectRuleCases({
      {.name = "A count of pages switches both on",
       .set = {pages(4)},
       .then = {Copies::kTrue, Pages::kTrue}},
      {.name = "And ends a count of copies, even a locked one",
       .given = {Copies::kTrue},
       .locked = {copies(3)},
       .set = {pages(4)},
       .then = {Pages::kTrue, copies(1)}},
      {.name = "So does offset by pages",
       .given = {Copies::kTrue, copies(3)},
       .set = {Pages::kTrue},
       .then = {copies(1)}},
      {.name = "A count of copies switches on their offset alone",
       .set = {copies(3)},
       .then = {Copies::kTrue}},
      {.name = "And ends that by pages, even a locked one",
       .given = {Copies::kTrue, pages(4)},
       .locked = {Pages::kTrue},
       .set = {copies(3)},
       .then = {Pages::kFalse, pages(1)}},
      {.name = "Switching off resets everything",
       .given = {Copies::kTrue, Pages::kTrue, copies(3), pages(4)},
       .set = {Copies::kFalse},
       .then = {Pages::kFalse, copies(1), pages(1)}},
      {.name = "A count of one changes nothing",
       .given = {Copies::kTrue, Pages::kTrue, pages(4)},
       .set = {pages(1), copies(1)}},
  });
}

TEST(OffsetRules, OnlyLooseFlatSheetsAreOffset) {
  using enum PdFold_e;
  RuleCase offset{.name = "Offset", .set = {Copies::kTrue}};
  ExpectExclusions(
      offset,
      {PdPostcardFullBleed_e::kTrue, kLetterFold, kZigZag, kDoubleParallel, kGateFold,
       kMultiLetterFold, kMultiCenterFold, PdPerfectBindMode_e::kBlank, PdRingBinding_e::kTrue,
       PdThirdPartyFinisherMode_e::kTrue, PdThirdPartyFinisherMiddleMode_e::kTrue},
      {kCenterFold, kZFold});
  offset.units = Units();
  ExpectExclusions(offset, {kZFold});
  offset.units = Units(PdStapler_e::kStapler);
  ExpectExclusions(offset, {}, {kZFold});
}

TEST(OffsetRules, ThePaperMustSuit) {
  ExpectRuleCases({
      {.name = "Cards are too small to offset",
       .units = Units(PdStapler_e::kStapler),
       .given = {PdPageSize_e::kA6},
       .set = {Copies::kTrue},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Envelopes whose tray is being chosen are not offset",
       .given = {PdMediaTypeTray2_e::kEnvelope},
       .locked = {PdInputSlot_e::kTray2},
       .set = {Pages::kTrue},
       .then = {Pages::kFalse}},
      {.name = "Nor do they get a header page",
       .given = {PdMediaTypeTray2_e::kEnvelope},
       .locked = {PdInputSlot_e::kTray2},
       .set = {PdHeaderPage_e::kMBT},
       .then = {PdHeaderPage_e::kOff}},
      {.name = "Otherwise the job leaves them",
       .given = {PdInputSlot_e::kTray2, PdMediaTypeTray2_e::kEnvelope},
       .set = {PdHeaderPage_e::kAuto},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "The header page's own tray is not judged",
       .given = {PdMediaTypeTray2_e::kEnvelope},
       .set = {PdHeaderPage_e::kTray2}},
  });
}

}  // namespace
