// A seeded walk through the settings, one constrained change at a time, for the tests, the
// benchmark and the fuzzer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <span>

#include "core/constraints/change.h"
#include "core/record/list_values.h"

// The same numbers from the same seed with any standard library.
class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}

  std::uint32_t Below(std::uint64_t bound) { return static_cast<std::uint32_t>(engine_() % bound); }
  bool OneIn(std::uint32_t chances) { return Below(chances) == 0; }

 private:
  std::mt19937_64 engine_;
};

// A setter for a setting that is known only at run time. It takes its value from another record.
struct Setter {
  PdSetting_e setting;
  void (*draw)(Dice& dice, PdCoreData& values);  // stores a value within the definition
  void (*constrainedSet)(PdCoreData& record, const PdCoreData& values,
                         PdDataTraitReferences_t* changedTraits,
                         const PdInstallableOptions* options, const ChaDePrinterData* printer);
  void (*giveAndRun)(Change change, const PdCoreData& values);  // within a change of the caller's
};

std::span<const Setter> AllSetters();
const Setter& FindSetter(PdSetting_e setting);

PdInstallableOptions DrawUnits(Dice& dice);

// As many as fit in the block, and `count` at most.
void DrawPerPageEntries(Dice& dice, std::size_t count, PdCoreData& record);

class RandomWalk {
 public:
  struct Setup {
    bool units = false;
    bool profiles = false;  // and the rest of the printer data
    bool envelopes = false;
    std::size_t perPageEntries = 0;
  };

  RandomWalk(std::uint64_t seed, Setup setup);
  RandomWalk(const RandomWalk&) = delete;
  RandomWalk& operator=(const RandomWalk&) = delete;

  // Picks the next change. Every so often the walk first starts afresh, on another printer.
  const Setter& Draw();

  // Makes the change that was picked, on the walk's record or on a copy of it.
  void Apply(PdCoreData& target, PdDataTraitReferences_t* changedTraits = nullptr) const {
    setter_->constrainedSet(target, values_, changedTraits, Options(), Printer());
  }

  const PdCoreData& Values() const { return values_; }
  const PdInstallableOptions* Options() const { return setup_.units ? &units_ : nullptr; }
  const ChaDePrinterData* Printer() const { return setup_.profiles ? &printer_ : nullptr; }

  PdCoreData record;

 private:
  void Restart();
  bool IsWanted() const;

  Dice dice_;
  Setup setup_;
  std::size_t steps_ = 0;
  const Setter* setter_ = nullptr;
  PdCoreData values_;
  PdInstallableOptions units_;
  PdPageSizes_t pageSizes_;
  PdPaperProfiles_t paperProfiles_;
  PdColorProfiles_t colorProfiles_;
  ChaDePrinterData printer_;
};
