#include "core/constraints/rules.h"

void CheckPpsConstraints(Change) {}
