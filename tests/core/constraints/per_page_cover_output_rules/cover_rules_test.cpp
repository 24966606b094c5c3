#include "tests/core/constraints/per_page_cover_output_rules/exclusion_case.h"

namespace {

using Front = PdFrontCoverTray_e;
using Back = PdBackCoverTray_e;
using PIFront = PdPIFrontCoverTray_e;
using PIBack = PdPIBackCoverTray_e;

template <class Index>
SettingValue Profile(std::uint16_t id) {
  return Value<Index>(typename Index::Value_t{id});
}

TEST(CoverRules, ACoverNeedsCollatedSetsOfWholeSheets) {
  for (const SettingValue& cover : std::vector<SettingValue>{Front::kTray3, Back::kMBT}) {
    ExpectExclusions({.name = "A cover", .set = {cover}},
                     {PdLayout_e::kAdhBinding, PdLayout_e::k2in1, PdLayout_e::k4in1Horizontal,
                      PdLayout_e::k4in1Vertical, PdSeparation_e::kTrue, PdCollate_e::kGroup},
                     {PdLayout_e::kBooklet, PdLayout_e::k2Repeat, PdPosterPrint_e::kCentral});
    ExpectExclusions({.name = "A cover on a PDF", .printer = gc_pdfPrinter, .set = {cover}},
                     {PdPosterPrint_e::kCentral});
  }
}

TEST(CoverRules, TraySheetsPrintAndProfileKeepInStep) {
  ExpectRuleCases({
      {.name = "Several sheets switch the cover on",
       .set = {Value<DtFrontSheets>(2), Value<DtBackSheets>(2), Value<DtPIFrontSheets>(2),
               Value<DtPIBackSheets>(2)},
       .then = {Front::kTray1, Back::kTray1, PIFront::kPITray1, PIBack::kPITray1}},
      {.name = "So does a profile",
       .set = {Profile<DtBackCoverPaperProfileIndex>(7),
               Profile<DtPIFrontCoverPaperProfileIndex>(7)},
       .then = {Back::kTray1, PIFront::kPITray1}},
      {.name = "So does printing", .set = {PdBackCoverPrinted_e::kTrue}, .then = {Back::kTray1}},
      {.name = "A printed cover is one sheet, even if more are asked for with it",
       .given = {Front::kTray2},
       .locked = {Value<DtFrontSheets>(3)},
       .set = {PdFrontCoverPrinted_e::kTrue},
       .then = {Value<DtFrontSheets>(1)}},
      {.name = "Several sheets are not printed and make no booklet",
       .given = {Front::kTray2, PdFrontCoverPrinted_e::kTrue, PdLayout_e::kBooklet},
       .set = {Value<DtFrontSheets>(3)},
       .then = {PdFrontCoverPrinted_e::kFalse, PdLayout_e::kNone}},
      {.name = "Switching off resets the rest",
       .given = {Back::kTray2, PdBackCoverPrinted_e::kTrue,
                 Profile<DtBackCoverPaperProfileIndex>(7)},
       .set = {Back::kNone},
       .then = {PdBackCoverPrinted_e::kFalse, Profile<DtBackCoverPaperProfileIndex>(0)}},
      {.name = "A lock saves the printing, but neither sheets nor profile",
       .locked = {Value<DtFrontSheets>(3), PdFrontCoverPrinted_e::kTrue,
                  Profile<DtFrontCoverPaperProfileIndex>(7)},
       .set = {Front::kNone},
       .then = {Value<DtFrontSheets>(1), Profile<DtFrontCoverPaperProfileIndex>(0)}},
      {.name = "Nor those of an inserted cover",
       .locked = {Value<DtPIBackSheets>(3), Profile<DtPIBackCoverPaperProfileIndex>(7)},
       .set = {PIBack::kNone},
       .then = {Value<DtPIBackSheets>(1), Profile<DtPIBackCoverPaperProfileIndex>(0)}},
      {.name = "The bypass tray caps the sheets",
       .given = {Front::kTray1, Value<DtFrontSheets>(251)},
       .set = {Front::kMBT},
       .then = {Value<DtFrontSheets>(250)}},
      {.name = "It takes a full load", .given = {Back::kMBT}, .set = {Value<DtBackSheets>(250)}},
      {.name = "And is left for more",
       .given = {Back::kMBT},
       .set = {Value<DtBackSheets>(251)},
       .then = {Back::kTray1}},
  });
}

TEST(CoverRules, APerfectBindingEnclosesCoversInABlankFromTheBinder) {
  for (const SettingValue& cover : std::vector<SettingValue>{Front::kTray3, PIBack::kPITray2})
    ExpectRuleCases({{.name = "Even against a lock on the binder's tray",
                      .given = {PdPerfectBindMode_e::k2In1},
                      .locked = {PdPerfectBindTray_e::kTray2},
                      .set = {cover},
                      .then = {PdPerfectBindMode_e::kBlank, PdPerfectBindTray_e::kPBTray}}});
}

TEST(CoverRules, EnvelopesTakeNoCover) {
  ExpectRuleCases({
      {.name = "The job leaves the envelopes",
       .given = {PdInputSlot_e::kTray2, PdMediaTypeTray2_e::kEnvelope},
       .set = {Back::kTray1},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "Unless their tray is being chosen too",
       .given = {PdMediaTypeTray2_e::kEnvelope, Value<DtFrontSheets>(3)},
       .locked = {PdInputSlot_e::kTray2},
       .set = {Front::kTray1},
       .then = {Front::kNone, Value<DtFrontSheets>(1)}},
  });
}

TEST(CoverRules, AProfileGoesIfItsTrayCannotFeedIt) {
  constexpr auto statement = static_cast<PdFrontCoverPaperProfileSize_e>(PdPageSize_e::kStatement);
  const auto statementFed = [=](PdFeedDir_e edge) {
    return std::vector<SettingValue>{Profile<DtFrontCoverPaperProfileIndex>(7), statement,
                                     Value<DtFrontCoverPaperProfileWidth>(1'397'000),
                                     Value<DtFrontCoverPaperProfileHeight>(2'159'000),
                                     static_cast<PdFrontCoverPaperProfileFeedDir_e>(edge)};
  };
  const auto longEdge = statementFed(PdFeedDir_e::kLongEdge);
  const std::vector<SettingValue> insertedA3{
      Profile<DtPIBackCoverPaperProfileIndex>(7),
      static_cast<PdPIBackCoverPaperProfileSize_e>(PdPageSize_e::kA3),
      Value<DtPIBackCoverPaperProfileWidth>(2'970'000),
      Value<DtPIBackCoverPaperProfileHeight>(4'200'000)};
  const auto coverFeeder = Units(PdPostInserter_e::kCoverFeeder, PdStapler_e::kStapler);
  ExpectRuleCases({
      {.name = "The bypass tray cannot feed Statement by its long edge",
       .given = longEdge,
       .set = {Front::kMBT},
       .then = {Profile<DtFrontCoverPaperProfileIndex>(0)}},
      {.name = "But by its short edge",
       .given = statementFed(PdFeedDir_e::kShortEdge),
       .set = {Front::kMBT}},
      {.name = "The first tray can", .given = longEdge, .set = {Front::kTray1}},
      {.name = "A size that is being chosen keeps its profile",
       .given = longEdge,
       .locked = {statement},
       .set = {Front::kMBT}},
      {.name = "The cover feeder's first tray is too short for A3",
       .units = coverFeeder,
       .given = insertedA3,
       .set = {PIBack::kPITray1},
       .then = {Profile<DtPIBackCoverPaperProfileIndex>(0)}},
      {.name = "Its second is not",
       .units = coverFeeder,
       .given = insertedA3,
       .set = {PIBack::kPITray2}},
  });
}

TEST(CoverRules, AnInsertedCoverEndsWhatLiesInFrontOfTheInserter) {
  using enum PdOutputBin_e;
  using enum PdPunch_e;
  const std::vector<Excludable> inFrontOfCoverFeeder{
      PdTrim_e::kTrue, PdSquareFold_e::kTrue, PdCrease_e::k1Piece,
      PdSlit_e::kAll,  kStackerAuto,          kStacker1Main,
      kStacker1Sub,    kStacker2Main,         kStacker2Sub,
      kMultiFoldMain,  kMultiFoldSub,         kSaddleSub,
      kBinderSub,      kRelayUnit3BSub,       PdThirdPartyFinisherMode_e::kTrue};
  const auto feeder = PdPostInserter_e::kCoverFeeder;

  for (const SettingValue& cover : std::vector<SettingValue>{PIFront::kPITray1, PIBack::kPITray2}) {
    const auto on = [&](const char* name, auto... units) {
      return RuleCase{.name = name, .units = Units(units...), .set = {cover}};
    };
    ExpectExclusions({.name = "Any line", .set = {cover}},
                     {PdLayout_e::kAdhBinding, PdSeparation_e::kTrue, PdPostcardFullBleed_e::kTrue,
                      kRelayUnit3ASub, PdThirdPartyFinisherMiddleMode_e::kTrue},
                     inFrontOfCoverFeeder);
    ExpectExclusions({.name = "A PDF", .printer = gc_pdfPrinter, .set = {cover}},
                     {PdPosterPrint_e::kCentral});
    ExpectExclusions(on("cover feeder", feeder), inFrontOfCoverFeeder,
                     {kStaplerMain, kStaplerSub, kOpenStacker, PdFold_e::kMultiLetterFold});
    ExpectExclusions(on("and stitcher", feeder, PdSaddleStitcher_e::kStitcher1),
                     {PdFold_e::kMultiLetterFold, PdPerfectBindMode_e::kBlank});
    ExpectExclusions(on("ring binder first", PdRingBinder_e::kRingBinder_Folder),
                     {PdRingBinding_e::kTrue});
    ExpectExclusions(on("ring binder last", PdRingBinder_e::kFolder_RingBinder), {},
                     {PdRingBinding_e::kTrue});
    ExpectExclusions(on("multi punch", PdMultiHolePunch_e::kMultiPunch, feeder), {kGBCStreampunch},
                     {kGBCDoubleStreampunch});
    ExpectExclusions(on("Zanthe first", PdMultiHolePunch_e::kZanthe_Folder),
                     {kGBCStreampunch, kGBCDoubleStreampunch});
    ExpectExclusions(on("Zanthe last", PdMultiHolePunch_e::kFolder_Zanthe), {}, {kGBCStreampunch});
    ExpectExclusions(on("Zanthe and cover feeder", PdMultiHolePunch_e::kFolder_Zanthe, feeder),
                     {kGBCStreampunch});
    ExpectExclusions(on("folder behind the relay", PdMultiFolder_e::kFolder23Holes,
                        PdRelayUnit_e::kRelay2_Relay3_Relay3),
                     {kRelayUnit3BSub});
  }
}

}  // namespace
