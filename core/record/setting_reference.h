// References to the settings of one particular record, and packs of values to be set together.
#pragma once

#include <algorithm>
#include <list>

#include "core/record/value_traits.h"

// A member of no record.
inline constexpr PdDataTrait gc_invalidDataTrait;

// The same setting of another record, a copy included, has another reference.
class PdDataTraitReference {
 public:
  constexpr PdDataTraitReference(const PdDataTrait& member) : member_(&member) {}
  PdDataTraitReference(const PdDataTrait&&) = delete;

  constexpr bool Valid() const { return member_ != &gc_invalidDataTrait; }

  constexpr bool operator==(const PdDataTraitReference&) const = default;

 private:
  const PdDataTrait* member_;
};

// In order of insertion; a setting may be listed more than once.
using PdDataTraitReferences_t = std::list<PdDataTraitReference>;

inline bool PdIsTraitInTraits(const PdDataTraitReferences_t& list, const PdDataTrait& member) {
  const PdDataTraitReference reference(member);
  return reference.Valid() && std::find(list.begin(), list.end(), reference) != list.end();
}

template <class Dt>
struct PdMultiValsSlot {
  typename Dt::Value_t value;
};

// The values of settings that one constrained change stores and locks together. A text is not
// copied.
template <class... Dt>
class PdMultiVals : private PdMultiValsSlot<Dt>... {
 public:
  using MultiVals_t = PdMultiVals;

  constexpr explicit PdMultiVals(typename Dt::Value_t... values) : PdMultiValsSlot<Dt>{values}... {}

  template <class Setting>
  constexpr typename Setting::Value_t Get() const {
    return PdMultiValsSlot<Setting>::value;
  }

  // Visits the slots in order: pack.ForEach([&]<class Dt>(typename Dt::Value_t value) { ... }).
  template <class Visitor>
  constexpr void ForEach(Visitor&& visitor) const {
    (visitor.template operator()<Dt>(Get<Dt>()), ...);
  }
};
