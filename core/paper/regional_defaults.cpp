#include "core/paper/regional_defaults.h"

#include "platform/user_preferences.h"

PdMeasuringUnit_e PdGetDefaultMeasuringUnit() {
  static const auto s_unit =
      platform::UsesMetricSystem() ? PdMeasuringUnit_e::kMetric : PdMeasuringUnit_e::kInch;
  return s_unit;
}

PdPageSize_e PdGetDefaultPageSize() {
  return PdGetDefaultMeasuringUnit() == PdMeasuringUnit_e::kMetric ? PdPageSize_e::kA4
                                                                   : PdPageSize_e::kLetter;
}
