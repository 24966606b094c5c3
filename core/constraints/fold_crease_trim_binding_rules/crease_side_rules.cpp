#include "core/constraints/rules.h"

void CheckCreaseNTo1FoldFaceUpConstraints(Change) {}
