#include "core/constraints/predicates/installed_units.h"

#include <algorithm>
#include <cstdint>

namespace {

template <class JobChoice, class PerPageChoice>
struct Counterparts {
  JobChoice job;
  PerPageChoice perPage;
};

constexpr Counterparts<PdStaple_e, PdPPSStaple_e> sc_stapleMap[] = {
    {PdStaple_e::k1Staple, PdPPSStaple_e::k1Staple},
    {PdStaple_e::k1StapleLeft, PdPPSStaple_e::k1StapleLeft},
    {PdStaple_e::k1StapleRight, PdPPSStaple_e::k1StapleRight},
    {PdStaple_e::k2Staples, PdPPSStaple_e::k2Staples},
    {PdStaple_e::k2StaplesWide, PdPPSStaple_e::k2StaplesWide},
    {PdStaple_e::k2StaplesNormal, PdPPSStaple_e::k2StaplesNormal},
    {PdStaple_e::k2StaplesNarrow, PdPPSStaple_e::k2StaplesNarrow},
};

constexpr Counterparts<PdPunch_e, PdPPSPunch_e> sc_punchMap[] = {
    {PdPunch_e::k2Holes, PdPPSPunch_e::k2Holes},
    {PdPunch_e::k3Holes, PdPPSPunch_e::k3Holes},
    {PdPunch_e::k4Holes, PdPPSPunch_e::k4Holes},
    {PdPunch_e::kGBCStreampunch, PdPPSPunch_e::kGBCStreampunch},
    {PdPunch_e::kGBCDoubleStreampunch, PdPPSPunch_e::kGBCDoubleStreampunch},
};

struct PostInserterTray {
  PdUniversalTray_e tray;
  PdPerfectBindTray_e perfectBind;
  PdPIFrontCoverTray_e frontCover;
  PdPIBackCoverTray_e backCover;
};

constexpr PostInserterTray sc_postInserterTrays[] = {
    {PdUniversalTray_e::kPITray1, PdPerfectBindTray_e::kPITray1, PdPIFrontCoverTray_e::kPITray1,
     PdPIBackCoverTray_e::kPITray1},
    {PdUniversalTray_e::kPITray2, PdPerfectBindTray_e::kPITray2, PdPIFrontCoverTray_e::kPITray2,
     PdPIBackCoverTray_e::kPITray2},
};

template <class Dt>
bool Lacks(const PdInstallableOptions& options) {
  return options.Member<Dt>() == Dt::Value_t::kNone;
}

template <class Choice>
bool IsDefault(Choice choice) {
  return choice == static_cast<Choice>(PdSettingOf<Choice>::sc_definition.defaultOption);
}

bool IsAnyAllowed(const auto& map, const PdInstallableOptions* options) {
  return !options || std::ranges::any_of(map, [&](const auto& choices) {
    return !IsConstrainedToInstallableOptions(choices.job, *options);
  });
}

void AppendConstrained(const auto& map, const PdInstallableOptions& options, auto& unavailable) {
  for (const auto& [job, perPage] : map)
    if (IsConstrainedToInstallableOptions(job, options)) unavailable.push_back(perPage);
}

struct PaperSupply {
  PdUniversalTray_e lastTray;
  bool hasBypass;
};

// The scanner in a feeder makes no difference to its trays.
PaperSupply GetPaperSupply(PdPaperSources_e sources) {
  using enum PdPaperSources_e;
  using Tray = PdUniversalTray_e;
  switch (sources) {
    case kNone:
      return {Tray::kAuto, false};
    case kFeeder:
    case kScanFeeder:
      return {Tray::kTray3, false};
    case kFeeder_Feeder:
    case kScanFeeder_Feeder:
      return {Tray::kTray6, false};
    case kFeeder_Feeder_Feeder:
    case kScanFeeder_Feeder_Feeder:
      return {Tray::kTray9, false};
    case kFeeder_LargeTray:
    case kScanFeeder_LargeTray:
      return {Tray::kTray4, false};
    case kFeeder_Bypass:
    case kScanFeeder_Bypass:
      return {Tray::kTray3, true};
    case kFeeder_Bypass_LargeTray:
    case kScanFeeder_Bypass_LargeTray:
      return {Tray::kTray4, true};
  }
  return {Tray::kTray9, true};
}

bool IsMissingFromPaperSupply(PdUniversalTray_e tray, const PdInstallableOptions& options) {
  const PaperSupply supply = GetPaperSupply(options.Member<DtPaperSources>().Enum());
  if (tray == PdUniversalTray_e::kMBT) return !supply.hasBypass;
  return tray > supply.lastTray && tray <= PdUniversalTray_e::kTray9;
}

// The multi folder has post-inserter trays of its own.
bool LacksPostInserterTrays(const PdInstallableOptions& options) {
  return Lacks<DtMultiFolder>(options) && Lacks<DtPostInserter>(options);
}

bool CanServe(const PostInserterTray& tray, GetFirstAvailablePostInserter_e use,
              const PdInstallableOptions& options) {
  switch (use) {
    case GetFirstAvailablePostInserter_e::kAsPerfectBindTray:
      return !IsConstrainedToInstallableOptions(tray.perfectBind, options);
    case GetFirstAvailablePostInserter_e::kAsCoverTray:
      return !IsConstrainedToInstallableOptions(tray.frontCover, options) ||
             !IsConstrainedToInstallableOptions(tray.backCover, options);
  }
  return false;
}

bool IsRelayUnit3bInFrontOfZanthe(const PdInstallableOptions* options) {
  using enum PdRelayUnit_e;
  return IsInstalled(options, kRelay3_Relay3_Zanthe, kOptimizer_Relay3_Relay3);
}

bool IsRelayUnit3bInFrontOfFolders(const PdInstallableOptions* options) {
  using enum PdRelayUnit_e;
  return IsInstalled(options, kRelay2_Relay3_Relay3, kRelay3_Zanthe_Relay3,
                     kOptimizer_Relay2_Relay3_Relay3);
}

// The one line-up that puts the Zanthe unit behind the stackers and the saddle stitcher.
bool IsZantheFarDownTheLine(const PdInstallableOptions* options) {
  return IsInstalled(options, PdMultiHolePunch_e::kFolder_Zanthe) &&
         IsInstalled(options, PdStapler_e::kStapler) &&
         HasExtFinisherMiddleAndRelayUnit3bInFront(options);
}

}  // namespace

