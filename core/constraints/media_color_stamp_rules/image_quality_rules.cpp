// The rules of resolution, screening, the treatment of edges, and overprinting.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/media_color_stamp_rules/form_rules.h"
#include "core/constraints/rules.h"

namespace {

void EndCustomScreening(Change change) {
  change.Replace(PdScreeningMode_e::kCustom, PdScreeningMode_e::kFixed);
}

// Edges can be treated only under the printer's fixed screens.
template <PdChoice Treatment>
void ApplyEdgeTreatmentRules(Change change) {
  if (change.Is(Treatment::kTrue)) EndCustomScreening(change);
}

// With a mapped toner, pure black is available only together with black overprint.
bool IsAnyTonerMapped(Change change) {
  return change.Is(PdCyanMapping_e::kTrue) || change.Is(PdMagentaMapping_e::kTrue) ||
         change.Is(PdYellowMapping_e::kTrue) || change.Is(PdBlackMapping_e::kTrue);
}

}  // namespace

template <>
void ApplyRules<DtResolution>(Change change) {
  RemoveFormsIf(change, [](Change job, FormRendering form) { return !job.Is(form.resolution); });
}

template <>
void ApplyRules<DtScreeningMode>(Change change) {
  if (change.Is(PdScreeningMode_e::kCustom)) {
    change.SwitchOff<DtThinning, DtSmoothing, DtEnhancement, DtAutoTrapping, DtBlurPrevention>();
    change.Replace(PdCompositeOverprint_e::kQuality, PdCompositeOverprint_e::kOff);
  }
  RemoveFormsIf(change, [](Change job, FormRendering form) { return !job.Is(form.screeningMode); });
}

template <>
void ApplyRules<DtThinning>(Change change) {
  ApplyEdgeTreatmentRules<PdThinning_e>(change);
}

template <>
void ApplyRules<DtSmoothing>(Change change) {
  ApplyEdgeTreatmentRules<PdSmoothing_e>(change);
}

template <>
void ApplyRules<DtEnhancement>(Change change) {
  ApplyEdgeTreatmentRules<PdEnhancement_e>(change);
}

template <>
void ApplyRules<DtAutoTrapping>(Change change) {
  ApplyEdgeTreatmentRules<PdAutoTrapping_e>(change);
}

template <>
void ApplyRules<DtBlurPrevention>(Change change) {
  ApplyEdgeTreatmentRules<PdBlurPrevention_e>(change);
  if (change.Is(PdBlurPrevention_e::kTrue)) EndGrayScale(change);
}

template <>
void ApplyRules<DtCompositeOverprint>(Change change) {
  using enum PdCompositeOverprint_e;
  if (change.IsAnyOf({kSpeed, kQuality})) EndGrayScale(change);
  if (change.Is(kQuality)) EndCustomScreening(change);
}

template <>
void ApplyRules<DtPureBlack>(Change change) {
  using enum PdPureBlack_e;
  if (change.IsAnyOf({kText, kTextGraphics})) {
    EndGrayScale(change);
    if (IsAnyTonerMapped(change))
      change.Replace(PdBlackOverprint_e::kFalse, PdBlackOverprint_e::kTrue);
  } else if (change.Is(kOff)) {
    change.SwitchOff<DtBlackOverprint>();
  }
}

// Only pure black can be overprinted.
template <>
void ApplyRules<DtBlackOverprint>(Change change) {
  if (change.Is(PdBlackOverprint_e::kTrue)) {
    EndGrayScale(change);
    change.Replace(PdPureBlack_e::kOff, PdPureBlack_e::kTextGraphics);
  } else if (change.Is(PdBlackOverprint_e::kFalse) && IsAnyTonerMapped(change)) {
    change.SwitchOff<DtPureBlack>();
  }
}
