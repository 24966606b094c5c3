// The rules of stapling.
#include "core/constraints/layout_staple_punch_stitch_rules/staples_beside_holes.h"
#include "core/constraints/rules.h"

namespace {

using enum PdStaple_e;

// A staple that is named for its corner goes with binding at the top. Otherwise the binding side
// says where a single staple is, so it takes over the corner that the staple had.
void BindWhereSingleStapleIs(Change change, PdStaple_e oldStaple) {
  using enum PdBinding_e;
  change.WhileAnyOf({k1StapleLeft, k1StapleRight}).Ensure(kTop);
  change.While(k1Staple).Replace(kTop, oldStaple == k1StapleRight ? kRight : kLeft);
}

// Output is divided into sets that are stapled, or folded together.
void ExcludeDividingLooseSheets(Change change) {
  if (change.Is(kNone) && !change.IsAnyOf(gc_multiFolds)) change.SwitchOff<DtDivideOutput>();
}

void ExcludeStreamPunches(Change change) {
  using enum PdPunch_e;
  if (change.Installed(PdMultiHolePunch_e::kMultiPunch))
    change.WhileAnyOf(gc_singleStaples).Replace(kGBCStreampunch, PdPunch_e::kNone);
  change.WhileAnyOf(gc_doubleStaples).Replace(kGBCStreampunch, PdPunch_e::kNone);
  change.WhileOn<DtStaple>().Replace(kGBCDoubleStreampunch, PdPunch_e::kNone);
}

// A pair of staples at no stated distance is kept from the stapler's own sub bin only.
void ExcludeBinsWithoutStapler(Change change) {
  using enum PdOutputBin_e;
  change.WhileAnyOf(gc_sizeLimitedStaples)
      .Replace(
          {kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub, kMultiFoldSub,
           kSaddleSub, kStaplerSub, kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub},
          kAuto);
  change.While(k2Staples).Replace(kStaplerSub, kAuto);
}

void FindPaperToStaple(Change change) {
  for (const PdStaple_e staple : gc_staples)
    if (change.Is(staple))
      ApplyPaperSizeConstraint<DtFold>(change.While(staple, PdFold_e::kZFold), PscZFoldStaple);
  for (const PdStaple_e staple : gc_sizeLimitedStaples)
    if (change.Is(staple)) ResolvePaperSizeConstraint(change.While(staple), PscStaple);
  MakeRoomForStaplesBesideHoles<DtPunch>(change);
  for (const PdStaple_e staple : gc_staples)
    ApplyMediaDataConstraint<DtStaple>(change.While(staple), MdcStaple);
}

}  // namespace

template <>
void ConstrainedSetEx<DtStaple>(Change change, PdStaple_e staple) {
  const PdStaple_e oldStaple = change.Get<DtStaple>();
  const SettingLock lock(change, PdSetting_e::kStaple);
  change.Context().Store<DtStaple>(staple);

  const Guarded stapled = change.WhileOn<DtStaple>();
  stapled.Replace(gc_bookLayouts, PdLayout_e::kNone);
  BindWhereSingleStapleIs(change, oldStaple);
  ExcludeDividingLooseSheets(change);
  stapled.SwitchOff<DtPostcardFullBleed>();
  if (DoFourHolesMeetCloseStaples(change))
    change.WhileAnyOf(gc_closeStaples).Replace(PdPunch_e::k4Holes, PdPunch_e::kNone);
  stapled.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  ExcludeStreamPunches(change);
  if (HasClosingFold(change)) stapled.SwitchOff<DtFold>();
  stapled.SwitchOff<DtRingBinding, DtNTo1, DtPerfectBindMode>();
  ExcludeBinsWithoutStapler(change);
  stapled.SwitchOff<DtCrease, DtSlit>();

  ApplyBindingSideConstraint(change);
  FindPaperToStaple(change);
  CheckPageSizeConstraints(change);
  CheckPpsConstraints(change);
}