bool HasZantheAndRelayUnit3bIsInFront(const PdInstallableOptions* options) {
  return HasZanthe(options) && IsRelayUnit3bInFrontOfZanthe(options);
}

bool HasSaddleStitcherAndRelayUnit3bIsInFront(const PdInstallableOptions* options) {
  return IsRelayUnit3bInFrontOfFolders(options) && !Lacks<DtSaddleStitcher>(*options);
}

bool HasMultiFolderAndRelayUnit3bIsInFront(const PdInstallableOptions* options) {
  return IsRelayUnit3bInFrontOfFolders(options) && !Lacks<DtMultiFolder>(*options);
}

bool HasExtFinisherMiddleAndRelayUnit3bInFront(const PdInstallableOptions* options) {
  return IsInstalled(options, PdThirdPartyFinisher_e::kMiddle) &&
         IsRelayUnit3bInFrontOfZanthe(options);
}

bool HasStacker1TrayInFrontOfZanthe(const PdInstallableOptions* options) {
  return IsZantheFarDownTheLine(options) &&
         IsInstalled(options, PdStacker_e::kStacker, PdStacker_e::kStacker_Stacker);
}

bool HasSaddleStitcherInFrontOfZanthe(const PdInstallableOptions* options) {
  return IsZantheFarDownTheLine(options) && !Lacks<DtSaddleStitcher>(*options) &&
         !Lacks<DtMultiFolder>(*options);
}

bool IsConstrainedToInstallableOptions(PdInputSlot_e slot, const PdInstallableOptions& options) {
  return IsMissingFromPaperSupply(PdConvertTray(slot), options);
}

bool IsConstrainedToInstallableOptions(PdPerfectBindTray_e tray,
                                       const PdInstallableOptions& options) {
  if (!IsDefault(tray) && Lacks<DtBinder>(options)) return true;
  // Of the post-inserter trays, only the multi folder's reach the binder.
  const PdUniversalTray_e source = PdConvertTray(tray);
  return PdIsPiTray(source) ? Lacks<DtMultiFolder>(options)
                            : IsMissingFromPaperSupply(source, options);
}

bool IsConstrainedToInstallableOptions(PdPIFrontCoverTray_e tray,
                                       const PdInstallableOptions& options) {
  return !IsDefault(tray) && LacksPostInserterTrays(options);
}

