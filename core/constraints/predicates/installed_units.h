// What the installed units allow, and where they stand in the finishing line. Null options mean
// that nothing is known: no value is ruled out, and no unit counts as installed.
#pragma once

#include <concepts>
#include <vector>

#include "core/features/trays.h"
#include "core/record/core_data.h"
#include "core/record/installable_options.h"

// Whether a unit is present in one of these forms.
template <class Unit, std::same_as<Unit>... More>
constexpr bool IsInstalled(const PdInstallableOptions* options, Unit form, More... more) {
  if (!options) return false;
  const Unit installed = options->Member<PdSettingOf<Unit>>().Enum();
  return ((installed == form) || ... || (installed == more));
}

constexpr bool HasMultiFolder(const PdInstallableOptions* options) {
  using enum PdMultiFolder_e;
  return IsInstalled(options, kFolder23Holes, kFolder24Holes);
}

constexpr bool HasPunchKit(const PdInstallableOptions* options) {
  using enum PdPunchUnit_e;
  return IsInstalled(options, kKit2Holes, kKit23Holes, kKit24Holes, kKit4Holes);
}

constexpr bool HasZanthe(const PdInstallableOptions* options) {
  using enum PdMultiHolePunch_e;
  return IsInstalled(options, kZanthe, kZanthe_Folder, kFolder_Zanthe);
}

constexpr bool HasStreamPunchThatRefusesZFold(const PdInstallableOptions* options) {
  using enum PdMultiHolePunch_e;
  return IsInstalled(options, kMultiPunch, kFolder_Zanthe);
}

// Relay unit 3b is the second of two relay units 3.
bool HasZantheAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
bool HasSaddleStitcherAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
bool HasMultiFolderAndRelayUnit3bIsInFront(const PdInstallableOptions* options);
bool HasExtFinisherMiddleAndRelayUnit3bInFront(const PdInstallableOptions* options);
bool HasStacker1TrayInFrontOfZanthe(const PdInstallableOptions* options);
bool HasSaddleStitcherInFrontOfZanthe(const PdInstallableOptions* options);

// Whether the value cannot be used with these units.
bool IsConstrainedToInstallableOptions(PdInputSlot_e slot, const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdPerfectBindTray_e tray,
                                       const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdPIFrontCoverTray_e tray,
                                       const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdPIBackCoverTray_e tray,
                                       const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdTargetPaperSize_e size,
                                       const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdStaple_e staple, const PdInstallableOptions& options);
bool IsConstrainedToInstallableOptions(PdPunch_e punch, const PdInstallableOptions& options);

// Whether there is any way at all to staple, or to punch.
bool PdIsStapleAllowed(const PdInstallableOptions* options);
bool PdIsPunchAllowed(const PdInstallableOptions* options);

// Each appends what a per-page entry cannot ask for. The staples include the single staples that
// do not go with the record's binding side, so one may be listed twice.
void PdGetInstallableOptionsConstrainedStaple(const PdInstallableOptions& options,
                                              const PdCoreData& record,
                                              std::vector<PdPPSStaple_e>& unavailable);
void PdGetInstallableOptionsConstrainedPunch(const PdInstallableOptions& options,
                                             std::vector<PdPPSPunch_e>& unavailable);
void PdGetInstallableOptionsConstrainedInputSlots(const PdInstallableOptions& options,
                                                  std::vector<PdUniversalTray_e>& unavailable);

enum class GetFirstAvailablePostInserter_e { kAsPerfectBindTray, kAsCoverTray };

// The first post-inserter tray that can serve, or kNone. Those that cannot are appended to
// `unavailable`, if it is given.
PdUniversalTray_e PdGetFirstAvailablePostInserter(const PdInstallableOptions& options,
                                                  std::vector<PdUniversalTray_e>* unavailable,
                                                  GetFirstAvailablePostInserter_e use);
