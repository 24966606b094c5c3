// The rules of punching. Two, three or four holes come from the multi folder or from the stapler's
// punch kit; the stream punches are a unit of their own.
#include "core/constraints/layout_staple_punch_stitch_rules/staples_beside_holes.h"
#include "core/constraints/rules.h"

namespace {

using enum PdPunch_e;
using enum PdOutputBin_e;

void MoveStaplesOutOfTheWay(Change change) {
  if (DoFourHolesMeetCloseStaples(change))
    change.While(k4Holes).Replace(gc_closeStaples, PdStaple_e::k2StaplesWide);
  const Guarded streamPunched = change.While(kGBCStreampunch);
  if (change.Installed(PdMultiHolePunch_e::kMultiPunch))
    streamPunched.Replace(gc_singleStaples, PdStaple_e::kNone);
  streamPunched.Replace(gc_doubleStaples, PdStaple_e::kNone);
  change.While(kGBCDoubleStreampunch).SwitchOff<DtStaple>();
}

// A Z-fold leaves the punched edge free, but not every stream punch takes it.
bool DoesPunchRefuseZFold(Change change) {
  return change.Is(kGBCDoubleStreampunch) ||
         (change.Is(kGBCStreampunch) && HasStreamPunchThatRefusesZFold(change.Options()));
}

// A cover that is inserted behind the stream punch would stay unpunched.
void ExcludeInsertedCovers(Change change) {
  if (change.Installed(PdMultiHolePunch_e::kMultiPunch))
    change.While(kGBCStreampunch).SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
  else if (change.Installed(PdMultiHolePunch_e::kZanthe_Folder) ||
           (HasZanthe(change.Options()) && change.Installed(PdPostInserter_e::kCoverFeeder)))
    change.WhileAnyOf(gc_streamPunches).SwitchOff<DtPIFrontCoverTray, DtPIBackCoverTray>();
}

// A sheet cannot leave by a bin that it reaches before the unit that punches it.

void ExcludeBinsBeforeStreamPunch(const Guarded& punched) {
  punched.Replace({kMultiFoldSub, kRelayUnit3ASub}, kAuto);
}

void ExcludeBinsBeforeZanthe(const Guarded& punched) {
  const PdInstallableOptions* options = punched.Unguarded().Options();
  if (HasSaddleStitcherInFrontOfZanthe(options)) punched.Replace(kSaddleSub, kAuto);
  if (HasStacker1TrayInFrontOfZanthe(options))
    punched.Replace({kStacker1Main, kStacker1Sub}, kAuto);
}

void ExcludeBinsBeforeHolePunch(const Guarded& punched) {
  const PdInstallableOptions* options = punched.Unguarded().Options();
  if (HasMultiFolder(options)) punched.Replace(kRelayUnit3ASub, kAuto);
  if (HasPunchKit(options))
    punched.Replace({kStackerAuto, kStacker1Main, kStacker1Sub, kStacker2Main, kStacker2Sub,
                     kSaddleSub, kBinderSub, kRelayUnit3ASub, kRelayUnit3BSub},
                    kAuto);
}

void ExcludeRelayUnit3bBeforePunch(Change change) {
  if (HasZantheAndRelayUnit3bIsInFront(change.Options()))
    change.WhileAnyOf(gc_streamPunches).Replace(kRelayUnit3BSub, kAuto);
  if (HasMultiFolderAndRelayUnit3bIsInFront(change.Options()))
    change.WhileAnyOf(gc_holePunches).Replace(kRelayUnit3BSub, kAuto);
}

void FindPaperToPunch(Change change) {
  ResolvePaperSizeConstraint(change.While(k2Holes), PscPunch2Holes);
  ResolvePaperSizeConstraint(change.While(k3Holes), PscPunch3Holes);
  ResolvePaperSizeConstraint(change.While(k4Holes), PscPunch4Holes);
  MakeRoomForStaplesBesideHoles<DtStaple>(change);
  ResolvePaperSizeConstraint(change.While(kGBCStreampunch), PscStreampunch);
  ResolvePaperSizeConstraint(change.While(kGBCDoubleStreampunch), PscDoubleStreampunch);

  ApplyMediaDataConstraint<DtPunch>(change.While(k2Holes), MdcPunch2Holes);
  ApplyMediaDataConstraint<DtPunch>(change.While(k3Holes), MdcPunch3Holes);
  ApplyMediaDataConstraint<DtPunch>(change.While(k4Holes), MdcPunch4Holes);
  ApplyMediaDataConstraint<DtPunch>(change.While(kGBCStreampunch), MdcStreampunch);
  ApplyMediaDataConstraint<DtPunch>(change.While(kGBCDoubleStreampunch), MdcDoubleStreampunch);
}

}  // namespace

template <>
void ApplyRules<DtPunch>(Change change) {
  const Guarded punched = change.WhileOn<DtPunch>();
  const Guarded holePunched = change.WhileAnyOf(gc_holePunches);
  const Guarded streamPunched = change.While(kGBCStreampunch);
  const Guarded doublePunched = change.While(kGBCDoubleStreampunch);

  punched.Replace(gc_bookLayouts, PdLayout_e::kNone);
  punched.SwitchOff<DtPostcardFullBleed>();
  MoveStaplesOutOfTheWay(change);
  if (HasClosingFold(change) || DoesPunchRefuseZFold(change)) punched.SwitchOff<DtFold>();
  punched.SwitchOff<DtRingBinding, DtNTo1, DtFaceUp>();

  holePunched.SwitchOff<DtPerfectBindMode>();
  streamPunched.SwitchOff<DtPerfectBindMode>();
  ExcludeBinsBeforeStreamPunch(streamPunched);
  ExcludeInsertedCovers(change);
  ExcludeBinsBeforeZanthe(streamPunched);
  doublePunched.SwitchOff<DtPerfectBindMode>();
  ExcludeBinsBeforeStreamPunch(doublePunched);
  punched.SwitchOff<DtSlit, DtCrease>();
  ExcludeBinsBeforeHolePunch(holePunched);
  ExcludeBinsBeforeZanthe(doublePunched);

  ApplyBindingSideConstraint(change);
  holePunched.SwitchOff<DtThirdPartyFinisherMode>();
  punched.SwitchOff<DtThirdPartyFinisherMiddleMode>();
  ExcludeRelayUnit3bBeforePunch(change);

  FindPaperToPunch(change);
  CheckPageSizeConstraints(change);
  CheckPpsConstraints(change);
}
