#include "core/constraints/rules.h"

template <>
void ConstrainedSetEx<DtStaple>(Change change, PdStaple_e staple) {
  change.Context().Store<DtStaple>(staple);
}
