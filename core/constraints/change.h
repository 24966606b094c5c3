// The vocabulary in which rules are written. A choice's type names its setting, so a rule needs no
// more than the values:
//
//   const Guarded stapled = change.WhileOn<DtStaple>();
//   stapled.Replace({PdLayout_e::kBooklet, PdLayout_e::kAdhBinding}, PdLayout_e::kNone);
//   stapled.SwitchOff<DtRingBinding, DtNTo1>();
//
// Order is behaviour. Every verb runs the other setting's rules at once, and those can change
// anything, even the setting whose rules are running. So nothing read before a step may be trusted
// after it, and no step is skipped because the value is already the same.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <type_traits>

#include "core/constraints/change_context.h"
#include "core/constraints/predicates/installed_units.h"
#include "core/record/comparison.h"

class Change;
class Guarded;

// An option of a choice setting, of a coded text or of an installed unit.
template <class Choice>
concept PdChoice = std::is_enum_v<Choice> && requires {
  typename PdSettingOf<Choice>;
};

// Options in the order in which a rule tries them: one, several in braces, or a named array. It is
// a view, good only as a parameter.
template <PdChoice Choice>
class Choices : public std::span<const Choice> {
 public:
  Choices(const Choice& one) : std::span<const Choice>(&one, 1) {}
  Choices(std::initializer_list<Choice> several) : std::span<const Choice>(several) {}
  template <std::size_t N>
  Choices(const std::array<Choice, N>& named) : std::span<const Choice>(named) {}
};

// The setter: locks the setting, stores the value, runs the setting's rules and unlocks it again.
// It exists for the settings of setters.def.
template <class Dt>
void ConstrainedSetEx(Change change, typename Dt::Value_t value);

// The rules of one setting, which find its new value in the record. Each rule set defines its own.
template <class Dt>
void ApplyRules(Change change);

// A constrained change in progress. It is a handle: pass it by value.
class Change {
 public:
  explicit Change(PdConstrainedSetExParams& context) : context_(&context) {}

  PdConstrainedSetExParams& Context() const { return *context_; }
  const PdCoreData& Record() const { return context_->record; }

  // Reading the record as it stands now.

  template <class Dt>
  typename Dt::Value_t Get() const {
    return static_cast<typename Dt::Value_t>(Record().Member<Dt>().Val());
  }

  template <PdChoice Choice>
  bool Is(Choice choice) const {
    static_assert(!PdInstallableOption<PdSettingOf<Choice>>, "Ask Installed about a unit");
    return PdIsEqual<PdSettingOf<Choice>>(Record(), nullptr, choice);
  }

  template <PdChoice Choice>
  bool IsAnyOf(std::initializer_list<Choice> choices) const {
    return IsAnyOf(Choices<Choice>(choices));
  }
  template <class List>
  bool IsAnyOf(const List& choices) const {
    for (const auto choice : choices)
      if (Is(choice)) return true;
    return false;
  }

  // Whether a choice is anything but its first option: None, Off, False, Auto or no profile.
  template <PdChoiceSetting Dt>
  bool IsOn() const {
    return Record().Member<Dt>().Val() != 0;
  }

  // A setting is locked while its rules run, and throughout a change whose caller gave it.
  template <class Dt>
  bool IsLocked() const {
    return context_->LockCount(Dt::sc_setting) != 0;
  }

  // Whether a rule may move the setting. A paper profile fixes the feed direction.
  template <class Dt>
  bool IsTouchable() const {
    if constexpr (std::is_same_v<Dt, DtFeedDir>)
      if (IsOn<DtMainPaperProfileIndex>()) return false;
    return !IsLocked<Dt>();
  }

  // Reading what is known of the printer.

  // Null when the caller gave none.
  const PdInstallableOptions* Options() const { return context_->installableOptions; }

  // No lists and the standard mode when the caller gave none.
  ChaDePrinterData PrinterData() const {
    return context_->printerData ? *context_->printerData : ChaDePrinterData{};
  }

  // False when no installed options are given, even if asked for a unit's option None.
  template <PdChoice Unit>
  bool Installed(Unit unit) const {
    return IsInstalled(Options(), unit);
  }
  template <PdChoice Unit>
  bool InstalledAnyOf(std::initializer_list<Unit> units) const {
    for (const Unit unit : units)
      if (Installed(unit)) return true;
    return false;
  }
  // Any model of the unit.
  template <PdInstallableOption Dt>
  bool Installed() const {
    return Options() && Options()->Member<Dt>().Val() != 0;
  }

  // Moving other settings. A number, a free text or a block needs its setting named:
  // Force<DtGutter>(0).

  // Runs the setter with no test.
  template <class Dt>
  void Set(typename Dt::Value_t value) const {
    ConstrainedSetEx<Dt>(*this, value);
  }
  template <PdChoice Choice>
  void Set(Choice choice) const {
    using Dt = PdSettingOf<Choice>;
    if constexpr (PdCodedTextSetting<Dt>)
      Set<Dt>(Dt::sc_definition.Option(choice).codes.GetFirstAvailablePdlCode());
    else
      Set<Dt>(choice);
  }

  // Sets each in turn to its first option, 0 or the empty text, with no test.
  template <class... Dt>
  void Clear() const {
    (Set<Dt>({}), ...);
  }

  // Runs the setter if the setting is touchable and holds something else.
  template <class Dt>
  void Ensure(typename Dt::Value_t value) const {
    if (Record().Member<Dt>() != value && IsTouchable<Dt>()) Set<Dt>(value);
  }
  template <PdChoice Choice>
  void Ensure(Choice choice) const {
    if (!Is(choice) && IsTouchable<PdSettingOf<Choice>>()) Set(choice);
  }

