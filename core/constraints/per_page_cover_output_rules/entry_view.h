// The words in which rules ask about one per-page entry. As with the record, a choice's type names
// the field that holds it.
#pragma once

#include <initializer_list>

#include "core/constraints/per_page_cover_output_rules/entry_conflicts.h"
#include "core/constraints/predicates/availability.h"
#include "core/constraints/predicates/media_constraints.h"
#include "core/paper/media.h"
#include "core/record/core_data.h"
#include "core/record/list_values.h"

constexpr auto EntryFieldOf(PdPPSPrintType_e) { return &PdTrayData::printType; }
constexpr auto EntryFieldOf(PdPPSInputSlot_e) { return &PdTrayData::inputSlot; }
constexpr auto EntryFieldOf(PdPPSPunch_e) { return &PdTrayData::punch; }
constexpr auto EntryFieldOf(PdPPSStaple_e) { return &PdTrayData::staple; }
constexpr auto EntryFieldOf(PdPPSFinishStapling_e) { return &PdTrayData::finishStapling; }
constexpr auto EntryFieldOf(PdFeedDir_e) { return &PdTrayData::feedDirection; }

// An entry's punches and staples are those of the job with SameAsBody in front, which counts as
// None here.
constexpr PdPunch_e ToJobChoice(PdPPSPunch_e punch) {
  return punch == PdPPSPunch_e::kSameAsBody ? PdPunch_e::kNone
                                            : static_cast<PdPunch_e>(static_cast<int>(punch) - 1);
}
constexpr PdStaple_e ToJobChoice(PdPPSStaple_e staple) {
  return staple == PdPPSStaple_e::kSameAsBody
             ? PdStaple_e::kNone
             : static_cast<PdStaple_e>(static_cast<int>(staple) - 1);
}
constexpr PdPPSPunch_e ToEntryChoice(PdPunch_e punch) {
  return static_cast<PdPPSPunch_e>(static_cast<int>(punch) + 1);
}

// Every answer is read from the entry and the record as they stand at that moment.
class EntryView {
 public:
  EntryView(const PdCoreData& record, const PdInstallableOptions* options,
            const PdPerPageEntry_t& entry)
      : record_(record), options_(options), entry_(entry) {}

  // What the entry itself holds.

  const PdPerPageEntry_t& Entry() const { return entry_; }
  const PdTrayData& Data() const { return entry_.value; }

  template <class Choice>
  bool Is(Choice choice) const {
    return Data().*EntryFieldOf(choice) == choice;
  }
  template <class Choice>
  bool IsAnyOf(std::initializer_list<Choice> choices) const {
    for (const Choice choice : choices)
      if (Is(choice)) return true;
    return false;
  }

  bool IsTab() const { return Data().IsTab(); }
  bool IsInsertedFirst() const { return Data().IsInsertionBeforeFirstPage(); }
  bool IsPrintedSheet() const { return Is(PdPPSPrintType_e::kSameAsBody) || HasOwnSides(); }
  bool HasOwnSides() const {
    return IsAnyOf({PdPPSPrintType_e::kPrintSingleSided, PdPPSPrintType_e::kPrintDoubleSided});
  }

  PdUniversalTray_e Tray() const { return PdConvertTray(Data().inputSlot); }
  bool IsFromPostInserter() const { return Data().IsPITray(); }
  bool HasPaperProfile() const { return Data().paperProfileId != gc_noPaperProfile; }

  PdPunch_e OwnPunch() const { return ToJobChoice(Data().punch); }
  PdStaple_e OwnStaple() const { return ToJobChoice(Data().staple); }
  bool HasOwnPunch() const { return OwnPunch() != PdPunch_e::kNone; }
  bool HasOwnStaple() const { return OwnStaple() != PdStaple_e::kNone; }
  bool FinishesStapling() const { return Is(PdPPSFinishStapling_e::kOn); }

  // On its own tab, or on one that it inserts.
  bool HasColoredTabText() const {
    if (Data().tabData.textColor != PdTPPSTabTextColor_e::kBlack) return true;
    for (const PdTrayData& tab : Data().subEntries)
      if (tab.tabData.textColor != PdTPPSTabTextColor_e::kBlack) return true;
    return false;
  }

  // What becomes of its sheets: where the entry says SameAsBody, the job's setting answers.

  bool PrintsOneSided() const {
    return Prints(PdPPSPrintType_e::kPrintSingleSided, PdDuplex_e::kFalse);
  }
  bool PrintsTwoSided() const {
    return Prints(PdPPSPrintType_e::kPrintDoubleSided, PdDuplex_e::kTrue);
  }

  // A one-sided sheet must be turned over to leave face down.
  bool IsTurnedOver() const {
    return record_.Member<DtFaceUp>() == PdFaceUp_e::kFalse && PrintsOneSided();
  }

  PdPunch_e Punch() const {
    return Is(PdPPSPunch_e::kSameAsBody) ? record_.Member<DtPunch>().Enum() : OwnPunch();
  }
  PdStaple_e Staple() const {
    return Is(PdPPSStaple_e::kSameAsBody) ? record_.Member<DtStaple>().Enum() : OwnStaple();
  }
  bool AsksFor(PdPunch_e punch) const { return Punch() == punch; }
  bool AsksFor(PdStaple_e staple) const { return Staple() == staple; }
  bool Punches() const { return !AsksFor(PdPunch_e::kNone); }
  bool Staples() const { return !AsksFor(PdStaple_e::kNone); }
  bool StaplesOnce() const { return IsSingleStaple(Staple()); }
  bool StaplesTwice() const { return IsDoubleStaple(Staple()); }

  bool IsMediaAllowed(PdMediaDataConstraint_e kind) const {
    return PdIsMediaDataAllowed(PdGetCurrentMediaData(record_, entry_), kind, options_);
  }

  // An entry that the job has no room for is kept as it is, for when the job has room again. It is
  // not corrected, and nothing gives way to it.
  bool IsDormant() const {
    return (IsTab() && !PdAreTabsGenerallyAllowed(record_)) ||
           (!IsInsertedFirst() && PdAllowOnlyInsertBlankBefore1stPage(record_));
  }

 private:
  bool Prints(PdPPSPrintType_e own, PdDuplex_e body) const {
    return Is(own) || (Is(PdPPSPrintType_e::kSameAsBody) && record_.Member<DtDuplex>() == body);
  }

  const PdCoreData& record_;
  const PdInstallableOptions* options_;
  const PdPerPageEntry_t& entry_;
};
