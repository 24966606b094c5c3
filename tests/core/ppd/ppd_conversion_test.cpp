#include "core/ppd/ppd_conversion.h"

#include <gmock/gmock.h>

#include "core/defaults/defaults.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class PpdConversion : public testing::Test {
 protected:
  template <class Choice>
  void Set(Choice choice) {
    record_.Member<PdSettingOf<Choice>>().Set(choice);
  }

  template <class... Listed>
  PdPpdPairs_t PairsOf() const {
    const PdDataTraitReferences_t filter{record_.Member<Listed>()...};
    PdPpdPairs_t pairs{{"left", "over"}};
    PdConvertToPpdCode(record_, pairs, &filter);
    return pairs;
  }

  PdCoreData record_ = PdGetCoreDefaults();
};

TEST_F(PpdConversion, ListedSettingsGiveOnePairEachInRecordOrder) {
  Set(PdDuplex_e::kTrue);
  Set(PdPunch_e::k2Holes);
  record_.Member<DtResolution>().SetVal(9);
  EXPECT_THAT((PairsOf<DtResolution, DtPunch, DtDuplex, DtPunch>()),
              ElementsAre(Pair("ZRDuplex", "True"), Pair("ZRPunch", "2holes"),
                          Pair("Resolution", "1200dpi")));
}

TEST_F(PpdConversion, SomeSettingsAndValuesGiveNoPair) {
  Set(PdTargetPaperSize_e::kPaperProfile);
  Set(PdInputSlot_e::kTray1);
  EXPECT_THAT(PairsOf<>(), IsEmpty());
  EXPECT_THAT((PairsOf<DtPageSize, DtInputSlot, DtTargetPaperSize, DtZoom, DtToneCurveImage>()),
              IsEmpty());

  const PdDataTraitReferences_t ofAnotherRecord{PdGetCoreDefaults().Member<DtDuplex>()};
  PdPpdPairs_t pairs;
  PdConvertToPpdCode(record_, pairs, &ofAnotherRecord);
  EXPECT_THAT(pairs, IsEmpty());
}

TEST_F(PpdConversion, ANumberGivesTheNearestChoice) {
  record_.Member<DtNumLines>().Set(9);
  EXPECT_THAT((PairsOf<DtNumLines, DtJobCharSize>()),
              ElementsAre(Pair("ZRCbJobInfoLines", "5"), Pair("ZRCbJobCharSize", "7")));
}

TEST_F(PpdConversion, TheSingleStapleFollowsTheBindingSide) {
  Set(PdStaple_e::k1Staple);
  Set(PdBinding_e::kTop);
  EXPECT_THAT(PairsOf<DtStaple>(), ElementsAre(Pair("ZRStaple", "1Staple(Left)")));
  Set(PdBinding_e::kRight);
  EXPECT_THAT(PairsOf<DtBinding>(), Contains(Pair("ZRStaple", "1Staple(Right)")));
  Set(PdStaple_e::k1StapleLeft);
  EXPECT_THAT(PairsOf<DtStaple>(), ElementsAre(Pair("ZRStaple", "1Staple(Left)")));
  EXPECT_EQ(PairsOf<DtBinding>().size(), 1);
}

TEST_F(PpdConversion, TwoFinisherModesShareAKeyword) {
  const auto mode = [](auto choice) {
    return ElementsAre(Pair("ZRThirdPartyFinisherMode", choice));
  };
  EXPECT_THAT(PairsOf<DtThirdPartyFinisherMode>(), mode("None"));
  Set(PdThirdPartyFinisherMiddleMode_e::kTrue);
  EXPECT_THAT(PairsOf<DtThirdPartyFinisherMode>(), mode("Middle"));
  Set(PdThirdPartyFinisherMode_e::kTrue);
  EXPECT_THAT(PairsOf<DtThirdPartyFinisherMiddleMode>(), mode("Terminal"));
}

TEST_F(PpdConversion, EitherOffsetGivesTheOffsetAndOneSwitchGivesBothNames) {
  EXPECT_THAT(PairsOf<DtOffsetPages>(), ElementsAre(Pair("ZROffset", "False")));
  Set(PdOffsetCopies_e::kTrue);
  EXPECT_THAT(PairsOf<DtOffsetPages>(), ElementsAre(Pair("ZROffset", "True")));
  Set(PdOffsetCopies_e::kFalse);
  Set(PdOffsetPages_e::kTrue);
  Set(PdPIPrinterAndDeviceName_e::kTrue);
  EXPECT_THAT((PairsOf<DtOffsetCopies, DtPIPrinterAndDeviceName>()),
              ElementsAre(Pair("ZRCbSwPrinterName", "True"), Pair("ZRCbSwModelName", "True"),
                          Pair("ZROffset", "True")));
}

TEST_F(PpdConversion, TheKnownOptionsAreThoseOfAWholeRecordAfterPageSizeAndInputSlot) {
  std::vector<PdPpdOption> known(1);
  PdGetAllKnownPpdOptions(known);
  ASSERT_EQ(known.size(), 89);
  EXPECT_EQ(known[0].keyword, "PageSize");
  EXPECT_EQ(known[1].keyword, "InputSlot");
  EXPECT_EQ(known[1].pairs.size(), gc_dfInputSlot.OptionCount() - 1);  // Auto is no PPD choice

  PdPpdPairs_t pairs;
  PdConvertToPpdCode(record_, pairs);
  ASSERT_EQ(pairs.size(), known.size() - 2);
  for (std::size_t i = 0; i < pairs.size(); ++i)
    EXPECT_THAT(known[i + 2].pairs, Contains(pairs[i]));
}

}  // namespace
