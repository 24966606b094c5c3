// The rules of the RGB and CMYK conversions, and of the profiles and intents that they work with.
// A device link leads straight to the printer's colours. An RGB source or a CMYK simulation profile
// goes only half the way, and needs a destination: a profile, or the one linked to the paper type.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/rules.h"

namespace {

using Rgb_t = PdRGBConversion_e;
using Cmyk_t = PdCMYKConversion_e;

// Each profile in turn becomes the printer's default, unless one is chosen already.
template <PdChoice... Profile>
void RequireProfiles(Change change) {
  (change.Replace(Profile::kNoSet, Profile::kPrinterDefault), ...);
}

template <PdChoice... Profile>
void ClearProfiles(Change change) {
  (change.Ensure(Profile::kNoSet), ...);
}

// The device links of one colour space, which are chosen together or not at all.
template <PdChoice Conversion, PdChoice Image, PdChoice Graphics, PdChoice Text>
class DeviceLinks {
 public:
  static void Require(Change change) { RequireProfiles<Image, Graphics, Text>(change); }
  static void Clear(Change change) { ClearProfiles<Image, Graphics, Text>(change); }

  static void FollowImage(Change change) { Follow<Image, Text, Graphics>(change); }
  static void FollowGraphics(Change change) { Follow<Graphics, Text, Image>(change); }
  static void FollowText(Change change) { Follow<Text, Image, Graphics>(change); }

 private:
  template <PdChoice Link, PdChoice... Partner>
  static void Follow(Change change) {
    if (change.Is(Link::kNoSet)) {
      change.Replace(Conversion::kDeviceLink, Conversion::kOff);
      ClearProfiles<Partner...>(change);
    } else {
      change.Ensure(Conversion::kDeviceLink);
      RequireProfiles<Partner...>(change);
    }
  }
};

using RgbLinks_t = DeviceLinks<Rgb_t, PdRGBDeviceLinkProfileImage_e,
                               PdRGBDeviceLinkProfileGraphics_e, PdRGBDeviceLinkProfileText_e>;
using CmykLinks_t = DeviceLinks<Cmyk_t, PdCMYKDeviceLinkProfileImage_e,
                                PdCMYKDeviceLinkProfileGraphics_e, PdCMYKDeviceLinkProfileText_e>;

bool NeedsDestination(Change change) {
  return change.Is(Rgb_t::kSource) || change.Is(Cmyk_t::kSimulation);
}

void RequireDestination(Change change) {
  if (change.Is(PdPaperTypeLink_e::kFalse)) RequireProfiles<PdDestinationProfile_e>(change);
}

void DropUnusedPaperTypeLink(Change change) {
  if (!NeedsDestination(change)) change.SwitchOff<DtPaperTypeLink>();
}

void DropUnusedDestinationProfile(Change change) {
  if (!NeedsDestination(change)) ClearProfiles<PdDestinationProfile_e>(change);
}

void PutDestinationToUse(Change change) {
  if (!NeedsDestination(change)) change.Ensure(Cmyk_t::kSimulation);
}

// A configuration brings the profiles for a simulation itself.
void EndManualRgbSimulation(Change change) {
  if (change.Is(PdColorManagement_e::kManual)) change.SwitchOff<DtRGBSimulation>();
}

void RequireRenderingIntents(Change change) {
  change.Replace(PdRGBRenderingIntentImage_e::kNone, PdRGBRenderingIntentImage_e::kSaturation);
  change.Replace(PdRGBRenderingIntentGraphics_e::kNone,
                 PdRGBRenderingIntentGraphics_e::kSaturation);
  change.Replace(PdRGBRenderingIntentText_e::kNone, PdRGBRenderingIntentText_e::kSaturation);
}

void ClearRenderingIntents(Change change) {
  change.SwitchOff<DtRGBRenderingIntentImage, DtRGBRenderingIntentGraphics,
                   DtRGBRenderingIntentText>();
}

template <PdChoice Intent>
void ApplyRenderingIntentRules(Change change) {
  if (change.IsAnyOf({Intent::kPerceptual, Intent::kSaturation}))
    change.Replace({Rgb_t::kOff, Rgb_t::kDeviceLink}, Rgb_t::kSource);
  if (change.Is(Intent::kNone)) change.Replace(Rgb_t::kSource, Rgb_t::kOff);
}

}  // namespace

// The configuration goes before colour management turns manual, so an RGB conversion leaves the job
// with the settings of no configuration: pure black and more.
template <>
void ApplyRules<DtRGBConversion>(Change change) {
  switch (change.Get<DtRGBConversion>()) {
    case Rgb_t::kOff:
      DropUnusedPaperTypeLink(change);
      DropUnusedDestinationProfile(change);
      ClearRenderingIntents(change);
      RgbLinks_t::Clear(change);
      ClearProfiles<PdRGBSourceProfile_e>(change);
      EndManualRgbSimulation(change);
      break;
    case Rgb_t::kDeviceLink:
      RequireProcessColors(change);
      DropUnusedPaperTypeLink(change);
      DropUnusedDestinationProfile(change);
      ClearConfigurationInForce(change);
      ClearRenderingIntents(change);
      RgbLinks_t::Require(change);
      ClearProfiles<PdRGBSourceProfile_e>(change);
      ManageColorManually(change);
      EndManualRgbSimulation(change);
      break;
    case Rgb_t::kSource:
      RequireProcessColors(change);
      RequireDestination(change);
      ClearConfigurationInForce(change);
      RequireRenderingIntents(change);
      RgbLinks_t::Clear(change);
      RequireProfiles<PdRGBSourceProfile_e>(change);
      ManageColorManually(change);
      break;
  }
}

