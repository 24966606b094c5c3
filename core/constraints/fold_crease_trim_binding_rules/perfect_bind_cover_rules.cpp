#include "core/constraints/rules.h"

void CheckPerfectBindMediaDataConstraints(Change) {}
void CheckPerfectBindTrayConstraints(Change, PdUniversalTray_e) {}

template <>
void ConstrainedSetEx<DtPerfectBindTray>(Change change, PdPerfectBindTray_e tray) {
  change.Context().Store<DtPerfectBindTray>(tray);
}
