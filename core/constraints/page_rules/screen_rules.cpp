// The rules of the screens. While images are screened by error diffusion, text and graphics must
// share their screen and their tone curve.
#include "core/constraints/rules.h"

template <>
void ApplyRules<DtToneCurveImage>(Change) {}

template <>
void ApplyRules<DtToneCurveTextGraphics>(Change change) {
  if (!change.Is(PdToneCurveTextGraphics_e::kSameAsImage))
    change.Replace(PdScreenTypeImage_e::kError, PdScreenTypeImage_e::kDot1);
}

template <>
void ApplyRules<DtScreenTypeImage>(Change change) {
  const Guarded diffused = change.While(PdScreenTypeImage_e::kError);
  diffused.Ensure(PdScreenTypeTextGraphics_e::kSameAsImage);
  diffused.Ensure(PdToneCurveTextGraphics_e::kSameAsImage);
}

template <>
void ApplyRules<DtScreenTypeTextGraphics>(Change change) {
  if (!change.Is(PdScreenTypeTextGraphics_e::kSameAsImage))
    change.Replace(PdScreenTypeImage_e::kError, PdScreenTypeImage_e::kDot1);
}
