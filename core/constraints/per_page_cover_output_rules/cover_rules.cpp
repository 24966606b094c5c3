// The rules of the front and back covers, from the engine's trays and from the post inserter.
#include "core/constraints/rules.h"
#include "core/paper/media.h"

namespace {

#define PD_COVER(Side, firstTray)                                                        \
  struct Side##Cover {                                                                   \
    using Tray = Dt##Side##CoverTray;                                                    \
    using Tray_e = Tray::Value_t;                                                        \
    using Sheets = Dt##Side##Sheets;                                                     \
    using ProfileIndex = Dt##Side##CoverPaperProfileIndex;                               \
    using ProfileSize = Dt##Side##CoverPaperProfileSize;                                 \
    static constexpr Tray_e sc_firstTray = Tray_e::firstTray;                            \
    static constexpr PaperProfileType_e sc_profile = PaperProfileType_e::k##Side##Cover; \
  };
PD_COVER(Front, kTray1)
PD_COVER(Back, kTray1)
PD_COVER(PIFront, kPITray1)
PD_COVER(PIBack, kPITray1)
#undef PD_COVER

template <class Cover>
Guarded WhileCovered(Change change) {
  return change.While([](Change now) {
    const auto tray = PdConvertTray(now.Get<typename Cover::Tray>());
    return tray >= PdUniversalTray_e::kTray1 && tray <= PdUniversalTray_e::kPITray2;
  });
}

// Asking anything of a cover that is off switches it on.
template <class Cover>
void FeedFromFirstTray(Change change) {
  change.Replace(Cover::Tray_e::kNone, Cover::sc_firstTray);
}

template <class Cover>
void ApplyProfileRules(Change change) {
  if (change.IsOn<typename Cover::ProfileIndex>()) FeedFromFirstTray<Cover>(change);
}

template <class Cover>
bool HasSeveralSheets(Change change) {
  return change.Get<typename Cover::Sheets>() != 1;
}

// A blank cover can enclose other covers only if it comes from the binder's own tray.
template <class Cover>
void TakeBlankCoverFromBinder(Change change) {
  if (change.IsOn<typename Cover::Tray>() && change.Is(PdPerfectBindMode_e::kBlank))
    change.Force(PdPerfectBindTray_e::kPBTray);
}

PdPaperSizeConstraints PdGetUnavailableTargetPaperSizesForTray(
    PdUniversalTray_e tray, const PdInstallableOptions* options) {
  const auto kind = PdGetPaperSizeConstraintOf(tray);
  return kind ? GetPaperSizeConstraintsList(options, *kind) : PdPaperSizeConstraints{};
}

// A cover shares the body's orientation and finishing, but neither its paper nor its layout.
PdFinalPageSize GetCoverSize(const PdCoreData& record, PaperProfileType_e profile) {
  PdSheetSettings sheet = PdGetSheetSettings(record);
  sheet.pageSize = PdPageSize_e::kA4;
  sheet.feedDir = PdFeedDir_e::kAuto;
  sheet.targetPaperSize = PdTargetPaperSize_e::kPaperProfile;
  sheet.profile = PdGetPaperProfileSheet(record, profile);
  sheet.layout = PdLayout_e::kNone;
  sheet.nUpCount = PdNUpCount_e::k1;
  return PdGetFinalPageSize(sheet);
}

// A tray that limits custom sizes takes no profile of a custom size, whatever it measures.
bool CanTrayFeedProfile(Change change, PdUniversalTray_e tray, PaperProfileType_e profile) {
  if (PdIsPaperProfileWithoutPageSize(profile, change.Record())) return true;
  const PdFinalPageSize size = GetCoverSize(change.Record(), profile);
  const auto constraint = PdGetUnavailableTargetPaperSizesForTray(tray, change.Options())
                              .Find(PdPageSizeToTargetPaperSize(size.pageSize));
  return !constraint || !constraint->Forbids(size.feedDir);
}

