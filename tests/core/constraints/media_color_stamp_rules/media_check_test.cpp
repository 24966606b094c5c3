#include "tests/core/constraints/rule_case.h"

namespace {

using Values = std::vector<SettingValue>;
using Weight = PdMediaWeightTray2_e;

Values With(Values values, const Values& more) {
  values.insert(values.end(), more.begin(), more.end());
  return values;
}

// A job of an envelope's size, so that envelopes conflict with nothing but `more`.
Values SmallFaceUpJob(const Values& more) {
  return With({PdPageSize_e::kCustom, Value<DtCustomPageSizeWidth>(1'620'000),
               Value<DtCustomPageSizeHeight>(2'290'000), PdFaceUp_e::kTrue},
              more);
}

// The first trays are those of a paper feeder.
PdInstallableOptions FeederAnd(auto... units) { return Units(PdPaperSources_e::kFeeder, units...); }

// A function of the printer, the heaviest paper that it takes, and what is left of it on heavier.
struct WeightLimit {
  const char* name;
  Weight heaviest;
  Values function;
  Values then;
  std::optional<PdInstallableOptions> units{};
};

TEST(MediaCheck, EachFunctionGivesWayJustAboveItsHeaviestPaper) {
  using enum PdMediaWeightTray2_e;
  using enum PdFold_e;
  using enum PdCrease_e;
  const auto stitcher = FeederAnd(PdSaddleStitcher_e::kStitcher2);
  const auto saddleUnit = FeederAnd(PdSaddleUnit_e::kSaddleUnit);
  const auto folder = FeederAnd(PdMultiFolder_e::kFolder24Holes);
  const auto multiPunch = FeederAnd(PdMultiHolePunch_e::kMultiPunch);
  const std::vector<WeightLimit> limits{
      {"one staple", kThick8, {PdStaple_e::k1Staple}, {PdStaple_e::kNone}},
      {"two staples", kThick8, {PdStaple_e::k2Staples}, {PdStaple_e::kNone}},
      {"two holes", kThick6, {PdPunch_e::k2Holes}, {PdPunch_e::kNone}, folder},
      {"three holes", kThick6, {PdPunch_e::k3Holes}, {PdPunch_e::kNone}, folder},
      {"four holes", kThick6, {PdPunch_e::k4Holes}, {PdPunch_e::kNone}, folder},
      {"a row of holes", kThick6, {PdPunch_e::kGBCStreampunch}, {PdPunch_e::kNone}, multiPunch},
      {"two rows of holes",
       kThick6,
       {PdPunch_e::kGBCDoubleStreampunch},
       {PdPunch_e::kNone},
       multiPunch},
      {"centre fold", kThick4, {kCenterFold}, {kNone}},
      {"letter fold", kThick4, {kLetterFold}, {kNone}, folder},
      {"zigzag fold", kThick4, {kZigZag}, {kNone}},
      {"double parallel fold", kThick2, {kDoubleParallel}, {kNone}},
      {"gate fold", kThick2, {kGateFold}, {kNone}},
      {"Z-fold", kThick4, {kZFold}, {kNone}},
      {"letter fold of a set", kThick3, {kMultiLetterFold}, {kNone}, saddleUnit},
      {"centre fold of a set", kThick8, {kMultiCenterFold}, {kNone}, saddleUnit},
      {"creases alone", kThick9, {k4Pieces}, {kOff}, stitcher},
      {"creased letter fold",
       kThick6,
       {kMultiLetterFold, k2Pieces, PdNTo1_e::kTrue},
       {kOff},
       stitcher},
      {"creased centre fold",
       kThick8,
       {kMultiCenterFold, k1Piece, PdNTo1_e::kTrue},
       {kOff},
       stitcher},
      {"stitches", kThick8, {PdStitch_e::k4Positions}, {PdStitch_e::kNone}, stitcher},
      {"square fold", kThick8, {PdSquareFold_e::kTrue}, {PdSquareFold_e::kFalse}},
      {"slitting", kThick9, {PdSlit_e::kFirstOnly}, {PdSlit_e::kOff}, stitcher},
      {"the folder's sub tray", kThick4, {PdOutputBin_e::kMultiFoldSub}, {PdOutputBin_e::kAuto}},
      {"one side face down", kThick8, {}, {PdDuplex_e::kTrue}, FeederAnd(PdRelayUnit_e::kRelay1)},
  };
  for (const WeightLimit& limit : limits) {
    const auto heavier = static_cast<Weight>(static_cast<int>(limit.heaviest) + 1);
    ExpectRuleCases({
        {.name = limit.name,
         .units = limit.units,
         .given = With(limit.function, {limit.heaviest}),
         .set = {PdInputSlot_e::kTray2}},
        {.name = limit.name,
         .units = limit.units,
         .given = With(limit.function, {heavier}),
         .set = {PdInputSlot_e::kTray2},
         .then = limit.then},
    });
  }
}

TEST(MediaCheck, ThinPaperIsStitchedButNotCreased) {
  ExpectRuleCases({{.name = "The crease goes",
                    .units = FeederAnd(PdSaddleStitcher_e::kStitcher2),
                    .given = {PdFold_e::kCenterFold, PdStitch_e::k2Positions, PdCrease_e::k1Piece,
                              Weight::kThin},
                    .set = {PdInputSlot_e::kTray2},
                    .then = {PdCrease_e::kOff}}});
}

TEST(MediaCheck, ChoosingATrayOfEnvelopesEndsWhatNeedsCutSheets) {
  const auto ends = [](const char* name, auto function) {
    return RuleCase{.name = name,
                    .given = SmallFaceUpJob({PdMediaTypeTray2_e::kEnvelope, function}),
                    .set = {PdInputSlot_e::kTray2},
                    .then = {decltype(function){}}};
  };
  ExpectRuleCases({
      ends("ring binding", PdRingBinding_e::kTrue),
      ends("trimming", PdTrim_e::kTrue),
      ends("the first stacker", PdOutputBin_e::kStacker1Main),
      ends("the second stacker", PdOutputBin_e::kStacker2Main),
      ends("the folder's main tray", PdOutputBin_e::kMultiFoldMain),
      ends("offset copies", PdOffsetCopies_e::kTrue),
      ends("offset pages", PdOffsetPages_e::kTrue),
      ends("a header page, although its own tray has sheets", PdHeaderPage_e::kMBT),
      ends("a front cover", PdFrontCoverTray_e::kTray1),
      ends("a back cover", PdBackCoverTray_e::kMBT),
      ends("perfect binding", PdPerfectBindMode_e::k3In1),
      ends("image adjustment", PdAutoImageAdjustment_e::kPosition),
      ends("colour validation", PdColorValidation_e::kTrue),
      {.name = "Two-sided and face-down output",
       .given = SmallFaceUpJob({PdMediaTypeTray2_e::kEnvelope, PdDuplex_e::kTrue,
                                PdFaceUp_e::kFalse, PdCutMarkDuplex_e::kBothSides}),
       .set = {PdInputSlot_e::kTray2},
       .then = {PdDuplex_e::kFalse, PdFaceUp_e::kTrue}},
  });
}

TEST(MediaCheck, ProfileGoesFirstThenTheTrayAndLastTheFunction) {
  const Values stapled{PdInputSlot_e::kTray2, PdStaple_e::k1Staple};
  const Values heavyProfile{PdMainPaperProfileIndex_e{7},
                            PdMainPaperProfileFeedDir_e{1},
                            PdMainPaperProfileMediaType_e{1},
                            static_cast<PdMainPaperProfileMediaWeight_e>(Weight::kThick10),
                            PdMainPaperProfileMediaColor_e{13},
                            Value<DtMainPaperProfileCustomMediaColorName>("Sand"),
                            PdMainPaperProfileMediaPrepunched_e{1},
                            PdMainPaperProfileSize_e{1},
                            Value<DtMainPaperProfileWidth>(2'100'000),
                            Value<DtMainPaperProfileHeight>(2'970'000),
                            PdTargetPaperSize_e::kPaperProfile};
  const Values noProfile{PdMainPaperProfileIndex_e{},
                         PdMainPaperProfileFeedDir_e{},
                         PdMainPaperProfileMediaType_e{},
                         PdMainPaperProfileMediaWeight_e{},
                         PdMainPaperProfileMediaColor_e{},
                         Value<DtMainPaperProfileCustomMediaColorName>(""),
                         PdMainPaperProfileMediaPrepunched_e{},
                         PdMainPaperProfileSize_e{},
                         Value<DtMainPaperProfileWidth>(0),
                         Value<DtMainPaperProfileHeight>(0),
                         PdTargetPaperSize_e::kAuto};
  ExpectRuleCases({
      {.name = "The tray's own paper replaces the profile's",
       .given = With(stapled, heavyProfile),
       .set = {Weight::kNormal},
       .then = noProfile},
      {.name = "A profile that is being chosen costs the staple",
       .given = With(stapled, heavyProfile),
       .set = {PdMainPaperProfileIndex_e{8}},
       .then = {PdInputSlot_e::kAuto, PdStaple_e::kNone}},
      {.name = "The automatic tray replaces a tray that is too heavy",
       .given = stapled,
       .set = {Weight::kThick10},
       .then = {PdInputSlot_e::kAuto}},
      {.name = "The staple goes if that is too heavy as well",
       .given = With(stapled, {PdMediaWeightAuto_e::kThick9}),
       .set = {Weight::kThick10},
       .then = {PdStaple_e::kNone}},
      {.name = "The conflict stays if all is locked", .locked = stapled, .set = {Weight::kThick10}},
      {.name = "A tray that is not in use does not matter",
       .given = stapled,
       .set = {PdMediaWeightTray3_e::kThick10}},
  });
}

TEST(MediaCheck, ColorValidationMovesToTheFirstTrayThatWillDo) {
  const Values validated{PdColorValidation_e::kTrue, PdInputSlot_e::kTray2,
                         PdMediaPrepunchedTray1_e::kTrue};
  ExpectRuleCases({
      {.name = "Punched trays are passed over",
       .given = validated,
       .set = {PdMediaPrepunchedTray2_e::kTrue},
       .then = {PdInputSlot_e::kTray3}},
      {.name = "Validation ends if no installed tray will do",
       .units = Units(PdPaperSources_e::kFeeder),
       .given = With(validated, {PdMediaPrepunchedTray3_e::kTrue}),
       .set = {PdMediaPrepunchedTray2_e::kTrue},
       .then = {PdColorValidation_e::kFalse}},
  });
}

}  // namespace
