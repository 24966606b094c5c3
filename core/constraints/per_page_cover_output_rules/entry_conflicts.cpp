#include "core/constraints/per_page_cover_output_rules/entry_conflicts.h"

using enum PdOutputBin_e;

bool DoesStapleHitStreamPunch(PdStaple_e staple, PdPunch_e punch,
                              const PdInstallableOptions* options) {
  if (!IsStreamPunch(punch)) return false;
  const bool reachesCorner = punch == PdPunch_e::kGBCDoubleStreampunch ||
                             IsInstalled(options, PdMultiHolePunch_e::kMultiPunch);
  return IsDoubleStaple(staple) || (IsSingleStaple(staple) && reachesCorner);
}

bool DoInsertsMissStreamPunch(PdPunch_e punch, const PdInstallableOptions* options) {
  using enum PdMultiHolePunch_e;
  if (!IsStreamPunch(punch)) return false;
  return IsInstalled(options, PdPostInserter_e::kCoverFeeder) ||
         IsInstalled(options, kZanthe_Folder) ||
         (punch == PdPunch_e::kGBCStreampunch && IsInstalled(options, kMultiPunch));
}

bool DoInsertsMissSaddleStitcher(PdFold_e fold, const PdInstallableOptions* options) {
  return contains(gc_multiFolds, fold) && IsInstalled(options, PdPostInserter_e::kCoverFeeder) &&
         IsInstalled(options, PdSaddleStitcher_e::kStitcher1, PdSaddleStitcher_e::kStitcher2);
}

bool DoInsertsMissRingBinder(const PdInstallableOptions* options) {
  return IsInstalled(options, PdRingBinder_e::kRingBinder, PdRingBinder_e::kRingBinder_Folder);
}

bool IsBinBeforeCoverFeeder(PdOutputBin_e bin, const PdInstallableOptions* options) {
  return IsInstalled(options, PdPostInserter_e::kCoverFeeder) &&
         (IsBinOfStackerOrBinder(bin) || bin == kMultiFoldMain || bin == kMultiFoldSub ||
          bin == kRelayUnit3BSub);
}

bool IsBinBeforeMultiFolder(PdOutputBin_e bin, const PdInstallableOptions* options) {
  return bin == kRelayUnit3ASub ||
         (bin == kRelayUnit3BSub && HasMultiFolderAndRelayUnit3bIsInFront(options));
}

bool IsBinBeforeStreamPunch(PdOutputBin_e bin, const PdInstallableOptions* options) {
  switch (bin) {
    case kMultiFoldSub:
    case kRelayUnit3ASub:
      return true;
    case kSaddleSub:
      return HasSaddleStitcherInFrontOfZanthe(options);
    case kStacker1Main:
    case kStacker1Sub:
      return HasStacker1TrayInFrontOfZanthe(options);
    case kRelayUnit3BSub:
      return HasZantheAndRelayUnit3bIsInFront(options);
    default:
      return false;
  }
}

bool IsBinClosedToStaples(PdOutputBin_e bin) {
  return IsBinOfStackerOrBinder(bin) || IsBinOfRelayUnit(bin) || bin == kMultiFoldSub ||
         bin == kStaplerSub;
}

bool IsBinOfStackerOrBinder(PdOutputBin_e bin) {
  return (bin >= kStackerAuto && bin <= kStacker2Sub) || bin == kSaddleSub || bin == kBinderSub;
}

bool IsBinOfRelayUnit(PdOutputBin_e bin) {
  return bin == kRelayUnit3ASub || bin == kRelayUnit3BSub;
}