template <class Cover>
void DropProfileThatTrayCannotFeed(Change change) {
  if (change.IsOn<typename Cover::ProfileIndex>() &&
      change.IsTouchable<typename Cover::ProfileSize>() &&
      !CanTrayFeedProfile(change, PdConvertTray(change.Get<typename Cover::Tray>()),
                          Cover::sc_profile))
    change.SwitchOff<typename Cover::ProfileIndex>();
}

// Covers from the engine's trays.

template <class Cover, class Printed>
void ApplyCoverTrayRules(Change change, PdMediaDataConstraint_e bodyMedia) {
  using enum PdLayout_e;
  using Sheets = typename Cover::Sheets;
  const Guarded covered = WhileCovered<Cover>(change);
  covered.Replace({kAdhBinding, k2in1, k4in1Horizontal, k4in1Vertical}, kNone);
  covered.SwitchOff<DtSeparation, DtCollate>();
  covered.Replace(gc_printedCoverModes, PdPerfectBindMode_e::kBlank);
  ExcludePoster(covered);
  ApplyMediaDataConstraint<typename Cover::Tray>(covered, bodyMedia);
  TakeBlankCoverFromBinder<Cover>(change);

  const Guarded uncovered = change.While(Cover::Tray_e::kNone);
  uncovered.Force<Sheets>(1);
  uncovered.SwitchOff<Printed>();
  uncovered.Force(Cover::ProfileIndex::Value_t::kNone);

  if (change.Is(Cover::Tray_e::kMBT) && change.Get<Sheets>() > gc_bypassTrayCapacity)
    change.Ensure<Sheets>(gc_bypassTrayCapacity);
  DropProfileThatTrayCannotFeed<Cover>(change);
}

// Only a cover of one sheet can be printed on, or be folded around a booklet.
template <class Cover, class Printed>
void ApplyCoverSheetsRules(Change change) {
  if (HasSeveralSheets<Cover>(change)) FeedFromFirstTray<Cover>(change);
  const Guarded several = change.While(HasSeveralSheets<Cover>);
  several.SwitchOff<Printed>();
  if (change.Get<typename Cover::Sheets>() > gc_bypassTrayCapacity)
    change.Replace(Cover::Tray_e::kMBT, Cover::sc_firstTray);
  several.Replace(PdLayout_e::kBooklet, PdLayout_e::kNone);
}

template <class Cover, class Printed>
void ApplyCoverPrintedRules(Change change) {
  if (change.IsOn<Printed>()) FeedFromFirstTray<Cover>(change);
  if (change.IsOn<Printed>()) change.Force<typename Cover::Sheets>(1);
}

// Covers from the post inserter. They never pass the units that stand in front of it.

void ExcludeStreamPunches(const Guarded& covered) {
  const Change change = covered.Unguarded();
  if (change.Installed(PdMultiHolePunch_e::kMultiPunch))
    covered.Replace(PdPunch_e::kGBCStreampunch, PdPunch_e::kNone);
  else if (change.Installed(PdMultiHolePunch_e::kZanthe_Folder) ||
           (HasZanthe(change.Options()) && change.Installed<DtPostInserter>()))
    covered.Replace(gc_streamPunches, PdPunch_e::kNone);
}

void ExcludeWhatPrecedesCoverFeeder(const Guarded& covered) {
  using enum PdOutputBin_e;
  if (covered.Unguarded().Installed<DtSaddleStitcher>())
    covered.Replace(gc_multiFolds, PdFold_e::kNone);
  covered.SwitchOff<DtCrease, DtSlit>();
  covered.Replace({kSaddleSub, kBinderSub, kMultiFoldMain, kMultiFoldSub, kStackerAuto,
                   kStacker1Main, kStacker2Main, kStacker1Sub, kStacker2Sub, kRelayUnit3BSub},
                  kAuto);
}