  // Runs the setter unless the setting is touchable and holds the value already. This overrides a
  // lock.
  template <class Dt>
  void Force(typename Dt::Value_t value) const {
    if (Record().Member<Dt>() != value || !IsTouchable<Dt>()) Set<Dt>(value);
  }
  template <PdChoice Choice>
  void Force(Choice choice) const {
    if (!Is(choice) || !IsTouchable<PdSettingOf<Choice>>()) Set(choice);
  }

  // For each listed option in turn: runs the setter if the setting is touchable and holds it.
  template <PdChoice Choice>
  void Replace(std::type_identity_t<Choices<Choice>> choices, Choice replacement) const {
    for (const Choice choice : choices)
      if (Is(choice) && IsTouchable<PdSettingOf<Choice>>()) Set(replacement);
  }

  // For each setting in turn: replaces every option but the first by the first.
  template <PdChoiceSetting... Dt>
  void SwitchOff() const {
    (SwitchOffWhile<Dt>([] { return true; }), ...);
  }

  // The same verbs under a condition that is tested anew for every step.

  // While the record holds all of these.
  template <PdChoice... Choice>
  Guarded While(Choice... choices) const;
  template <PdChoice Choice>
  Guarded WhileAnyOf(std::initializer_list<Choice> choices) const;
  template <class List>
  Guarded WhileAnyOf(const List& choices) const;
  template <PdChoiceSetting Dt>
  Guarded WhileOn() const;
  Guarded While(std::function<bool(Change)> condition) const;

 private:
  friend class Guarded;

  // The options take their turns in ascending order. Another one comes up only if the setter's own
  // chain of rules forces it.
  template <PdChoiceSetting Dt, class Condition>
  void SwitchOffWhile(const Condition& condition) const {
    const Dt& member = Record().Member<Dt>();
    for (std::uint32_t done = 0; member.Val() > done && IsTouchable<Dt>() && condition();) {
      done = member.Val();
      Clear<Dt>();
    }
  }

  PdConstrainedSetExParams* context_;
};

// The verbs of Change, each done only if the condition holds at that moment.
class Guarded {
 public:
  Guarded(Change change, std::function<bool(Change)> condition)
      : change_(change), condition_(std::move(condition)) {}

  Change Unguarded() const { return change_; }
  bool Holds() const { return condition_(change_); }

  template <class Dt>
  void Set(typename Dt::Value_t value) const {
    if (Holds()) change_.Set<Dt>(value);
  }
  void Set(PdChoice auto choice) const {
    if (Holds()) change_.Set(choice);
  }

  template <class Dt>
  void Ensure(typename Dt::Value_t value) const {
    if (Holds()) change_.Ensure<Dt>(value);
  }
  void Ensure(PdChoice auto choice) const {
    if (Holds()) change_.Ensure(choice);
  }

  template <class Dt>
  void Force(typename Dt::Value_t value) const {
    if (Holds()) change_.Force<Dt>(value);
  }
  void Force(PdChoice auto choice) const {
    if (Holds()) change_.Force(choice);
  }

  template <PdChoice Choice>
  void Replace(std::type_identity_t<Choices<Choice>> choices, Choice replacement) const {
    for (const Choice choice : choices)
      if (change_.Is(choice) && Holds()) change_.Replace(choice, replacement);
  }

  template <PdChoiceSetting... Dt>
  void SwitchOff() const {
    (change_.SwitchOffWhile<Dt>([this] { return Holds(); }), ...);
  }

 private:
  Change change_;
  std::function<bool(Change)> condition_;
};

inline Guarded Change::While(std::function<bool(Change)> condition) const {
  return Guarded(*this, std::move(condition));
}

template <PdChoice... Choice>
Guarded Change::While(Choice... choices) const {
  return While([choices...](Change change) { return (change.Is(choices) && ...); });
}

template <PdChoice Choice>
Guarded Change::WhileAnyOf(std::initializer_list<Choice> choices) const {
  return WhileAnyOf(Choices<Choice>(choices));
}

// The condition outlives the list, so it keeps the options as bits.
template <class List>
Guarded Change::WhileAnyOf(const List& choices) const {
  using Dt = PdSettingOf<typename List::value_type>;
  static_assert(PdChoiceSetting<Dt>);
  std::uint64_t bits = 0;
  for (const auto choice : choices) bits |= std::uint64_t{1} << static_cast<unsigned>(choice);
  return While([bits](Change change) {
    const auto option = change.Record().Member<Dt>().Val();
    return option < 64 && (bits >> option & 1);
  });
}

template <PdChoiceSetting Dt>
Guarded Change::WhileOn() const {
  return While([](Change change) { return change.IsOn<Dt>(); });
}

// Holds a setting's lock while its rules run.
class SettingLock {
 public:
  SettingLock(Change change, PdSetting_e setting) : context_(change.Context()), setting_(setting) {
    context_.Lock(setting_);
  }
  SettingLock(const SettingLock&) = delete;
  SettingLock& operator=(const SettingLock&) = delete;
  ~SettingLock() { context_.Unlock(setting_); }

 private:
  PdConstrainedSetExParams& context_;
  PdSetting_e setting_;
};

// These setters look at the record before they store, so their rule sets write them whole.
template <>
void ConstrainedSetEx<DtBinding>(Change change, PdBinding_e binding);
template <>
void ConstrainedSetEx<DtStaple>(Change change, PdStaple_e staple);
template <>
void ConstrainedSetEx<DtPerfectBindTray>(Change change, PdPerfectBindTray_e tray);

inline PdConstraintsMode_e GetConstraintsMode(Change change) {
  return change.PrinterData().constraintsMode;
}
