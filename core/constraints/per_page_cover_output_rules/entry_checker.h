// Makes one per-page entry consistent with itself, the job and the printer. Each field has rules,
// which correct other fields, whose rules then run in turn:
//
//   if (entry.IsFromPostInserter() && entry.IsPrintedSheet())
//     entry.Correct(PdPPSPrintType_e::kInsertBlankSheet);
//
// A field whose rules are running is not free, so the value that was set last prevails.
#pragma once

#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "core/constraints/change.h"
#include "core/constraints/per_page_cover_output_rules/entry_view.h"
#include "core/constraints/predicates/paper_size_constraints.h"

// The field that has just changed.
enum class PdCheckPpsConstraints_e : std::uint8_t {
  PdCheckPpsNone,
  PdCheckPpsAll,  // runs the rules of every field, and leaves every field free
  PdCheckPpsPrintType,
  PdCheckPpsInputSlot,
  PdCheckPpsMultipleInsertions,
  PdCheckPpsPunch,
  PdCheckPpsStaple,
  PdCheckPpsPageRanges,
  PdCheckPpsFeedDir,
  PdCheckPpsCode9,  // has no rules
  PdCheckPpsFinishStapling,
  PdCheckPpsPaperSize,
  PdCheckPpsCode12,  // runs the rules of the print type, and leaves it free
  PdCheckPpsPaperSizeAndInputSlot,
};

using enum PdCheckPpsConstraints_e;

constexpr auto CheckCodeOf(PdPPSPrintType_e) { return PdCheckPpsPrintType; }
constexpr auto CheckCodeOf(PdPPSInputSlot_e) { return PdCheckPpsInputSlot; }
constexpr auto CheckCodeOf(PdPPSPunch_e) { return PdCheckPpsPunch; }
constexpr auto CheckCodeOf(PdPPSStaple_e) { return PdCheckPpsStaple; }
constexpr auto CheckCodeOf(PdPPSFinishStapling_e) { return PdCheckPpsFinishStapling; }
constexpr auto CheckCodeOf(PdFeedDir_e) { return PdCheckPpsFeedDir; }

// The job as the entries see it: they read it but cannot change it. What follows from it is worked
// out once for a whole list, so it must not outlive the next change of the record.
class PerPageJob : private Change {
 public:
  explicit PerPageJob(Change change);

  using Change::Get;
  using Change::Installed;
  using Change::InstalledAnyOf;
  using Change::Is;
  using Change::IsAnyOf;
  using Change::IsOn;
  using Change::Options;
  using Change::PrinterData;
  using Change::Record;

  PdFinalPageSize bodySize;
  bool printsOnEnvelopes;
  bool hasClosingFold;

  // Without installed options nothing is unavailable, and yet there is no post inserter.
  PdPPSInputSlot_e postInserterSlot = PdPPSInputSlot_e::kNotSet;
  std::vector<PdUniversalTray_e> unavailableTrays;
  std::vector<PdPPSPunch_e> unavailablePunches;
  std::vector<PdPPSStaple_e> unavailableStaples;
  bool canStaple;

  bool HasPostInserter() const { return postInserterSlot != PdPPSInputSlot_e::kNotSet; }
  bool HasTray1() const {
    return Options() && !contains(unavailableTrays, PdUniversalTray_e::kTray1);
  }
};

class EntryChecker : public EntryView {
 public:
  EntryChecker(const PerPageJob& job, PdPerPageEntry_t& entry)
      : EntryView(job.Record(), job.Options(), entry), job_(job), corrected_(entry) {}

  const PerPageJob& Job() const { return job_; }

  // Whether anything was written, even the value that was there.
  bool HasChanged() const { return changed_; }

  // Runs the rules of a field.
  void CheckInnerPpsConstraints(PdCheckPpsConstraints_e code);
  bool IsFree(PdCheckPpsConstraints_e code) const { return (checkStack_ & Bit(code)) == 0; }

  // Changing the entry.

