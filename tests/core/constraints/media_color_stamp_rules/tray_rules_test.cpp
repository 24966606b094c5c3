#include "core/paper/tray_settings.h"
#include "tests/core/constraints/rule_case.h"

namespace {

using Type = PdMediaTypeAuto_e;
using Weight = PdMediaWeightAuto_e;

// Face up, because envelopes cannot be turned over.
constexpr auto sc_faceUp = PdFaceUp_e::kTrue;

template <class Visitor>
void ForEachTray(const Visitor& visitor) {
  for (int tray = 0; tray <= static_cast<int>(PdUniversalTray_e::kPITray2); ++tray)
    VisitTray(static_cast<PdUniversalTray_e>(tray), visitor);
}

TEST(TrayRules, TheHalfOfAForbiddenPairThatWasSetLastStays) {
  // For each type, the weights from NoSet to Thick10.
  constexpr std::string_view forbidden[] = {".............", ".............", ".............",
                                            ".............", ".xxx.........", ".xxx.........",
                                            ".xxx.........", ".xxx.........", ".x....xxxxxxx"};
  ForEachTray([&]<class Tray>() {
    using TypeOfTray = typename Tray::MediaType::Value_t;
    using WeightOfTray = typename Tray::MediaWeight::Value_t;
    for (std::size_t row = 0; row < std::size(forbidden); ++row)
      for (std::size_t column = 0; column < forbidden[row].size(); ++column) {
        SCOPED_TRACE(testing::Message() << Tray::MediaType::sc_name << ' ' << row << ' ' << column);
        const auto type = static_cast<TypeOfTray>(row);
        const auto weight = static_cast<WeightOfTray>(column);
        const bool clash = forbidden[row][column] == 'x';
        const auto otherSlot = Tray::sc_tray == PdUniversalTray_e::kAuto ? PdInputSlot_e::kTray1
                                                                         : PdInputSlot_e::kAuto;
        ExpectRuleCases({
            {.name = "Type last",
             .given = {otherSlot, weight},
             .set = {type},
             .then = {clash ? WeightOfTray::kNoSet : weight}},
            {.name = "Weight last",
             .given = {otherSlot, type},
             .set = {weight},
             .then = {clash ? TypeOfTray::kNoSet : type}},
        });
      }
  });
  ExpectRuleCases(
      {{.name = "Both given together", .locked = {Weight::kThin}, .set = {Type::kGlossLaser}}});
}

TEST(TrayRules, EnvelopesAndAStandardSize) {
  const PdPageSizes_t papers{
      {PdPageSizeType_e::kFromEngine, PdPageSize_e::kA4, 297'000, 210'000, {"A4"}},
      {PdPageSizeType_e::kFromEngine, PdPageSize_e::kCustom, 229'000, 162'000, {"C5"}},
      {PdPageSizeType_e::kNotFromEngine, PdPageSize_e::kCustom, 220'000, 110'000, {"DL"}}};
  const ChaDePrinterData printer{.pageSizes = &papers};
  const std::vector<SettingValue> firstCustomPaper{
      PdTargetPaperSize_e::kCustom, Value<DtCustomTargetPaperSizeWidth>(1'620'000),
      Value<DtCustomTargetPaperSizeHeight>(2'290'000), PdTargetPaperSizeType_e::kFromEngine,
      Value<DtTargetPaperSizeName>("C5")};
  ExpectRuleCases({
      {.name = "A tray that is chosen loses its envelopes",
       .printer = printer,
       .given = {sc_faceUp, PdMediaTypeTray9_e::kEnvelope},
       .set = {PdInputSlot_e::kTray9},
       .then = {PdMediaTypeTray9_e::kNoSet}},
      {.name = "So does the automatic tray",
       .given = {sc_faceUp, PdInputSlot_e::kTray1, Type::kEnvelope},
       .set = {PdInputSlot_e::kAuto},
       .then = {Type::kNoSet}},
      {.name = "But not the bypass tray",
       .printer = printer,
       .given = {sc_faceUp, PdMediaTypeMBT_e::kEnvelope},
       .set = {PdInputSlot_e::kMBT}},
      {.name = "Locked envelopes move the job to the printer's first custom paper",
       .printer = printer,
       .given = {sc_faceUp},
       .locked = {PdMediaTypeTray2_e::kEnvelope},
       .set = {PdInputSlot_e::kTray2},
       .then = firstCustomPaper},
      {.name = "Unless the page size is being chosen too",
       .printer = printer,
       .given = {sc_faceUp},
       .locked = {PdMediaTypeTray2_e::kEnvelope, PdPageSize_e::kA4},
       .set = {PdInputSlot_e::kTray2}},
      {.name = "The job leaves a tray that is given envelopes",
       .given = {sc_faceUp, PdInputSlot_e::kTray1},
       .set = {PdMediaTypeTray1_e::kEnvelope},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "Even the bypass tray",
       .given = {sc_faceUp, PdInputSlot_e::kMBT},
       .set = {PdMediaTypeMBT_e::kEnvelope},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "A locked tray moves the job to a custom paper",
       .printer = printer,
       .given = {sc_faceUp},
       .locked = {PdInputSlot_e::kTray3},
       .set = {PdMediaTypeTray3_e::kEnvelope},
       .then = firstCustomPaper},
      {.name = "As does the automatic tray",
       .printer = printer,
       .given = {sc_faceUp},
       .set = {Type::kEnvelope},
       .then = firstCustomPaper},
      {.name = "A custom page needs no target size",
       .given = {sc_faceUp, PdPageSize_e::kCustom, Value<DtCustomPageSizeWidth>(1'620'000),
                 Value<DtCustomPageSizeHeight>(2'290'000), PdTargetPaperSize_e::kA4},
       .set = {Type::kEnvelope},
       .then = {PdTargetPaperSize_e::kAuto}},
      {.name = "Without printer data there is no paper to move to",
       .given = {sc_faceUp},
       .set = {Type::kEnvelope}},
      {.name = "Nor without a list of papers",
       .printer = ChaDePrinterData{},
       .given = {sc_faceUp},
       .set = {Type::kEnvelope}},
      {.name = "Nor when the tray is chosen without such a list",
       .printer = ChaDePrinterData{},
       .given = {sc_faceUp},
       .locked = {PdMediaTypeTray2_e::kEnvelope},
       .set = {PdInputSlot_e::kTray2}},
  });
}

TEST(TrayRules, ChoosingAnInputSlot) {
  using enum PdInputSlot_e;
  ExpectRuleCases({
      {.name = "The automatic tray ends colour validation",
       .given = {kTray1, PdColorValidation_e::kTrue},
       .set = {kAuto},
       .then = {PdColorValidation_e::kFalse}},
      {.name = "A linked feeder takes no cards",
       .given = {PdPageSize_e::kA6},
       .set = {kTray5},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Not even while the page size is being chosen",
       .locked = {PdPageSize_e::kA6},
       .set = {kTray9},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "But a locked target size stays",
       .locked = {PdTargetPaperSize_e::kA6},
       .set = {kTray5}},
      {.name = "The fourth tray has no limits until its unit is known",
       .given = {PdPageSize_e::kA6},
       .set = {kTray4}},
      {.name = "As a large tray it has",
       .units = Units(PdPaperSources_e::kFeeder_LargeTray),
       .given = {PdPageSize_e::kA5},
       .set = {kTray4},
       .then = {PdTargetPaperSize_e::kA4}},
      {.name = "Freeing the feed direction comes before another size",
       .given = {PdPageSize_e::kStatement, PdFeedDir_e::kLongEdge},
       .set = {kMBT},
       .then = {PdFeedDir_e::kAuto}},
      {.name = "And so does turning the binding that fixes it",
       .given = {PdPageSize_e::kStatement, PdPunch_e::k2Holes},
       .set = {kMBT},
       .then = {PdBinding_e::kTop}},
  });
}

TEST(TrayRules, ThePaperOfAPerfectBindingsCover) {
  using enum PdPerfectBindTray_e;
  constexpr auto bound = PdPerfectBindMode_e::kBlank;
  ExpectRuleCases({
      {.name = "Holes move the cover from the first tray to the second",
       .given = {bound, kTray1},
       .set = {PdMediaPrepunchedTray1_e::kTrue},
       .then = {kTray2}},
      {.name = "Envelopes move it from any other to the first",
       .given = {bound, kPITray2},
       .set = {PdMediaTypePITray2_e::kEnvelope},
       .then = {kTray1}},
      {.name = "A cover that is too heavy loses its crease",
       .given = {bound, kMBT, PdPerfectBindCrease_e::kSpine},
       .set = {PdMediaWeightMBT_e::kThick7},
       .then = {PdPerfectBindCrease_e::kNone}},
      {.name = "A locked tray loses all but what was just set",
       .given = {bound, PdMediaTypeTray3_e::kFine, PdMediaColorTray3_e::kBlue},
       .locked = {kTray3},
       .set = {PdMediaPrepunchedTray3_e::kTrue},
       .then = {PdMediaTypeTray3_e::kNoSet, PdMediaColorTray3_e::kNoSet}},
      {.name = "The cover is judged whichever tray is changed",
       .given = {bound, kTray4, PdMediaPrepunchedTray4_e::kTrue},
       .set = {PdMediaPrepunchedAuto_e::kFalse},
       .then = {kTray1}},
  });
}

}  // namespace
