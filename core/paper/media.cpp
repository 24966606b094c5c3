#include "core/paper/media.h"

#include "core/paper/tray_settings.h"

namespace {

// Every tray and profile numbers its choices as the automatic tray does.
template <class Choice, class Dt>
Choice Read(const PdCoreData& record) {
  return record.Member<Dt>().template As<Choice>();
}

template <class Type, class Weight, class Color, class ColorName, class Prepunched>
PdMediaData ReadMedia(const PdCoreData& record,
                      PdWeightUnitAuto_e unit = PdWeightUnitAuto_e::kNotSet) {
  return {Read<PdMediaTypeAuto_e, Type>(record),
          Read<PdMediaWeightAuto_e, Weight>(record),
          Read<PdMediaColorAuto_e, Color>(record),
          record.Member<ColorName>().View(),
          Read<PdMediaPrepunchedAuto_e, Prepunched>(record),
          unit};
}

template <class Index, class Size, class Width, class Height, class FeedDir>
PdPaperProfileSheet ReadSheet(const PdCoreData& record) {
  return {.id = record.Member<Index>().Val(),
          .pageSize = Read<PdPageSize_e, Size>(record),
          .dimension = {record.Member<Width>().Val(), record.Member<Height>().Val()},
          .feedDir = Read<PdFeedDir_e, FeedDir>(record)};
}

}  // namespace

PdMediaData PdGetMediaData(PdUniversalTray_e tray, const PdCoreData& record) {
  return VisitTray(tray, [&]<class Tray>() {
    return ReadMedia<typename Tray::MediaType, typename Tray::MediaWeight,
                     typename Tray::MediaColor, typename Tray::CustomMediaColorName,
                     typename Tray::MediaPrepunched>(
        record, Read<PdWeightUnitAuto_e, typename Tray::WeightUnit>(record));
  });
}

#define PD_PROFILE_MEDIA(Profile)                                          \
  ReadMedia<Profile##MediaType, Profile##MediaWeight, Profile##MediaColor, \
            Profile##CustomMediaColorName, Profile##MediaPrepunched>(record)

PdMediaData PdGetPaperProfileMediaData(const PdCoreData& record, PaperProfileType_e type) {
  if (PdGetPaperProfileSheet(record, type).id == gc_noPaperProfile) return {};
  using enum PaperProfileType_e;
  switch (type) {
    case kMain:
      return PD_PROFILE_MEDIA(DtMainPaperProfile);
    case kPerfectBind:
      return PD_PROFILE_MEDIA(DtPerfectBindPaperProfile);
    case kPIFrontCover:
      return PD_PROFILE_MEDIA(DtPIFrontCoverPaperProfile);
    case kFrontCover:
      return PD_PROFILE_MEDIA(DtFrontCoverPaperProfile);
    case kBackCover:
      return PD_PROFILE_MEDIA(DtBackCoverPaperProfile);
    case kPIBackCover:
      return PD_PROFILE_MEDIA(DtPIBackCoverPaperProfile);
  }
  return {};
}

#undef PD_PROFILE_MEDIA

#define PD_PROFILE_SHEET(Profile)                                                              \
  ReadSheet<Profile##Index, Profile##Size, Profile##Width, Profile##Height, Profile##FeedDir>( \
      record)

PdPaperProfileSheet PdGetPaperProfileSheet(const PdCoreData& record, PaperProfileType_e type) {
  using enum PaperProfileType_e;
  switch (type) {
    case kMain:
      return PD_PROFILE_SHEET(DtMainPaperProfile);
    case kPerfectBind:
      return PD_PROFILE_SHEET(DtPerfectBindPaperProfile);
    case kPIFrontCover:
      return PD_PROFILE_SHEET(DtPIFrontCoverPaperProfile);
    case kFrontCover:
      return PD_PROFILE_SHEET(DtFrontCoverPaperProfile);
    case kBackCover:
      return PD_PROFILE_SHEET(DtBackCoverPaperProfile);
    case kPIBackCover:
      return PD_PROFILE_SHEET(DtPIBackCoverPaperProfile);
  }
  return {};
}

#undef PD_PROFILE_SHEET

bool PdIsPaperProfileWithoutPageSize(PaperProfileType_e type, const PdCoreData& record) {
  const auto sheet = PdGetPaperProfileSheet(record, type);
  return PdIsPaperProfileWithoutPageSize(sheet.id, sheet.pageSize, sheet.dimension.width,
                                         sheet.dimension.height);
}

PdMediaData PdGetCurrentMediaData(const PdCoreData& record, GetCurrentMediaDataMode_e mode) {
  if (mode == GetCurrentMediaDataMode_e::kProfileOrTray &&
      record.Member<DtMainPaperProfileIndex>().Val() != gc_noPaperProfile)
    return PdGetPaperProfileMediaData(record, PaperProfileType_e::kMain);
  return PdGetMediaData(PdConvertTray(record.Member<DtInputSlot>().Enum()), record);
}

PdMediaData PdGetCurrentMediaData(const PdCoreData& record, const PdPerPageEntry_t& entry,
                                  GetCurrentMediaDataMode_e mode) {
  if (mode == GetCurrentMediaDataMode_e::kTrayOnly ||
      entry.value.paperProfileId == gc_noPaperProfile)
    return PdGetMediaData(PdConvertTray(entry.value.inputSlot), record);
  PdMediaData media = entry.value.mediaData;
  media.weightUnit = PdWeightUnitAuto_e::kNotSet;
  return media;
}
