// The paper sizes that each function, tray and output bin of the printer cannot take.
#pragma once

#include <cstdint>
#include <optional>

#include "core/features/page_sizes.h"
#include "core/features/trays.h"
#include "core/record/installable_options.h"
#include "utility/mv_numeric.h"

// What a paper size is wanted for.
enum class PdPaperSizeConstraint_e : std::uint32_t {
  PscEnvelope = 0,
  PscDuplex = 1,
  PscPostcardFullBleed = 2,
  PscOffset = 3,
  PscCenterFold = 4,
  PscZFold = 5,
  PscLetterFold = 6,
  PscZigZag = 7,
  PscDoubleParallel = 8,
  PscGateFold = 9,
  PscMultiLetterFold = 10,
  PscMultiCenterFold = 11,
  PscStitch2Positions = 12,
  PscStitch4Positions = 13,  // without slitting
  PscStitch4PositionsSlit = 14,
  PscSquareFold = 15,
  PscSlit = 16,
  PscCrease = 17,
  PscTrim = 18,
  PscStaple = 19,
  PscZFoldStaple = 20,
  PscPunch2Holes = 21,
  PscPunch3Holes = 22,
  PscPunch4Holes = 23,
  PscStaple1Punch3Holes = 24,  // one staple and three holes
  PscStaple2Punch3Holes = 25,
  PscStaple1Punch4Holes = 26,
  PscStaple2Punch4Holes = 27,
  PscStreampunch = 28,
  PscDoubleStreampunch = 29,
  PscPerfectBind = 30,
  PscTray1 = 31,
  PscTray2 = 32,
  PscTray3 = 33,
  PscTray4 = 34,
  PscTray5 = 35,
  PscTray6 = 36,
  PscTray7 = 37,
  PscTray8 = 38,
  PscTray9 = 39,
  PscMBT = 40,
  PscPITray1 = 41,
  PscPITray2 = 42,
  PscFeedDir = 43,              // the edges by which the job's sheet can be fed
  PscPerPageFeedDir = 44,       // the same for a per-page entry's sheet
  PscRingBindFirstInside = 45,  // by the printed side of the first or last sheet
  PscRingBindFirstOutside = 46,
  PscRingBindLastInside = 47,
  PscRingBindLastOutside = 48,
  PscStackerMain = 49,  // from here, three output bins
  PscMultiFoldSub = 50,
  PscStaplerMain = 51,
  PscColorValidation = 52,
  PscAutoImageAdjustment = 53,
};

// Nothing for the automatic tray and the perfect binder's, which have no kind.
constexpr std::optional<PdPaperSizeConstraint_e> PdGetPaperSizeConstraintOf(
    PdUniversalTray_e tray) {
  using enum PdUniversalTray_e;
  if (tray < kTray1 || tray > kPITray2) return std::nullopt;
  return static_cast<PdPaperSizeConstraint_e>(static_cast<int>(PdPaperSizeConstraint_e::PscTray1) +
                                              static_cast<int>(tray) - static_cast<int>(kTray1));
}

class PdPaperSizeSet {
 public:
  constexpr PdPaperSizeSet() = default;
  constexpr PdPaperSizeSet(PdTargetPaperSize_e size)
      : bits_(size <= PdTargetPaperSize_e::kCustom ? 1u << static_cast<unsigned>(size) : 0) {}

  constexpr bool Contains(PdTargetPaperSize_e size) const {
    return (bits_ & PdPaperSizeSet(size).bits_) != 0;
  }
  constexpr PdPaperSizeSet& operator|=(PdPaperSizeSet other) {
    bits_ |= other.bits_;
    return *this;
  }

 private:
  std::uint32_t bits_ = 0;
};

// Both ends belong to the range. In 1/1000 mm, as the sheet lies when fed by its short edge.
struct PdPaperSizeBounds {
  MvDimension minimum{};
  MvDimension maximum{};
};

// The custom sizes that count as a postcard.
inline constexpr PdPaperSizeBounds gc_postcardBounds{
    PdGetMinimumCustomPaperSize(gc_paperUnitFactor), {107'000, 154'000}};

// What a list has against one size.
struct PdPaperSizeConstraint {
  PdTargetPaperSize_e targetPaperSize;
  PdFeedDir_e feedRule;  // the edge by which it must not be fed; kAuto stands for both

  constexpr bool Forbids(PdFeedDir_e feedDir) const {
    return feedRule == PdFeedDir_e::kAuto || feedRule == feedDir;
  }
};

// A size is in at most one of the sets, and allowed when it is in none.
struct PdPaperSizeConstraints {
  PdPaperSizeSet refused{};
  PdPaperSizeSet notByLongEdge{};
  PdPaperSizeSet notByShortEdge{};
  PdPaperSizeBounds customSizesExcepted{};  // where the custom size is refused

  constexpr std::optional<PdPaperSizeConstraint> Find(PdTargetPaperSize_e size) const {
    if (refused.Contains(size)) return PdPaperSizeConstraint{size, PdFeedDir_e::kAuto};
    if (notByLongEdge.Contains(size)) return PdPaperSizeConstraint{size, PdFeedDir_e::kLongEdge};
    if (notByShortEdge.Contains(size)) return PdPaperSizeConstraint{size, PdFeedDir_e::kShortEdge};
    return std::nullopt;
  }
};

// A kind whose limits come from an optional unit has none while that unit is not known to be there.
const PdPaperSizeConstraints& GetPaperSizeConstraintsList(const PdInstallableOptions* options,
                                                          PdPaperSizeConstraint_e kind);
