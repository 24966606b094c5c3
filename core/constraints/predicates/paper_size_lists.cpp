#include "core/constraints/predicates/paper_size_lists.h"

#include "core/constraints/predicates/installed_units.h"

namespace {

using enum PdTargetPaperSize_e;
using List = PdPaperSizeConstraints;

constexpr PdPaperSizeSet Sizes(auto... sizesAndSets) {
  PdPaperSizeSet all;
  return (all |= ... |= sizesAndSets);
}

// The custom size is refused too, unless it is named.
constexpr PdPaperSizeSet AllBut(auto... sizesAndSets) {
  PdPaperSizeSet others;
  for (auto index = static_cast<int>(kA3); index <= static_cast<int>(kCustom); ++index) {
    const auto size = static_cast<PdTargetPaperSize_e>(index);
    if (!Sizes(sizesAndSets...).Contains(size)) others |= size;
  }
  return others;
}

// Sizes that are so close that most units treat them alike, from small to large.
constexpr auto sc_cards = Sizes(kA6, kB6, kISOB6, kPostcard);
constexpr auto sc_likeA5 = Sizes(kA5, kStatement);
constexpr auto sc_likeB5 = Sizes(kB5, kISOB5, k16K);
constexpr auto sc_likeA4 = Sizes(kA4, kLetter);
constexpr auto sc_likeB4 = Sizes(kB4, kISOB4, k8K);
constexpr auto sc_likeA3 = Sizes(kA3, kTabloid);
constexpr auto sc_oversize = Sizes(kSRA3, k13x19);
constexpr auto sc_tabs = Sizes(kQVA4Tab1, kQVA4Tab2, kQVLetterTab);

constexpr auto sc_belowA4 = Sizes(sc_cards, sc_likeA5, sc_likeB5);
constexpr auto sc_longSheets =
    Sizes(kLegal, k8x13, sc_likeB4, sc_likeA3, kTabloidExtra, sc_oversize);

constexpr List sc_emptyConstraints{};

// The engine.
constexpr List sc_envelope{.refused = AllBut(kCustom)};
constexpr List sc_duplex{.refused = sc_tabs};
constexpr List sc_postcardFullBleed{.refused = AllBut(kA6, kPostcard),
                                    .customSizesExcepted = gc_postcardBounds};
constexpr List sc_feedDir{.notByLongEdge = Sizes(sc_cards, sc_longSheets),
                          .notByShortEdge = Sizes(k9x11, sc_tabs)};
constexpr List sc_colorValidation{.refused = Sizes(sc_belowA4, k8x13, sc_tabs)};
constexpr List sc_autoImageAdjustment{.refused = sc_cards,
                                      .notByLongEdge = Sizes(sc_likeA5, sc_likeB5)};

// The trays.
constexpr List sc_linkedFeeder{.refused = sc_cards};
constexpr List sc_largeTray{.refused = Sizes(kA6, kB6, kISOB6, sc_likeA5, kISOB5, k8x13),
                            .notByShortEdge = Sizes(kB5, k16K)};
constexpr List sc_bypassTray{.notByLongEdge = kStatement};
constexpr List sc_folderInserter{.refused = sc_cards, .notByShortEdge = Sizes(sc_likeA5, kISOB5)};
constexpr List sc_coverFeederTray1{.refused = Sizes(sc_cards, sc_longSheets, sc_tabs),
                                   .notByShortEdge = Sizes(sc_likeA5, kISOB5, kSRA4)};
constexpr List sc_coverFeederTray2{.refused = Sizes(sc_cards, sc_tabs),
                                   .notByShortEdge = Sizes(sc_likeA5, kISOB5)};

// The stapler and the stackers.
constexpr List sc_staple{.refused = sc_cards, .notByShortEdge = Sizes(sc_likeA5, sc_likeB5)};
constexpr List sc_zFoldStaple{.refused = Sizes(sc_likeA5, kB5, kISOB5, kSRA4, kB4, kISOB4),
                              .notByShortEdge = kA4};
constexpr List sc_openTrayOffset{.refused = sc_cards, .notByShortEdge = kStatement};
constexpr List sc_stackerMain{.refused = Sizes(sc_cards, kStatement),
                              .notByShortEdge = Sizes(kA5, sc_likeB5)};
constexpr List sc_stackerOffset{.refused = Sizes(sc_stackerMain.refused, sc_tabs),
                                .notByShortEdge = sc_stackerMain.notByShortEdge};

// The multi folder.
constexpr List sc_sheetFold{.refused = Sizes(sc_belowA4, k9x11, k8x13, sc_oversize, sc_tabs),
                            .notByLongEdge = Sizes(sc_likeA4, kSRA4)};
constexpr List sc_zFold{.refused = Sizes(sc_cards, k8x13, sc_oversize),
                        .notByLongEdge = kSRA4,
                        .notByShortEdge = Sizes(sc_likeA5, sc_likeB5)};

// The saddle unit and the saddle stitchers.
constexpr List sc_saddleUnitLetterFold{.refused = AllBut(sc_likeA4, k16K),
                                       .notByLongEdge = Sizes(sc_likeA4, k16K)};
constexpr List sc_stitcherLetterFold{.refused = AllBut(sc_likeA4), .notByLongEdge = sc_likeA4};
constexpr List sc_booklet{.refused = Sizes(sc_cards, sc_likeA5, k9x11, sc_tabs),
                          .notByLongEdge = Sizes(sc_likeB5, sc_likeA4, kSRA4)};
constexpr List sc_stitcher1Booklet{.refused = Sizes(sc_booklet.refused, kISOB5, k13x19),
                                   .notByLongEdge = Sizes(kB5, k16K, sc_likeA4, kSRA4)};
constexpr List sc_stitch4Positions{.refused = AllBut(sc_likeA3, kCustom)};
constexpr List sc_stitch4PositionsSlit{.refused =
                                           AllBut(sc_likeA3, kTabloidExtra, sc_oversize, kCustom)};

// The multi folder's punch, alone and behind a single staple.
constexpr List sc_folder2Holes{.refused = Sizes(sc_cards, sc_oversize, kCustom),
                               .notByLongEdge = kSRA4,
                               .notByShortEdge = kStatement};
constexpr List sc_folder3Or4Holes{
    .refused = Sizes(sc_cards, sc_likeA5, kSRA4, kLegal, k8x13, sc_oversize, kCustom),
    .notByShortEdge = Sizes(sc_likeB5, sc_likeA4)};
constexpr List sc_folder3HolesStapled{
    .refused = AllBut(sc_likeA4, k9x11, sc_likeA3, kTabloidExtra, sc_tabs),
    .notByShortEdge = sc_likeA4};
constexpr List sc_folder4HolesStapled{.refused = AllBut(kA4, k9x11, kA3, kTabloidExtra, sc_tabs),
                                      .notByShortEdge = kA4};

// The punch kits, likewise.
constexpr List sc_kit2Holes{.refused = Sizes(sc_folder2Holes.refused, kTabloidExtra, sc_tabs),
                            .notByLongEdge = kSRA4};
constexpr List sc_kit3Or4Holes{.refused = Sizes(sc_folder3Or4Holes.refused, kTabloidExtra, sc_tabs),
                               .notByShortEdge = sc_folder3Or4Holes.notByShortEdge};
constexpr List sc_kit3HolesStapled{.refused = AllBut(sc_likeA4, k9x11, sc_likeA3),
                                   .notByShortEdge = sc_likeA4};
constexpr List sc_kit4HolesStapled{.refused = AllBut(kA4, kA3), .notByShortEdge = kA4};

// The multi-hole punches.
constexpr List sc_multiPunch{.refused = AllBut(sc_likeA4, sc_tabs), .notByShortEdge = sc_likeA4};
constexpr List sc_zanthe{
    .refused = Sizes(sc_cards, sc_likeB5, k9x11, k8x13, sc_likeB4, k13x19, kCustom),
    .notByShortEdge = sc_likeA5};
constexpr List sc_zantheDouble{.refused = AllBut(sc_likeA4, kSRA4, sc_likeA3, kTabloidExtra, kSRA3),
                               .notByLongEdge = Sizes(sc_likeA4, kSRA4)};

// The binders.
constexpr List sc_perfectBind{
    .refused = Sizes(sc_cards, kSRA4, k9x11, kLegal, k8x13, kTabloidExtra, sc_oversize, sc_tabs),
    .notByShortEdge = sc_likeB5};
constexpr List sc_ringBind{.refused = AllBut(sc_likeA4), .notByShortEdge = sc_likeA4};
constexpr List sc_ringBindWithTabs{.refused = AllBut(sc_likeA4, kQVA4Tab1, kQVLetterTab),
                                   .notByShortEdge = sc_likeA4};

// A list, and whether the unit that it describes is installed.
struct Candidate {
  bool applies;
  const List* list;
};

const List& FirstOf(Candidate first, Candidate second = {}) {
  if (first.applies) return *first.list;
  return second.applies ? *second.list : sc_emptyConstraints;
}

bool HasClosedStacker(const PdInstallableOptions* options) {
  return IsInstalled(options, PdStacker_e::kStacker, PdStacker_e::kStacker_Stacker,
                     PdStacker_e::kStacker_OpenStacker, PdStacker_e::kStacker_Stacker_OpenStacker);
}

bool HasStapler(const PdInstallableOptions* options) {
  return IsInstalled(options, PdStapler_e::kStapler);
}

bool HasSaddleUnit(const PdInstallableOptions* options) {
  return IsInstalled(options, PdSaddleUnit_e::kSaddleUnit);
}

// The cover sheet feeder sits on the stapler.
bool HasCoverFeeder(const PdInstallableOptions* options) {
  return IsInstalled(options, PdPostInserter_e::kCoverFeeder) && HasStapler(options);
}

const List& GetTray4List(const PdInstallableOptions* options) {
  using enum PdPaperSources_e;
  return FirstOf({IsInstalled(options, kFeeder_LargeTray, kFeeder_Bypass_LargeTray,
                              kScanFeeder_LargeTray, kScanFeeder_Bypass_LargeTray),
                  &sc_largeTray},
                 {IsInstalled(options, kFeeder_Feeder, kFeeder_Feeder_Feeder, kScanFeeder_Feeder,
                              kScanFeeder_Feeder_Feeder),
                  &sc_linkedFeeder});
}

}  // namespace

