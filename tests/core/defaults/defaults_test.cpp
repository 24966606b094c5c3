#include "core/defaults/defaults.h"

#include <gmock/gmock.h>

#include "core/record/version.h"

namespace {

template <class Dt>
const Dt& Default() {
  return PdGetCoreDefaults().Member<Dt>();
}

TEST(Defaults, BeginWithTheVersionAndNoFavourite) {
  EXPECT_EQ(PdGetCoreDefaults().Version(), PdGetCoreDataVersion());
  EXPECT_THAT(PdGetCoreDefaults().Bytes().subspan(4, 5),
              testing::ElementsAre(0x00, 0xFF, 0xFF, 0xFF, 0xFF));
}

TEST(Defaults, EachKindOfSettingTakesTheDefaultOfItsDefinition) {
  EXPECT_EQ(Default<DtResolution>().Enum(), PdResolution_e::k1200dpi);
  EXPECT_EQ(Default<DtNumCopies>().Val(), 1);
  EXPECT_EQ(Default<DtZoom>().Val(), 100);
  EXPECT_EQ(Default<DtUserAuthenticationUserName>().View(), "\xFF");
  EXPECT_EQ(Default<DtColorConfigurationPresets>().View(), "DEVICE");
  EXPECT_EQ(Default<DtRGBSourceProfile>().View(), "");
  EXPECT_EQ(Default<DtDestinationProfile>().View(), "\xFF");
  EXPECT_EQ(Default<DtToneCurveTextGraphics>().View(), "_SAMEASIMAGE");
  EXPECT_TRUE(Default<DtPageSpecificTrays>() == DtPageSpecificTrays());
}

TEST(Defaults, OnlyFormsFeedDirectionsAndCustomSizesDepartFromTheirDefinitions) {
  int departures = 0;
  ForEachSetting([&]<class Dt>() {
    if constexpr (PdChoiceSetting<Dt>)
      departures += Default<Dt>().Val() != Dt::sc_definition.defaultOption;
    else if constexpr (PdNumberSetting<Dt>)
      departures += Default<Dt>().Val() != Dt::sc_definition.defaultValue;
  });
  EXPECT_EQ(departures, 31);
  EXPECT_EQ(Default<DtAppend>().Val(), 0xFFFF'FFFF);
  EXPECT_EQ(Default<DtPrependScreeningMode>().Val(), 2);
  EXPECT_EQ(Default<DtJobFormColorMode>().Val(), 3);
  EXPECT_EQ(Default<DtFeedDirTray4>().Val(), 3);
  EXPECT_EQ(Default<DtFeedDirPBTray>().Val(), 0);
}

TEST(Defaults, TheJobFilterStartsFromA4AndALatinFont) {
  EXPECT_EQ(Default<DtPageSize>().Enum(), PdPageSize_e::kA4);
  EXPECT_EQ(Default<DtTrimLineSize>().Enum(), PdTrimLineSize_e::kA4);
  EXPECT_EQ(Default<DtTab2PageSize>().Enum(), PdTab2PageSize_e::kQVA4Tab1);
  EXPECT_EQ(Default<DtTab2Height>().Val(), 403'000);
  EXPECT_EQ(Default<DtPerfectBindCustomPageSizeWidth>().Val(), 2'100'000);
  EXPECT_EQ(Default<DtTrimLineCustomPageSizeHeight>().Val(), 2'970'000);
  EXPECT_EQ(Default<DtTab1FontName>().View(), "ArialMT");
}

}  // namespace
