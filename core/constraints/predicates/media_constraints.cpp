#include "core/constraints/predicates/media_constraints.h"

#include "core/constraints/predicates/installed_units.h"
#include "core/paper/media.h"

namespace {

using enum PdMediaWeightAuto_e;

// The paper that a function takes. None of them minds the colour.
struct MediaDataConstraint {
  PdMediaWeightAuto_e lightest = kThin;
  PdMediaWeightAuto_e heaviest = kThick10;
  bool takesEnvelopes = false;
  bool takesPrepunched = true;

  bool Takes(const PdMediaData& media) const {
    if (media.mediaType == PdMediaTypeAuto_e::kEnvelope && !takesEnvelopes) return false;
    if (media.prepunched == PdMediaPrepunchedAuto_e::kTrue && !takesPrepunched) return false;
    const PdMediaWeightAuto_e weight = media.mediaWeight;
    const bool isKnown = kThin <= weight && weight <= kThick10;
    return !isKnown || (lightest <= weight && weight <= heaviest);
  }
};

constexpr MediaDataConstraint sc_anything{.takesEnvelopes = true};

// Cut sheets, as opposed to envelopes.
constexpr MediaDataConstraint Sheets(PdMediaWeightAuto_e lightest, PdMediaWeightAuto_e heaviest) {
  return {.lightest = lightest, .heaviest = heaviest};
}

constexpr MediaDataConstraint UnpunchedSheets(PdMediaWeightAuto_e lightest,
                                              PdMediaWeightAuto_e heaviest) {
  return {.lightest = lightest, .heaviest = heaviest, .takesPrepunched = false};
}

constexpr MediaDataConstraint sc_anySheet = Sheets(kThin, kThick10);
constexpr MediaDataConstraint sc_anyUnpunchedSheet = UnpunchedSheets(kThin, kThick10);

// The relay units turn a one-sided sheet over. Relay unit 1 takes less weight than the others.
MediaDataConstraint GetFaceDownConstraint(const PdInstallableOptions* options) {
  using Relay = PdRelayUnit_e;
  const Relay relays = options ? options->Member<DtRelayUnit>().Enum() : Relay::kNone;
  if (relays == Relay::kNone || relays > Relay::kOptimizer_Relay3_Relay4) return sc_anything;
  const bool hasRelay1 =
      IsInstalled(options, Relay::kRelay1, Relay::kRelay1_Relay2, Relay::kRelay1_Relay3,
                  Relay::kOptimizer_Relay1, Relay::kOptimizer_Relay1_Relay2);
  return {.heaviest = hasRelay1 ? kThick8 : kThick9, .takesEnvelopes = true};
}

MediaDataConstraint GetMediaDataConstraintsList(PdMediaDataConstraint_e kind,
                                                const PdInstallableOptions* options) {
  using enum PdMediaDataConstraint_e;
  const bool hasStitcher2 = IsInstalled(options, PdSaddleStitcher_e::kStitcher2);
  const bool hasSaddleUnit = IsInstalled(options, PdSaddleUnit_e::kSaddleUnit);
  switch (kind) {
    case MdcDuplex:
    case MdcOffset:
    case MdcHeaderPage:
    case MdcFrontCover:
    case MdcBackCover:
    case MdcTrim:
    case MdcStackerMain:
    case MdcMultiFoldMain:
      return sc_anySheet;
    case MdcSimplexFaceDown:
      return GetFaceDownConstraint(options);
    case MdcCrease:
      return hasStitcher2 ? Sheets(kThick, kThick9) : sc_anything;
    case MdcSlit:
      return hasStitcher2 ? Sheets(kThin, kThick9) : sc_anything;
    case MdcCenterFold:
    case MdcZigZag:
    case MdcZFold:
    case MdcMultiFoldSub:
      return Sheets(kThin, kThick4);
    case MdcLetterFold:
      return HasMultiFolder(options) ? Sheets(kThin, kThick4) : sc_anything;
    case MdcDoubleParallel:
    case MdcGateFold:
      return Sheets(kThin, kThick2);
    case MdcMultiLetterFoldCrease:
      return hasStitcher2 ? Sheets(kThick, kThick6) : sc_anything;
    case MdcMultiCenterFoldCrease:
    case MdcStitchCrease:
      return hasStitcher2 ? Sheets(kThick, kThick8) : sc_anything;
    case MdcMultiLetterFold:
      return hasSaddleUnit ? Sheets(kThin, kThick3) : sc_anySheet;
    case MdcMultiCenterFold:
      return hasSaddleUnit ? Sheets(kThin, kThick8) : sc_anySheet;
    case MdcStitch:
      return hasStitcher2 ? Sheets(kThin, kThick8) : sc_anySheet;
    case MdcSquareFold:
    case MdcStaple:
      return Sheets(kThin, kThick8);
    case MdcPunch2Holes:
    case MdcPunch3Holes:
    case MdcPunch4Holes:
      if (HasPunchKit(options)) return UnpunchedSheets(kThin, kThick8);
      return HasMultiFolder(options) ? UnpunchedSheets(kThin, kThick6) : sc_anything;
    case MdcStreampunch:
    case MdcDoubleStreampunch:
      if (IsInstalled(options, PdMultiHolePunch_e::kMultiPunch))
        return UnpunchedSheets(kThick, kThick6);
      return HasZanthe(options) ? UnpunchedSheets(kThick, kThick8) : sc_anything;
    case MdcPerfectBindCoverCrease:
      return UnpunchedSheets(kThick2, kThick6);
    case MdcPerfectBindBody:
    case MdcPerfectBindCover:
    case MdcRingBind:
    case MdcColorValidation:
    case MdcAutoImageAdjustment:
      return sc_anyUnpunchedSheet;
    case MdcUnconstrained:
      break;
  }
  return sc_anything;
}

}  // namespace

bool PdIsMediaDataAllowed(const PdMediaData& media, PdMediaDataConstraint_e kind,
                          const PdInstallableOptions* options) {
  return GetMediaDataConstraintsList(kind, options).Takes(media);
}

PdInputSlot_e PdGetFirstAvailableInputSlotForColorValidation(const PdCoreData& record,
                                                             const PdInstallableOptions* options) {
  for (auto index = static_cast<std::uint32_t>(PdInputSlot_e::kTray1);
       index < gc_dfInputSlot.OptionCount(); ++index) {
    const auto slot = static_cast<PdInputSlot_e>(index);
    if (options && IsConstrainedToInstallableOptions(slot, *options)) continue;
    if (PdIsMediaDataAllowed(PdGetMediaData(PdConvertTray(slot), record),
                             PdMediaDataConstraint_e::MdcColorValidation, options))
      return slot;
  }
  return PdInputSlot_e::kNotSet;
}
