#include "core/constraints/rules.h"

void CheckMediaDataConstraints(Change) {}
