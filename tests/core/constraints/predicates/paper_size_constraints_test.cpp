#include "core/constraints/predicates/paper_size_constraints.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/core/choices.h"

namespace {

using enum PdFeedDir_e;
using enum PdPageSize_e;
using enum PdPaperSizeConstraint_e;

// The built-in sizes that are allowed, with /L or /S where a size could be fed by either edge but
// is allowed only by the long or the short one.
std::string AllowedSizes(PdPaperSizeConstraint_e kind, const PdInstallableOptions& options) {
  std::string text;
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index) {
    const auto isAllowed = [&](PdFeedDir_e feedDir) {
      return PdIsPageSizeAllowed({.pageSize = PdPageSize_e{index}, .feedDir = feedDir}, kind,
                                 &options);
    };
    EXPECT_EQ(isAllowed(kAuto), isAllowed(kLongEdge) || isAllowed(kShortEdge));
    if (!isAllowed(kAuto)) continue;
    text += (text.empty() ? "" : " ") + std::string(gc_dfPageSize.Option(index).name);
    if (FindPageSizeDataFor(PdPageSize_e{index})->onlyFeedDir != kAuto) continue;
    if (!isAllowed(kShortEdge)) text += "/L";
    if (!isAllowed(kLongEdge)) text += "/S";
  }
  return text;
}

TEST(PaperSizeConstraints, TheInstalledUnitsChooseTheSizes) {
  const auto bothPunches = Units(PdMultiFolder_e::kFolder24Holes, PdPunchUnit_e::kKit24Holes);
  const struct {
    PdPaperSizeConstraint_e kind;
    PdInstallableOptions options;
    const char* allowed;
  } cases[] = {
      {PscEnvelope, Units(), ""},
      {PscPostcardFullBleed, Units(), "A6 Postcard"},
      {PscCenterFold, Units(), "A3 A4/S B4 ISOB4 SRA4/S Tabloid TabloidExtra Legal Letter/S 8K"},
      {PscMultiLetterFold, Units(PdSaddleStitcher_e::kStitcher2), "A4/S Letter/S"},
      {PscMultiLetterFold, Units(PdSaddleStitcher_e::kStitcher2, PdSaddleUnit_e::kSaddleUnit),
       "A4/S Letter/S 16K/S"},
      {PscStitch4PositionsSlit, Units(), "A3 SRA3 Tabloid TabloidExtra 13x19"},
      {PscPunch4Holes, bothPunches,
       "A3 A4/L B4 B5/L ISOB4 ISOB5/L Tabloid TabloidExtra 9x11 Letter/L 8K 16K/L QVA4Tab1 "
       "QVA4Tab2 QVLetterTab"},
      {PscStaple2Punch4Holes, bothPunches,
       "A3 A4/L B4 B5/L ISOB4 ISOB5/L Tabloid 9x11 Letter/L 8K 16K/L"},
      {PscStaple1Punch4Holes, bothPunches, "A3 A4/L"},
      {PscStreampunch, Units(PdMultiHolePunch_e::kMultiPunch),
       "A4/L Letter/L QVA4Tab1 QVA4Tab2 QVLetterTab"},
      {PscPITray1, Units(PdPostInserter_e::kCoverFeeder, PdStapler_e::kStapler),
       "A4 A5/L B5 ISOB5/L SRA4/L 9x11 Letter Statement/L 16K"},
      {PscRingBindFirstInside, Units(), "A4/L Letter/L"},
      {PscRingBindLastInside, Units(), "A4/L Letter/L QVA4Tab1 QVLetterTab"},
  };
  for (const auto& test : cases) EXPECT_EQ(AllowedSizes(test.kind, test.options), test.allowed);

  // Without its unit, a kind asks no more than that the engine can feed the sheet.
  for (const auto kind : {PscOffset, PscLetterFold, PscTrim, PscPunch2Holes, PscTray4, PscPITray2})
    EXPECT_EQ(AllowedSizes(kind, Units()), AllowedSizes(PscFeedDir, Units()));
}

TEST(PaperSizeConstraints, TheFeedDirectionListAgreesWithTheSizeTable) {
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index) {
    const auto row = GetPaperSizeConstraintsList(nullptr, PscFeedDir)
                         .Find(PdPageSizeToTargetPaperSize(PdPageSize_e{index}));
    const PdFeedDir_e only = !row ? kAuto : row->Forbids(kLongEdge) ? kShortEdge : kLongEdge;
    EXPECT_EQ(only, FindPageSizeDataFor(PdPageSize_e{index})->onlyFeedDir) << index;
  }
}

