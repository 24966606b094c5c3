// The units and capabilities that a printer has, as the constraint rules read them. They never
// travel with a record.
#pragma once

#include <cstdint>

#include "core/record/settings.h"

#define PD_UNIT(Name)                                                          \
  struct Dt##Name : PdSingleFeatureDataTrait<std::uint8_t, Pd##Name##_e> {     \
    using PdSingleFeatureDataTrait::PdSingleFeatureDataTrait;                  \
    using InstallableOptionSingleMember_t = PdSingleFeatureDataTrait;          \
    static constexpr const PdEnumFeature& sc_definition = gc_df##Name;         \
    static constexpr auto& MemberOf(auto& members) { return members.m##Name; } \
  };                                                                           \
  template <>                                                                  \
  struct PdChoiceOwner<Pd##Name##_e> {                                         \
    using Setting_t = Dt##Name;                                                \
  };
#include "core/record/installable_options.def"

// These classes are no job settings: none of them is a PdChoiceSetting.
template <class Dt>
concept PdInstallableOption = requires {
  typename Dt::InstallableOptionSingleMember_t;
};

// Starts with nothing installed. A null pointer in its place means that nothing is known.
class PdInstallableOptions {
 public:
  template <PdInstallableOption Dt>
  constexpr Dt& Member() {
    return Dt::MemberOf(members_);
  }
  template <PdInstallableOption Dt>
  constexpr const Dt& Member() const {
    return Dt::MemberOf(members_);
  }

 private:
  struct Members {
#define PD_UNIT(Name) Dt##Name m##Name;
#include "core/record/installable_options.def"
  };

  Members members_;
};