const PdPaperSizeConstraints& GetPaperSizeConstraintsList(const PdInstallableOptions* options,
                                                          PdPaperSizeConstraint_e kind) {
  using enum PdPaperSizeConstraint_e;
  using enum PdSaddleStitcher_e;
  switch (kind) {
    case PscEnvelope:
      return sc_envelope;
    case PscDuplex:
      return sc_duplex;
    case PscPostcardFullBleed:
      return sc_postcardFullBleed;
    case PscOffset:
      return FirstOf({HasStapler(options) || IsInstalled(options, PdStacker_e::kOpenStacker),
                      &sc_openTrayOffset},
                     {HasClosedStacker(options), &sc_stackerOffset});
    case PscCenterFold:
    case PscZigZag:
    case PscDoubleParallel:
    case PscGateFold:
    case PscMultiFoldSub:
      return sc_sheetFold;
    case PscZFold:
      return sc_zFold;
    case PscLetterFold:
      return FirstOf({HasMultiFolder(options), &sc_sheetFold});
    case PscMultiLetterFold:
      return FirstOf({HasSaddleUnit(options), &sc_saddleUnitLetterFold},
                     {IsInstalled(options, kStitcher1, kStitcher2), &sc_stitcherLetterFold});
    case PscMultiCenterFold:
    case PscStitch2Positions:
    case PscTrim:
      return FirstOf({IsInstalled(options, kStitcher1), &sc_stitcher1Booklet},
                     {HasSaddleUnit(options) || IsInstalled(options, kStitcher2), &sc_booklet});
    case PscStitch4Positions:
      return sc_stitch4Positions;
    case PscStitch4PositionsSlit:
      return sc_stitch4PositionsSlit;
    case PscSquareFold:
    case PscSlit:
    case PscCrease:
      return sc_booklet;
    case PscStaple:
      return sc_staple;
    case PscZFoldStaple:
      return FirstOf({HasStapler(options), &sc_zFoldStaple});

    // Where there are two punches, loose sheets go by the multi folder's, stapled sets by the kit.
    case PscPunch2Holes:
      return FirstOf({HasMultiFolder(options), &sc_folder2Holes},
                     {HasPunchKit(options), &sc_kit2Holes});
    case PscPunch3Holes:
    case PscPunch4Holes:
      return FirstOf({HasMultiFolder(options), &sc_folder3Or4Holes},
                     {HasPunchKit(options), &sc_kit3Or4Holes});
    case PscStaple1Punch3Holes:
      return FirstOf({HasPunchKit(options), &sc_kit3HolesStapled},
                     {HasMultiFolder(options), &sc_folder3HolesStapled});
    case PscStaple1Punch4Holes:
      return FirstOf({HasPunchKit(options), &sc_kit4HolesStapled},
                     {HasMultiFolder(options), &sc_folder4HolesStapled});
    case PscStaple2Punch3Holes:
    case PscStaple2Punch4Holes:
      return FirstOf({HasPunchKit(options), &sc_kit3Or4Holes},
                     {HasMultiFolder(options), &sc_folder3Or4Holes});
    case PscStreampunch:
      return FirstOf({IsInstalled(options, PdMultiHolePunch_e::kMultiPunch), &sc_multiPunch},
                     {HasZanthe(options), &sc_zanthe});
    case PscDoubleStreampunch:
      return sc_zantheDouble;

    case PscPerfectBind:
      return sc_perfectBind;
    case PscTray4:
      return GetTray4List(options);
    case PscTray5:
    case PscTray6:
    case PscTray7:
    case PscTray8:
    case PscTray9:
      return sc_linkedFeeder;
    case PscMBT:
      return sc_bypassTray;
    case PscPITray1:
      return FirstOf({HasMultiFolder(options), &sc_folderInserter},
                     {HasCoverFeeder(options), &sc_coverFeederTray1});
    case PscPITray2:
      return FirstOf({HasMultiFolder(options), &sc_folderInserter},
                     {HasCoverFeeder(options), &sc_coverFeederTray2});
    case PscFeedDir:
    case PscPerPageFeedDir:
      return sc_feedDir;
    case PscRingBindFirstInside:
    case PscRingBindLastOutside:
      return sc_ringBind;
    case PscRingBindFirstOutside:
    case PscRingBindLastInside:
      return sc_ringBindWithTabs;
    case PscStackerMain:
      return FirstOf({HasClosedStacker(options), &sc_stackerMain});
    case PscColorValidation:
      return sc_colorValidation;
    case PscAutoImageAdjustment:
      return sc_autoImageAdjustment;
    case PscTray1:
    case PscTray2:
    case PscTray3:
    case PscStaplerMain:
      break;
  }
  return sc_emptyConstraints;
}