TEST(PaperSizeConstraints, ACustomSizeGoesByItsBounds) {
  const auto isAllowed = [](PdPaperSizeConstraint_e kind, MvDimension size, PdFeedDir_e feedDir) {
    return PdIsPageSizeAllowed(
        {.pageSize = kCustom, .width = size.width, .height = size.height, .feedDir = feedDir}, kind,
        nullptr);
  };
  EXPECT_TRUE(isAllowed(PscPostcardFullBleed, {90'000, 154'000}, kShortEdge));
  EXPECT_TRUE(isAllowed(PscPostcardFullBleed, {139'700, 107'000}, kLongEdge));
  EXPECT_TRUE(isAllowed(PscPostcardFullBleed, {148'000, 100'000}, kAuto));
  EXPECT_FALSE(isAllowed(PscPostcardFullBleed, {89'999, 148'000}, kAuto));
  EXPECT_FALSE(isAllowed(PscPostcardFullBleed, {100'000, 154'001}, kAuto));
  EXPECT_FALSE(isAllowed(PscPostcardFullBleed, {100'000, 148'000}, kLongEdge));
  EXPECT_TRUE(isAllowed(PscEnvelope, {110'000, 220'000}, kAuto));
  EXPECT_FALSE(isAllowed(PscRingBindFirstInside, {210'000, 297'000}, kAuto));
  EXPECT_FALSE(isAllowed(PscRingBindFirstInside, {0, 0}, kAuto));
}

TEST(PaperSizeConstraints, APaperProfileCannotBeTurned) {
  PdFinalPageSize size{.pageSize = kA4,
                       .feedDir = kLongEdge,
                       .binding = PdBinding_e::kTop,
                       .bindingSideRelevant = true};
  EXPECT_TRUE(PdIsPageSizeAllowed(size, PscStaple, nullptr));
  size.source = PdFinalPageSize::Source_e::kPaperProfile;
  EXPECT_FALSE(PdIsPageSizeAllowed(size, PscStaple, nullptr));
  size.orientation = PdOrientation_e::kLand;
  EXPECT_TRUE(PdIsPageSizeAllowed(size, PscStaple, nullptr));
  size.binding = PdBinding_e::kRight;
  EXPECT_FALSE(PdIsPageSizeAllowed(size, PscStaple, nullptr));
  size.orientation = PdOrientation_e::kNotSet;
  EXPECT_TRUE(PdIsPageSizeAllowed(size, PscStaple, nullptr));

  // If the profile does not say how it lies, a limit on either edge refuses it.
  size.feedDir = kAuto;
  EXPECT_TRUE(PdIsPageSizeAllowed(size, PscStaple, nullptr));
  EXPECT_FALSE(PdIsPageSizeAllowed(size, PscCenterFold, nullptr));
}

TEST(PaperSizeConstraints, AnEntryFallsBackOnLetterOrA4) {
  const PdPageSizes_t printerSizes{{.pageSize = kLetter, .height = 279'000, .width = 216'000}};
  const auto fallBack = [&](PdPageSize_e from, PdPaperSizeConstraint_e kind) {
    PdPerPageEntry_t entry;
    SetBestSizeBasedOn(kA3, nullptr, entry, {.pageSize = from}, kind, &printerSizes);
    const PdTrayData& tray = entry.value;
    return std::tuple(tray.pageSize, tray.pageSizeCode, tray.width, tray.height);
  };
  const std::tuple a4(kA4, "A4", 210'000u, 297'000u);
  EXPECT_EQ(fallBack(kQVLetterTab, PscDuplex), std::tuple(kLetter, "Letter", 216'000u, 279'000u));
  EXPECT_EQ(fallBack(kQVA4Tab1, PscDuplex), a4);
  EXPECT_EQ(fallBack(kLegal, PscStitch4Positions), a4);
}

TEST(PaperSizeConstraints, AnEntryThatFollowsTheBodyKeepsOnlyAProfileWithoutSize) {
  for (const PdPageSize_e profileSize : {kCustom, kA6}) {
    const PdPaperProfileData profile{.id = 7, .pageSize = profileSize};
    PdPerPageEntry_t entry;
    entry.value.pageSize = kA6;
    entry.value.SetToPaperProfile(&profile);
    SetBestSizeBasedOn(kA4, nullptr, entry, {.pageSize = kA6}, PscStaple, nullptr);
    EXPECT_TRUE(entry.value.IsPageSizeSameAsBody());
    EXPECT_EQ(entry.value.paperProfileId, profileSize == kCustom ? 7 : gc_noPaperProfile);
  }
}

}  // namespace
