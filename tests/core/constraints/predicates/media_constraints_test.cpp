#include "core/constraints/predicates/media_constraints.h"

#include <gtest/gtest.h>

#include "tests/support/core/choices.h"

namespace {

using enum PdMediaDataConstraint_e;

TEST(MediaConstraints, EachUnitHasItsRangeOfWeights) {
  using enum PdMediaWeightAuto_e;
  const struct {
    PdMediaDataConstraint_e kind;
    PdInstallableOptions options;
    PdMediaWeightAuto_e lightest, heaviest;
  } cases[] = {
      {MdcSimplexFaceDown, Units(), kThin, kThick10},
      {MdcSimplexFaceDown, Units(PdRelayUnit_e::kRelay1_Relay3), kThin, kThick8},
      {MdcSimplexFaceDown, Units(PdRelayUnit_e::kOptimizer_Relay3_Relay4), kThin, kThick9},
      {MdcCrease, Units(PdSaddleStitcher_e::kStitcher1), kThin, kThick10},
      {MdcCrease, Units(PdSaddleStitcher_e::kStitcher2), kThick, kThick9},
      {MdcCenterFold, Units(), kThin, kThick4},
      {MdcGateFold, Units(), kThin, kThick2},
      {MdcMultiLetterFold, Units(PdSaddleUnit_e::kSaddleUnit), kThin, kThick3},
      {MdcPunch2Holes, Units(PdMultiFolder_e::kFolder23Holes), kThin, kThick6},
      {MdcPunch2Holes, Units(PdMultiFolder_e::kFolder23Holes, PdPunchUnit_e::kKit23Holes), kThin,
       kThick8},
      {MdcStreampunch, Units(PdMultiHolePunch_e::kMultiPunch), kThick, kThick6},
      {MdcStreampunch, Units(PdMultiHolePunch_e::kZanthe_Folder), kThick, kThick8},
      {MdcPerfectBindCoverCrease, Units(), kThick2, kThick6},
  };
  for (const auto& test : cases) {
    for (auto index = static_cast<int>(kNoSet); index <= static_cast<int>(kNotSet); ++index) {
      const auto weight = static_cast<PdMediaWeightAuto_e>(index);
      const bool expected = weight == kNoSet || weight == kNotSet ||
                            (test.lightest <= weight && weight <= test.heaviest);
      EXPECT_EQ(PdIsMediaDataAllowed(PdMediaData(weight), test.kind, &test.options), expected)
          << "case " << &test - cases << ", weight " << index;
    }
  }
}

TEST(MediaConstraints, WithoutKnownUnitsOnlyTheFixedLimitsHold) {
  std::vector<PdMediaDataConstraint_e> takeEnvelopes, refusePrepunched;
  for (auto index = 0; index <= static_cast<int>(MdcAutoImageAdjustment); ++index) {
    const auto kind = static_cast<PdMediaDataConstraint_e>(index);
    EXPECT_TRUE(PdIsMediaDataAllowed(PdMediaData(), kind, nullptr));
    if (PdIsMediaDataAllowed(PdMediaData(PdMediaTypeAuto_e::kEnvelope), kind, nullptr))
      takeEnvelopes.push_back(kind);
    if (!PdIsMediaDataAllowed(PdMediaData(PdMediaPrepunchedAuto_e::kTrue), kind, nullptr))
      refusePrepunched.push_back(kind);
  }
  EXPECT_EQ(
      takeEnvelopes,
      (std::vector{MdcSimplexFaceDown, MdcCrease, MdcSlit, MdcLetterFold, MdcMultiLetterFoldCrease,
                   MdcMultiCenterFoldCrease, MdcStitchCrease, MdcPunch2Holes, MdcPunch3Holes,
                   MdcPunch4Holes, MdcStreampunch, MdcDoubleStreampunch, MdcUnconstrained}));
  EXPECT_EQ(refusePrepunched,
            (std::vector{MdcPerfectBindBody, MdcPerfectBindCoverCrease, MdcPerfectBindCover,
                         MdcRingBind, MdcColorValidation, MdcAutoImageAdjustment}));
}

TEST(MediaConstraints, ColourValidationSkipsUnsuitableAndMissingTrays) {
  const PdCoreData record =
      DefaultsWith(PdMediaTypeTray1_e::kEnvelope, PdMediaPrepunchedTray2_e::kTrue,
                   PdMediaTypeTray3_e::kEnvelope);
  const auto withBypass = Units(PdPaperSources_e::kFeeder_Bypass);
  const auto oneFeeder = Units(PdPaperSources_e::kFeeder);
  using enum PdInputSlot_e;
  EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, nullptr), kTray4);
  EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, &withBypass), kMBT);
  EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(record, &oneFeeder), kNotSet);
  EXPECT_EQ(PdGetFirstAvailableInputSlotForColorValidation(DefaultsWith(), nullptr), kTray1);
}

}  // namespace