// Here colour management turns manual first, so the job keeps the settings that it had.
template <>
void ApplyRules<DtCMYKConversion>(Change change) {
  switch (change.Get<DtCMYKConversion>()) {
    case Cmyk_t::kOff:
      EndManualRgbSimulation(change);
      DropUnusedPaperTypeLink(change);
      DropUnusedDestinationProfile(change);
      CmykLinks_t::Clear(change);
      ClearProfiles<PdCMYKSimulationProfile_e>(change);
      break;
    case Cmyk_t::kDeviceLink:
      RequireProcessColors(change);
      EndManualRgbSimulation(change);
      DropUnusedPaperTypeLink(change);
      ManageColorManually(change);
      DropUnusedDestinationProfile(change);
      ClearConfigurationInForce(change);
      CmykLinks_t::Require(change);
      ClearProfiles<PdCMYKSimulationProfile_e>(change);
      break;
    case Cmyk_t::kSimulation:
      RequireProcessColors(change);
      ManageColorManually(change);
      RequireDestination(change);
      ClearConfigurationInForce(change);
      CmykLinks_t::Clear(change);
      RequireProfiles<PdCMYKSimulationProfile_e>(change);
      break;
  }
}

template <>
void ApplyRules<DtRGBDeviceLinkProfileImage>(Change change) {
  RgbLinks_t::FollowImage(change);
}

template <>
void ApplyRules<DtRGBDeviceLinkProfileGraphics>(Change change) {
  RgbLinks_t::FollowGraphics(change);
}

template <>
void ApplyRules<DtRGBDeviceLinkProfileText>(Change change) {
  RgbLinks_t::FollowText(change);
}

template <>
void ApplyRules<DtCMYKDeviceLinkProfileImage>(Change change) {
  CmykLinks_t::FollowImage(change);
}

template <>
void ApplyRules<DtCMYKDeviceLinkProfileGraphics>(Change change) {
  CmykLinks_t::FollowGraphics(change);
}

template <>
void ApplyRules<DtCMYKDeviceLinkProfileText>(Change change) {
  CmykLinks_t::FollowText(change);
}

template <>
void ApplyRules<DtRGBRenderingIntentImage>(Change change) {
  ApplyRenderingIntentRules<PdRGBRenderingIntentImage_e>(change);
}

template <>
void ApplyRules<DtRGBRenderingIntentGraphics>(Change change) {
  ApplyRenderingIntentRules<PdRGBRenderingIntentGraphics_e>(change);
}

template <>
void ApplyRules<DtRGBRenderingIntentText>(Change change) {
  ApplyRenderingIntentRules<PdRGBRenderingIntentText_e>(change);
}

template <>
void ApplyRules<DtRGBSourceProfile>(Change change) {
  if (change.Is(PdRGBSourceProfile_e::kNoSet)) {
    change.Replace(Rgb_t::kSource, Rgb_t::kOff);
    EndManualRgbSimulation(change);
  } else {
    change.Ensure(Rgb_t::kSource);
  }
}

template <>
void ApplyRules<DtCMYKSimulationProfile>(Change change) {
  if (change.Is(PdCMYKSimulationProfile_e::kNoSet)) {
    change.Replace(Cmyk_t::kSimulation, Cmyk_t::kOff);
    change.SwitchOff<DtPaperSimulation>();
  } else {
    change.Ensure(Cmyk_t::kSimulation);
  }
}

template <>
void ApplyRules<DtDestinationProfile>(Change change) {
  if (change.Is(PdDestinationProfile_e::kNoSet)) {
    const Guarded unlinked = change.While(PdPaperTypeLink_e::kFalse);
    unlinked.Replace(Rgb_t::kSource, Rgb_t::kOff);
    unlinked.Replace(Cmyk_t::kSimulation, Cmyk_t::kOff);
  } else {
    ClearConfigurationInForce(change);
    ManageColorManually(change);
    EndGrayScale(change);
    change.Ensure(PdPaperTypeLink_e::kFalse);
    PutDestinationToUse(change);
  }
}

template <>
void ApplyRules<DtPaperTypeLink>(Change change) {
  if (change.Is(PdPaperTypeLink_e::kTrue)) {
    RequireProcessColors(change);
    PutDestinationToUse(change);
    ClearProfiles<PdDestinationProfile_e>(change);
    ClearConfigurationInForce(change);
    ManageColorManually(change);
  } else if (NeedsDestination(change)) {
    RequireDestination(change);
  }
}

// RGB colours pass from their source profile through the simulated press to the destination.
template <>
void ApplyRules<DtRGBSimulation>(Change change) {
  if (!change.Is(PdRGBSimulation_e::kTrue)) return;
  RequireProcessColors(change);
  const Guarded manual = change.While(PdColorManagement_e::kManual);
  manual.Replace({Cmyk_t::kOff, Cmyk_t::kDeviceLink}, Cmyk_t::kSimulation);
  manual.Replace({Rgb_t::kOff, Rgb_t::kDeviceLink}, Rgb_t::kSource);
  manual.Replace(PdRGBSourceProfile_e::kNoSet, PdRGBSourceProfile_e::kPrinterDefault);
}

// The tint of the simulated paper is a part of the simulation profile.
template <>
void ApplyRules<DtPaperSimulation>(Change change) {
  if (!change.Is(PdPaperSimulation_e::kTrue)) return;
  RequireProcessColors(change);
  RequireProfiles<PdCMYKSimulationProfile_e>(change);
}
