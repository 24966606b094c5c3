// The groups of colour settings that go together, for the cases of the colour rules.
#pragma once

#include "tests/core/constraints/rule_case.h"

using Settings_t = std::vector<SettingValue>;

inline Settings_t Joined(Settings_t first, const Settings_t& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

inline Settings_t ManualAnd(const Settings_t& more = {}) {
  return Joined({PdColorManagement_e::kManual, PdColorConfigurationPresets_e::kNoSet,
                 PdUseColorConfigurationSettings_e::kFalse},
                more);
}

// What the default job loses to grayscale or to a mapping.
inline Settings_t UnmanagedAnd(const Settings_t& more = {}) {
  return Joined(ManualAnd({PdSpotColor_e::kFalse, PdAlternativeColorTable_e::kNoSet}), more);
}

inline Settings_t GrayAnd(const Settings_t& more = {}) {
  return Joined(UnmanagedAnd({PdColorMode_e::kGrayScale}), more);
}

// What the default job gains when it loses its configuration while colour is managed by profile.
inline Settings_t UnconfiguredAnd(const Settings_t& more = {}) {
  return Joined({PdColorConfigurationPresets_e::kNoSet, PdAlternativeColorTable_e::kNoSet,
                 PdUseColorConfigurationSettings_e::kFalse, PdGrayReplacementRgb_e::kTextGraphics,
                 PdPureBlack_e::kTextGraphics, PdUseEmbeddedProfileRgb_e::kTrue},
                more);
}

inline Settings_t RgbSourceAnd(const Settings_t& more = {}) {
  return Joined(
      {PdRGBConversion_e::kSource, PdRGBSourceProfile_e::kPrinterDefault,
       PdRGBRenderingIntentImage_e::kSaturation, PdRGBRenderingIntentGraphics_e::kSaturation,
       PdRGBRenderingIntentText_e::kSaturation, PdDestinationProfile_e::kPrinterDefault},
      more);
}

inline Settings_t RgbOffAnd(const Settings_t& more = {}) {
  return Joined(
      {PdRGBConversion_e::kOff, PdRGBSourceProfile_e::kNoSet, PdRGBRenderingIntentImage_e::kNone,
       PdRGBRenderingIntentGraphics_e::kNone, PdRGBRenderingIntentText_e::kNone},
      more);
}

inline Settings_t CmykSimulationAnd(const Settings_t& more = {}) {
  return Joined({PdCMYKConversion_e::kSimulation, PdCMYKSimulationProfile_e::kPrinterDefault,
                 PdDestinationProfile_e::kPrinterDefault},
                more);
}

inline Settings_t CmykOffAnd(const Settings_t& more = {}) {
  return Joined({PdCMYKConversion_e::kOff, PdCMYKSimulationProfile_e::kNoSet}, more);
}

inline Settings_t RgbLinksAnd(const Settings_t& more = {}) {
  return Joined({PdRGBConversion_e::kDeviceLink, PdRGBDeviceLinkProfileImage_e::kPrinterDefault,
                 PdRGBDeviceLinkProfileGraphics_e::kPrinterDefault,
                 PdRGBDeviceLinkProfileText_e::kPrinterDefault},
                more);
}

inline Settings_t CmykLinksAnd(const Settings_t& more = {}) {
  return Joined({PdCMYKConversion_e::kDeviceLink, PdCMYKDeviceLinkProfileImage_e::kPrinterDefault,
                 PdCMYKDeviceLinkProfileGraphics_e::kPrinterDefault,
                 PdCMYKDeviceLinkProfileText_e::kPrinterDefault},
                more);
}
