// One numbering of the printer's trays, and the way to it from each setting that names a tray.
#pragma once

#include <cstdint>

#include "core/features/features.h"

enum class PdUniversalTray_e : std::uint8_t {
  kAuto,
  kTray1,
  kTray2,
  kTray3,
  kTray4,
  kTray5,
  kTray6,
  kTray7,
  kTray8,
  kTray9,
  kMBT,      // the manual bypass tray
  kPITray1,  // the two trays of the post inserter
  kPITray2,
  kPBTray,  // the cover tray of the perfect binder
  kNone,
};

// A tray setting's last choices, from `firstChoice` on, name the trays `firstTray` to `lastTray`.
template <class Choice>
constexpr PdUniversalTray_e PdTrayInRun(Choice choice, Choice firstChoice,
                                        PdUniversalTray_e firstTray, PdUniversalTray_e lastTray) {
  using enum PdUniversalTray_e;
  if (choice < firstChoice) return kNone;
  const auto index = static_cast<std::int64_t>(firstTray) + static_cast<std::int64_t>(choice) -
                     static_cast<std::int64_t>(firstChoice);
  const auto behindLast = static_cast<std::int64_t>(lastTray) + 1;
  if (index > behindLast) return kNone;
  // The value just behind the choices stands for every tray that the setting cannot name, and
  // converts to the lowest of them.
  return index == behindLast && firstTray != kAuto ? kAuto : static_cast<PdUniversalTray_e>(index);
}

// Each gives kNone for a choice that names no tray.
constexpr PdUniversalTray_e PdConvertTray(PdInputSlot_e slot) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(slot, PdInputSlot_e::kAuto, kAuto, kMBT);
}

constexpr PdUniversalTray_e PdConvertTray(PdPPSInputSlot_e slot) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(slot, PdPPSInputSlot_e::kAuto, kAuto, kPITray2);
}

constexpr PdUniversalTray_e PdConvertTray(PdFrontCoverTray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdFrontCoverTray_e::kTray1, kTray1, kMBT);
}

constexpr PdUniversalTray_e PdConvertTray(PdBackCoverTray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdBackCoverTray_e::kTray1, kTray1, kMBT);
}

constexpr PdUniversalTray_e PdConvertTray(PdPIFrontCoverTray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdPIFrontCoverTray_e::kPITray1, kPITray1, kPITray2);
}

constexpr PdUniversalTray_e PdConvertTray(PdPIBackCoverTray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdPIBackCoverTray_e::kPITray1, kPITray1, kPITray2);
}

constexpr PdUniversalTray_e PdConvertTray(PdPerfectBindTray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdPerfectBindTray_e::kTray1, kTray1, kPBTray);
}

constexpr PdUniversalTray_e PdConvertTray(PdTab1Tray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdTab1Tray_e::kTray1, kTray1, kMBT);
}

constexpr PdUniversalTray_e PdConvertTray(PdTab2Tray_e tray) {
  using enum PdUniversalTray_e;
  return PdTrayInRun(tray, PdTab2Tray_e::kTray1, kTray1, kMBT);
}

// The slot of a per-page entry that feeds from `tray`; kNotSet when no entry can.
constexpr PdPPSInputSlot_e PdConvertTray(PdUniversalTray_e tray) {
  return tray <= PdUniversalTray_e::kPITray2 ? static_cast<PdPPSInputSlot_e>(tray)
                                             : PdPPSInputSlot_e::kNotSet;
}

constexpr bool PdIsPiTray(PdUniversalTray_e tray) {
  return tray == PdUniversalTray_e::kPITray1 || tray == PdUniversalTray_e::kPITray2;
}
