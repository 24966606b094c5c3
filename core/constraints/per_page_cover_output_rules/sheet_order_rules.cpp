// The rules of the order in which sheets are delivered, the side that lies up, and the sets that
// they make.
#include "core/constraints/rules.h"

namespace {

using enum PdFoldDirection_e;

// Sheets that are folded together can close inward if they arrive last page first. In page order
// they can only if they are uncreased, face up and in divided sets.
bool MustMultiFoldCloseOutward(Change change) {
  return change.IsAnyOf(gc_multiFolds) && !change.IsOn<DtNTo1>() && !change.IsOn<DtCrease>() &&
         !change.IsOn<DtFaceUp>();
}

// Either the last page first or divided sets would mend this.
bool IsInwardMultiFoldOutOfOrder(Change change) {
  return change.IsAnyOf(gc_multiFolds) && change.Is(kInside) && !change.IsOn<DtNTo1>() &&
         !change.IsOn<DtCrease>() && change.IsOn<DtFaceUp>() && !change.IsOn<DtDivideOutput>();
}

void MatchFoldDirectionToFace(Change change) {
  if (HasClosingFold(change)) change.While(PdFaceUp_e::kFalse).Replace(kInside, kOutside);
  if (HasClosingFold(change)) change.While(PdFaceUp_e::kTrue).Replace(kOutside, kInside);
  if (MustMultiFoldCloseOutward(change)) change.Replace(kInside, kOutside);
  if (IsInwardMultiFoldOutOfOrder(change)) change.Ensure(PdNTo1_e::kTrue);
}

void MatchMultiFoldToPageOrder(Change change) {
  const Guarded multiFolded = change.WhileAnyOf(gc_multiFolds);
  if (change.IsOn<DtNTo1>()) multiFolded.Replace(kOutside, kInside);
  if (!change.IsOn<DtNTo1>() && change.IsOn<DtCrease>()) multiFolded.Replace(kInside, kOutside);
  if (MustMultiFoldCloseOutward(change)) change.Replace(kInside, kOutside);
  if (IsInwardMultiFoldOutOfOrder(change)) change.Ensure(PdDivideOutput_e::kTrue);
}

// Covers from the numbered trays are switched off first, then those from the bypass tray.
void ExcludeCovers(const Guarded& grouped) {
  const Change change = grouped.Unguarded();
  if (!change.Is(PdFrontCoverTray_e::kMBT)) grouped.SwitchOff<DtFrontCoverTray>();
  if (!change.Is(PdBackCoverTray_e::kMBT)) grouped.SwitchOff<DtBackCoverTray>();
  grouped.SwitchOff<DtFrontCoverTray, DtBackCoverTray>();
}

}  // namespace

template <>
void ApplyRules<DtFaceUp>(Change change) {
  CheckCreaseNTo1FoldFaceUpConstraints(change);

  // The sheets of a book lie in order face up only if the last comes first.
  const Guarded faceUp = change.WhileOn<DtFaceUp>();
  if (change.IsAnyOf(gc_bookLayouts)) faceUp.Ensure(PdNTo1_e::kTrue);
  faceUp.SwitchOff<DtPunch>();
  MatchFoldDirectionToFace(change);
  faceUp.Replace(PdFold_e::kZFold, PdFold_e::kNone);
  faceUp
      .SwitchOff<DtChapterMode, DtPerfectBindMode, DtRingBinding, DtThirdPartyFinisherMiddleMode>();

  // A one-sided sheet must be turned over to leave face down, a two-sided one has been.
  const Guarded turnedOver = change.While(PdFaceUp_e::kFalse, PdDuplex_e::kFalse);
  turnedOver.Replace(PdOutputBin_e::kRelayUnit3ASub, PdOutputBin_e::kAuto);
  ResolveMediaDataConstraint(turnedOver, MdcSimplexFaceDown, PdDuplex_e::kTrue);
  ResolveMediaDataConstraint(change.While(PdFaceUp_e::kFalse), MdcDuplex, PdFaceUp_e::kTrue);
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtNTo1>(Change change) {
  using enum PdFold_e;
  CheckCreaseNTo1FoldFaceUpConstraints(change);
  if (change.IsAnyOf(gc_bookLayouts)) change.While(PdNTo1_e::kFalse).SwitchOff<DtFaceUp>();

  const Guarded lastPageFirst = change.WhileOn<DtNTo1>();
  lastPageFirst.SwitchOff<DtStaple, DtPunch>();
  lastPageFirst.Replace(gc_flatFolds, kNone);
  if (HasMultiFolder(change.Options())) lastPageFirst.Replace(kLetterFold, kNone);
  lastPageFirst.Replace({kZigZag, kDoubleParallel, kGateFold}, kNone);
  MatchMultiFoldToPageOrder(change);
  lastPageFirst.SwitchOff<DtRingBinding, DtChapterMode, DtThirdPartyFinisherMiddleMode>();
}

// Grouped copies of each page make no sets that could be imposed, covered or bound.
template <>
void ApplyRules<DtCollate>(Change change) {
  const Guarded grouped = change.While(PdCollate_e::kGroup);
  grouped.Replace(gc_fullSizeNUpLayouts, PdLayout_e::kNone);
  grouped.SwitchOff<DtNUpCount>();
  grouped.Replace(gc_multiFolds, PdFold_e::kNone);
  grouped.SwitchOff<DtRingBinding, DtDivideOutput>();
  ExcludeCovers(grouped);
  grouped.SwitchOff<DtPerfectBindMode, DtSeparation>();
  ExcludePoster(grouped);
}

template <>
void ApplyRules<DtDivideOutput>(Change change) {
  if (!change.Is(PdDivideOutput_e::kTrue)) change.Force<DtDivideOutputPages>(1);
  const Guarded divided = change.While(PdDivideOutput_e::kTrue);
  divided.SwitchOff<DtSeparation, DtCollate>();

  // Output is divided into sets that are stapled, or folded together.
  if (!change.IsAnyOf(gc_multiFolds)) divided.Replace(PdStaple_e::kNone, PdStaple_e::k1Staple);
  ExcludePoster(divided);
  if (IsInwardMultiFoldOutOfOrder(change)) change.Ensure(PdNTo1_e::kTrue);
}

// A page count never switches dividing on. It stands only if dividing is on already and is no part
// of this change; otherwise dividing goes off, and takes the count back to 1.
template <>
void ApplyRules<DtDivideOutputPages>(Change change) {
  if (change.Get<DtDivideOutputPages>() != 1 &&
      !(change.IsTouchable<DtDivideOutput>() && change.Is(PdDivideOutput_e::kTrue)))
    change.Set(PdDivideOutput_e::kFalse);
}
