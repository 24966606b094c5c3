// Records and installed units written as lists of values. A value's type names its setting.
#pragma once

#include "core/defaults/defaults.h"
#include "core/record/installable_options.h"

// The default record with these values stored, and no rule run.
template <class... Choice>
PdCoreData DefaultsWith(Choice... values) {
  PdCoreData record = PdGetCoreDefaults();
  (record.Member<PdSettingOf<Choice>>().Set(
       static_cast<typename PdSettingOf<Choice>::Value_t>(values)),
   ...);
  return record;
}

// A printer that has these units and no others.
template <class... Unit>
PdInstallableOptions Units(Unit... units) {
  PdInstallableOptions options;
  (options.Member<PdSettingOf<Unit>>().Set(units), ...);
  return options;
}
