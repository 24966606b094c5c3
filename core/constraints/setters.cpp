// The frame in which every setter runs.
#include "core/constraints/change.h"

namespace {

template <class Dt>
constexpr bool sc_hasRules = false;

#define PD_RULES(Name) \
  template <>          \
  constexpr bool sc_hasRules<Dt##Name> = true;
#define PD_OWN_SETTER(Name)
#define PD_NO_RULES(Name)
#include "core/constraints/setters.def"

}  // namespace

#define PD_RULES(Name) \
  template <>          \
  void ApplyRules<Dt##Name>(Change change);
#define PD_OWN_SETTER(Name)
#define PD_NO_RULES(Name)
#include "core/constraints/setters.def"

template <class Dt>
void ConstrainedSetEx(Change change, typename Dt::Value_t value) {
  change.Context().Store<Dt>(value);
  if constexpr (sc_hasRules<Dt>) {
    const SettingLock lock(change, Dt::sc_setting);
    ApplyRules<Dt>(change);
  }
}

#define PD_NO_RULES(Name) template void ConstrainedSetEx<Dt##Name>(Change, Dt##Name::Value_t);
#define PD_RULES(Name) template void ConstrainedSetEx<Dt##Name>(Change, Dt##Name::Value_t);
#define PD_OWN_SETTER(Name)
#include "core/constraints/setters.def"
