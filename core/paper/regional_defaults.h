// The defaults that depend on where the user lives. They are settled once for the process.
#pragma once

#include "core/features/page_sizes.h"

enum class PdMeasuringUnit_e { kMetric, kInch };

PdMeasuringUnit_e PdGetDefaultMeasuringUnit();

// A4, or Letter where lengths are measured in inches.
PdPageSize_e PdGetDefaultPageSize();
