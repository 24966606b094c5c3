#include "core/paper/media.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

using enum GetCurrentMediaDataMode_e;

// Each tray and profile has its own name for a custom colour name.
PdCoreData RecordWithNamedColors() {
  PdCoreData record;
  ForEachSetting([&]<class Dt>() {
    constexpr std::string_view sc_common = "CustomMediaColorName";
    if constexpr (std::string_view(Dt::sc_name).find(sc_common) != std::string_view::npos) {
      std::string name = Dt::sc_name;
      name.erase(name.find(sc_common), sc_common.size());
      record.Member<Dt>().Set(name.substr(0, name.find("PaperProfile")));
    }
  });
  return record;
}

TEST(Media, ComeFromTheSettingsOfTheTrayAskedFor) {
  PdCoreData record = RecordWithNamedColors();
  int tray = 0;
  for (const auto* name : {"Auto", "Tray1", "Tray2", "Tray3", "Tray4", "Tray5", "Tray6", "Tray7",
                           "Tray8", "Tray9", "MBT", "PITray1", "PITray2", "Auto", "Auto"})
    EXPECT_EQ(PdGetMediaData(static_cast<PdUniversalTray_e>(tray++), record).customColorName.View(),
              name);

  record.Member<DtMediaTypeMBT>().Set(PdMediaTypeMBT_e::kEnvelope);
  record.Member<DtMediaWeightMBT>().Set(PdMediaWeightMBT_e::kThick);
  record.Member<DtMediaColorMBT>().Set(PdMediaColorMBT_e::kIvory);
  record.Member<DtMediaPrepunchedMBT>().Set(PdMediaPrepunchedMBT_e::kTrue);
  record.Member<DtWeightUnitMBT>().Set(PdWeightUnitMBT_e::klb1);
  EXPECT_EQ(PdGetMediaData(PdUniversalTray_e::kMBT, record),
            PdMediaData(PdMediaTypeAuto_e::kEnvelope, PdMediaWeightAuto_e::kThick,
                        PdMediaColorAuto_e::kIvory, "MBT", PdMediaPrepunchedAuto_e::kTrue,
                        PdWeightUnitAuto_e::klb1));
}

template <class Index, class Size>
void ExpectProfile(PaperProfileType_e type, std::string_view name) {
  SCOPED_TRACE(name);
  PdCoreData record = RecordWithNamedColors();
  record.Member<Size>().SetVal(static_cast<std::uint8_t>(PdPageSize_e::kCustom));
  EXPECT_EQ(PdGetPaperProfileMediaData(record, type), PdMediaData());
  EXPECT_FALSE(PdIsPaperProfileWithoutPageSize(type, record));

  record.Member<Index>().SetVal(256);
  const PdMediaData media = PdGetPaperProfileMediaData(record, type);
  EXPECT_EQ(media.customColorName.View(), name);
  EXPECT_EQ(media.weightUnit, PdWeightUnitAuto_e::kNotSet);
  EXPECT_TRUE(PdIsPaperProfileWithoutPageSize(type, record));
}

TEST(Media, ComeFromAProfileOnceItIsSelected) {
  using enum PaperProfileType_e;
  ExpectProfile<DtMainPaperProfileIndex, DtMainPaperProfileSize>(kMain, "Main");
  ExpectProfile<DtPerfectBindPaperProfileIndex, DtPerfectBindPaperProfileSize>(kPerfectBind,
                                                                               "PerfectBind");
  ExpectProfile<DtFrontCoverPaperProfileIndex, DtFrontCoverPaperProfileSize>(kFrontCover,
                                                                             "FrontCover");
  ExpectProfile<DtBackCoverPaperProfileIndex, DtBackCoverPaperProfileSize>(kBackCover, "BackCover");
  ExpectProfile<DtPIFrontCoverPaperProfileIndex, DtPIFrontCoverPaperProfileSize>(kPIFrontCover,
                                                                                 "PIFrontCover");
  ExpectProfile<DtPIBackCoverPaperProfileIndex, DtPIBackCoverPaperProfileSize>(kPIBackCover,
                                                                               "PIBackCover");
}

TEST(Media, InUseAreThoseOfTheProfileBeforeThoseOfTheTray) {
  PdCoreData record = RecordWithNamedColors();
  record.Member<DtInputSlot>().Set(PdInputSlot_e::kTray3);
  EXPECT_EQ(PdGetCurrentMediaData(record).customColorName.View(), "Tray3");
  record.Member<DtMainPaperProfileIndex>().SetVal(5);
  EXPECT_EQ(PdGetCurrentMediaData(record).customColorName.View(), "Main");
  EXPECT_EQ(PdGetCurrentMediaData(record, kTrayOnly).customColorName.View(), "Tray3");

  PdPerPageEntry_t entry{{.inputSlot = PdPPSInputSlot_e::kPITray2,
                          .mediaData = PdMediaData(PdMediaTypeAuto_e::kFine)}};
  entry.value.mediaData.weightUnit = PdWeightUnitAuto_e::kkg1;
  EXPECT_EQ(PdGetCurrentMediaData(record, entry).customColorName.View(), "PITray2");
  entry.value.paperProfileId = 2;
  EXPECT_EQ(PdGetCurrentMediaData(record, entry), PdMediaData(PdMediaTypeAuto_e::kFine));
  EXPECT_EQ(PdGetCurrentMediaData(record, entry, kTrayOnly).customColorName.View(), "PITray2");
}

}  // namespace