  // If the field is free, writes it and runs its rules.
  template <class Choice>
  void Correct(Choice choice) {
    if (IsFree(CheckCodeOf(choice))) Force(choice);
  }
  void CorrectSheetCount(std::uint16_t count) {
    Correct(PdCheckPpsMultipleInsertions,
            [count](PdPerPageEntry_t& entry) { entry.value.multiInsertionCount = count; });
  }
  template <class Editor>
  void Correct(PdCheckPpsConstraints_e code, const Editor& edit) {
    if (!IsFree(code)) return;
    edit(Edit());
    CheckInnerPpsConstraints(code);
  }

  // The same even if the field is not free.
  template <class Choice>
  void Force(Choice choice) {
    Store(choice);
    CheckInnerPpsConstraints(CheckCodeOf(choice));
  }

  // These write and run no rules.
  template <class Choice>
  void Store(Choice choice) {
    changed_ = true;
    if constexpr (std::is_same_v<Choice, PdFeedDir_e>) size_.reset();
    corrected_.value.*EntryFieldOf(choice) = choice;
  }
  PdPerPageEntry_t& Edit() {
    changed_ = true;
    size_.reset();
    return corrected_;
  }

  // The repairs that recur. Each does nothing while the paper suits the kind.

  // The entry keeps what it asks for and is fed another way, or gets another size.
  void ResolveEntryPaperSizeConstraint(PdPaperSizeConstraint_e kind);

  // The entry keeps its size and is fed another way, or else a field gives way: to SameAsBody
  // (Auto, for tray and feed direction) if that would leave the size alone, otherwise to
  // `fallback`.
  template <class Choice>
  void GiveWayToSize(PdPaperSizeConstraint_e kind, Choice fallback) {
    if (FeedToSuit(kind) || !IsFree(CheckCodeOf(fallback))) return;
    Force(fallback == Choice{} || WouldKeepSize(Choice{}) ? Choice{} : fallback);
  }

  // The entry takes its tray's media in place of its profile's, or the automatic tray, or else a
  // field gives way to `fallback`.
  template <class Choice>
  void ResolveEntryMediaDataConstraint(PdMediaDataConstraint_e kind, Choice fallback) {
    if (!IsMediaAllowed(kind) && !MoveToAllowedMedia(kind)) Correct(fallback);
  }

 private:
  using Codes_t = std::uint16_t;
  static constexpr Codes_t Bit(PdCheckPpsConstraints_e code) {
    return static_cast<Codes_t>(1u << static_cast<unsigned>(code));
  }

  // Good until the entry changes. Most rules ask for it, and few change it.
  const PdFinalPageSize& Size() {
    if (!size_) size_ = PdGetFinalPageSize(job_.bodySize, Entry());
    return *size_;
  }
  bool Suits(const PdFinalPageSize& size, PdPaperSizeConstraint_e kind) const {
    return PdIsPageSizeAllowed(size, kind, job_.Options());
  }

  // Both say whether the conflict is settled.
  bool FeedToSuit(PdPaperSizeConstraint_e kind);
  bool MoveToAllowedMedia(PdMediaDataConstraint_e kind);

  void TakeBestSize(const PdFinalPageSize& size, PdPaperSizeConstraint_e kind);

  // Tries the choice on a copy of the entry, with every other field free. The trials of punch and
  // staple would start each other for ever, so one that is under way is not started again.
  template <class Choice>
  bool WouldKeepSize(Choice choice) const {
    const Codes_t code = Bit(CheckCodeOf(choice));
    if (runningTrials_ & code) return true;
    PdPerPageEntry_t copy = Entry();
    EntryChecker trial(job_, copy);
    trial.runningTrials_ = runningTrials_ | code;
    trial.Force(choice);
    return HasSizeOf(copy.value);
  }
  bool HasSizeOf(const PdTrayData& other) const;

  const PerPageJob& job_;
  PdPerPageEntry_t& corrected_;
  std::optional<PdFinalPageSize> size_;
  Codes_t checkStack_ = 0;
  Codes_t runningTrials_ = 0;
  bool changed_ = false;
};

// Corrects an entry after a change of the field that `code` names, and says whether it wrote
// anything. A conflict that no rule can resolve stays in the entry.
bool PdCheckInnerPpsConstraints(const PerPageJob& job, PdPerPageEntry_t& entry,
                                PdCheckPpsConstraints_e code);