bool IsConstrainedToInstallableOptions(PdPIBackCoverTray_e tray,
                                       const PdInstallableOptions& options) {
  return !IsDefault(tray) && LacksPostInserterTrays(options);
}

bool IsConstrainedToInstallableOptions(PdTargetPaperSize_e size,
                                       const PdInstallableOptions& options) {
  using enum PdTargetPaperSize_e;
  return HasZanthe(&options) && (size == kA6 || size == kB6 || size == kISOB6 || size == kPostcard);
}

bool IsConstrainedToInstallableOptions(PdStaple_e staple, const PdInstallableOptions& options) {
  if (Lacks<DtStapler>(options)) return !IsDefault(staple);
  // The stapler has to be told how far apart two staples go.
  return staple == PdStaple_e::k2Staples && IsInstalled(&options, PdStapler_e::kStapler);
}

bool IsConstrainedToInstallableOptions(PdPunch_e punch, const PdInstallableOptions& options) {
  using enum PdPunchUnit_e;
  const bool lacksHolePunch = Lacks<DtPunchUnit>(options) && Lacks<DtMultiFolder>(options);
  // With both a punch kit and a multi folder, a hole count has to suit both.
  switch (punch) {
    case PdPunch_e::k2Holes:
      return lacksHolePunch || IsInstalled(&options, kKit4Holes);
    case PdPunch_e::k3Holes:
      return lacksHolePunch || IsInstalled(&options, kKit2Holes, kKit24Holes, kKit4Holes) ||
             IsInstalled(&options, PdMultiFolder_e::kFolder24Holes);
    case PdPunch_e::k4Holes:
      return lacksHolePunch || IsInstalled(&options, kKit2Holes, kKit23Holes) ||
             IsInstalled(&options, PdMultiFolder_e::kFolder23Holes);
    case PdPunch_e::kGBCStreampunch:
      return Lacks<DtMultiHolePunch>(options);
    case PdPunch_e::kGBCDoubleStreampunch:
      return IsInstalled(&options, PdMultiHolePunch_e::kNone, PdMultiHolePunch_e::kMultiPunch);
    default:
      return !IsDefault(punch) && lacksHolePunch && Lacks<DtMultiHolePunch>(options);
  }
}

bool PdIsStapleAllowed(const PdInstallableOptions* options) {
  return IsAnyAllowed(sc_stapleMap, options);
}

bool PdIsPunchAllowed(const PdInstallableOptions* options) {
  return IsAnyAllowed(sc_punchMap, options);
}

void PdGetInstallableOptionsConstrainedStaple(const PdInstallableOptions& options,
                                              const PdCoreData& record,
                                              std::vector<PdPPSStaple_e>& unavailable) {
  using enum PdPPSStaple_e;
  AppendConstrained(sc_stapleMap, options, unavailable);
  // A single staple names its corner only when the binding is at the top.
  if (record.Member<DtBinding>() == PdBinding_e::kTop) {
    unavailable.push_back(k1Staple);
  } else {
    unavailable.push_back(k1StapleLeft);
    unavailable.push_back(k1StapleRight);
  }
}

void PdGetInstallableOptionsConstrainedPunch(const PdInstallableOptions& options,
                                             std::vector<PdPPSPunch_e>& unavailable) {
  AppendConstrained(sc_punchMap, options, unavailable);
}

void PdGetInstallableOptionsConstrainedInputSlots(const PdInstallableOptions& options,
                                                  std::vector<PdUniversalTray_e>& unavailable) {
  for (std::uint32_t index = 0; index < gc_dfInputSlot.OptionCount(); ++index) {
    const auto slot = static_cast<PdInputSlot_e>(index);
    if (IsConstrainedToInstallableOptions(slot, options))
      unavailable.push_back(PdConvertTray(slot));
  }
}

PdUniversalTray_e PdGetFirstAvailablePostInserter(const PdInstallableOptions& options,
                                                  std::vector<PdUniversalTray_e>* unavailable,
                                                  GetFirstAvailablePostInserter_e use) {
  PdUniversalTray_e first = PdUniversalTray_e::kNone;
  for (const PostInserterTray& tray : sc_postInserterTrays) {
    if (CanServe(tray, use, options))
      first = std::min(first, tray.tray);
    else if (unavailable)
      unavailable->push_back(tray.tray);
  }
  return first;
}