template <class Cover>
void ApplyInserterTrayRules(Change change) {
  const bool hasCoverFeeder = change.Installed<DtPostInserter>();
  const Guarded covered = WhileCovered<Cover>(change);
  covered.Replace(PdLayout_e::kAdhBinding, PdLayout_e::kNone);
  if (change.InstalledAnyOf({PdRingBinder_e::kRingBinder, PdRingBinder_e::kRingBinder_Folder}))
    covered.SwitchOff<DtRingBinding>();
  covered.SwitchOff<DtSeparation, DtPostcardFullBleed>();
  covered.Replace(gc_printedCoverModes, PdPerfectBindMode_e::kBlank);
  ExcludeStreamPunches(covered);
  if (hasCoverFeeder) {
    covered.SwitchOff<DtTrim, DtSquareFold>();
    covered.Replace(PdPerfectBindMode_e::kBlank, PdPerfectBindMode_e::kNone);
  }
  TakeBlankCoverFromBinder<Cover>(change);

  const Guarded uncovered = change.While(Cover::Tray_e::kNone);
  uncovered.Force<typename Cover::Sheets>(1);
  uncovered.Force(Cover::ProfileIndex::Value_t::kNone);

  if (hasCoverFeeder) ExcludeWhatPrecedesCoverFeeder(covered);
  covered.Replace(PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kAuto);
  ExcludePoster(covered);
  covered.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  if (hasCoverFeeder) covered.SwitchOff<DtThirdPartyFinisherMode>();
  if (HasMultiFolderAndRelayUnit3bIsInFront(change.Options()))
    covered.Replace(PdOutputBin_e::kRelayUnit3BSub, PdOutputBin_e::kAuto);
  DropProfileThatTrayCannotFeed<Cover>(change);
  CheckPpsConstraints(change);
}

template <class Cover>
void ApplyInserterSheetsRules(Change change) {
  if (HasSeveralSheets<Cover>(change)) FeedFromFirstTray<Cover>(change);
}

}  // namespace

template <>
void ApplyRules<DtFrontCoverTray>(Change change) {
  ApplyCoverTrayRules<FrontCover, DtFrontCoverPrinted>(change, MdcFrontCover);
  CheckPpsConstraints(change);
}

// No per-page entry depends on the back cover.
template <>
void ApplyRules<DtBackCoverTray>(Change change) {
  ApplyCoverTrayRules<BackCover, DtBackCoverPrinted>(change, MdcBackCover);
}

#define PD_COVER_RULES(Side)                                             \
  template <>                                                            \
  void ApplyRules<Dt##Side##Sheets>(Change change) {                     \
    ApplyCoverSheetsRules<Side##Cover, Dt##Side##CoverPrinted>(change);  \
  }                                                                      \
  template <>                                                            \
  void ApplyRules<Dt##Side##CoverPrinted>(Change change) {               \
    ApplyCoverPrintedRules<Side##Cover, Dt##Side##CoverPrinted>(change); \
  }                                                                      \
  template <>                                                            \
  void ApplyRules<Dt##Side##CoverPaperProfileIndex>(Change change) {     \
    ApplyProfileRules<Side##Cover>(change);                              \
  }                                                                      \
  template <>                                                            \
  void ApplyRules<DtPI##Side##CoverTray>(Change change) {                \
    ApplyInserterTrayRules<PI##Side##Cover>(change);                     \
  }                                                                      \
  template <>                                                            \
  void ApplyRules<DtPI##Side##Sheets>(Change change) {                   \
    ApplyInserterSheetsRules<PI##Side##Cover>(change);                   \
  }                                                                      \
  template <>                                                            \
  void ApplyRules<DtPI##Side##CoverPaperProfileIndex>(Change change) {   \
    ApplyProfileRules<PI##Side##Cover>(change);                          \
  }
PD_COVER_RULES(Front)
PD_COVER_RULES(Back)
#undef PD_COVER_RULES
