#include "filter/pjl/pjl_header.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/defaults/defaults.h"
#include "core/record/list_codecs.h"
#include "filter/pjl/password_cipher.h"

namespace {

using Lines_t = std::vector<std::string>;

// Each line without "@PJL SET " and its end.
Lines_t LinesOf(const PdCoreData& record, PjlOutputKind_e kind = PjlOutputKind_e::kPostScript) {
  const std::string header = PdConvertToPjlHeader(record, kind);
  const std::string_view opening = "\x1b%-12345X@PJL\r\n", set = "@PJL SET ";
  EXPECT_TRUE(header.starts_with(opening));
  std::string_view rest = std::string_view(header).substr(opening.size());
  Lines_t lines;
  while (rest.starts_with(set)) {
    const std::size_t end = rest.find("\r\n");
    lines.emplace_back(rest.substr(set.size(), end - set.size()));
    rest = rest.substr(end + 2);
  }
  EXPECT_EQ(rest, "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n");
  return lines;
}

// The lines that only the first has, each after the mark and followed by a space.
std::string OnlyIn(const Lines_t& lines, const Lines_t& others, const std::string& mark) {
  std::string text;
  for (const std::string& line : lines)
    if (std::find(others.begin(), others.end(), line) == others.end()) text += mark + line + ' ';
  return text;
}

std::string Encrypted(std::string_view password) { return '"' + QVEncrypt(password) + '"'; }

class PjlHeader : public testing::Test {
 protected:
  template <class Dt>
  void Set(auto value) {
    record_.Member<Dt>().Set(value);
  }

  template <class... Choice>
  void Choose(Choice... choices) {
    (Set<PdSettingOf<Choice>>(choices), ...);
  }

  // Since the last call: "-KEY" for each key that is no longer sent, then the new lines.
  std::string Changes() {
    const Lines_t before = std::exchange(lines_, LinesOf(record_));
    const std::string text =
        OnlyIn(KeysOf(before), KeysOf(lines_), "-") + OnlyIn(lines_, before, "");
    return text.substr(0, text.size() - 1);
  }

  static Lines_t KeysOf(Lines_t lines) {
    for (std::string& line : lines) line.resize(line.find('='));
    return lines;
  }

  PdCoreData record_ = PdGetCoreDefaults();
  Lines_t lines_ = LinesOf(record_);
};

TEST_F(PjlHeader, SendsTheDefaultsInRecordOrder) {
  EXPECT_EQ(OnlyIn(lines_, {}, ""),
            "ORIENTATION=PORTRAIT MEDIASOURCE=AUTO LAYOUT=NORMAL DUPLEX=OFF BINDING=LEFT "
            "COMPOSITIONTYPE=NORMAL IMAGESHIFTINSIDEMODE=SINGLEPAGE MIXEDORIGINALMODE=OFF "
            "LARGESIZEOUTPUTMODE=OFF LARGESIZEOUTPUTORDER=RIGHTDOWN OUTPUTPAPER=AUTO "
            "FITTOPAPER=OFF SCALE=100 FULLBLEED=OFF POSTCARDFULLBLEED=OFF ROTATE180=OFF "
            "BOOKLETBLANKPAGEINSERTION=OFF OUTBIN=DEFAULT FINISH=NONE PUNCH=OFF RINGBINDMODE=OFF "
            "RINGBINDFRONTFACE=OUT RINGBINDBACKFACE=IN FEEDDIRECTION=AUTO OUTPUTMODE=FACEDOWN "
            "NTO1=OFF JOBOFFSET=OFF PILEMODE=OFF EXTFINISHERMODE=OFF EXTFINISHERMIDDLEMODE=OFF "
            "FOLDING=OFF TRIM=OFF SQUAREFOLD=OFF SQUAREFOLDSTRENGTH=NORMAL MEDIATYPE=NOSET "
            "MEDIAWEIGHT=NOSET MEDIACOLOR=NOSET MEDIAPREPUNCHED=OFF MEDIAWEIGHTUNIT=GM2 "
            "MEDIACOLORNAME=\"\" PERFECTBINDMODE=OFF PERFECTBINDTRIM=ON PERFECTBINDSPINE=100 "
            "PERFECTBINDDUPLEX=OFF PERFECTBINDTRAY=TRAY1 PERFECTBINDCREASE=OFF TABPAPEROUT=OFF "
            "QVCOLORSELECT=AUTOCOLOR TWOCLRMAPPINGCOLOR1=OFF TWOCLRMAPPINGCOLOR2=OFF "
            "TWOCLRMAPPINGCOLOR3=OFF TWOCLRMAPPINGCOLOR4=OFF CMYKSEPARATION=OFF "
            "TONECURVE2=\"_DEFAULT\" TONECURVE1=\"_DEFAULT\" PUREBLACKMODE=3 NEUGRAYRGB=DEFAULT "
            "NEUGRAYCMYK=DEFAULT BLACKOVERPRINTMODE=DEFAULT COMPOSITEOVERPRINT=3 "
            "SPOTCOLORMODE2=DEFAULT REPLACECOLORMODE2=DEFAULT USERGBEMBEDDEDPROFILE=DEFAULT "
            "USECMYKEMBEDDEDPROFILE=DEFAULT RGBSIMULATION=DEFAULT COLORVALIDATION=OFF "
            "ZOMUREALTIMEADJ=OFF ZOMUCOLORPATCHPOSITION=0 RESOLUTION=1200 SCREEN2=DOT1 "
            "SCREEN1=SAMEASIMAGE OUTLINEPROCESSINGAREA=TEXTGRAPHICS THINNING=LEVEL1 SMOOTHING=OFF "
            "OUTLINEENHANCE=ON AUTOTRAPPING=OFF PREVENTINGBLUR=OFF SLIMLINEEMPHASIS=OFF "
            "USECIECOLOR=OFF TONERSAVE=OFF PRINTPOSITION=MIDDLE TOMBOPOSITION=OFF "
            "TOMBOMODE=PERPAGE TOMBODUPLEX=OFF TOMBOTYPE=TYPE1 TOMBOSIZE=30 TOMBOHORIZSHIFT=0 "
            "TOMBOVERTSHIFT=0 PAGESTAMP=NONE NUMBERING=NONE ");
}

TEST_F(PjlHeader, SendsEachKindOfJobOnlyItsOwnKeys) {
  Choose(PdNUpCount_e::k2, PdEncryptPdf_e::kTrue, PdFormRepeatMode_e::kOn);
  Set<DtPdfPassword>("open");
  const Lines_t postScript = LinesOf(record_), other = LinesOf(record_, PjlOutputKind_e::kOther);
  EXPECT_EQ(OnlyIn(postScript, other, ""), "INFONIN1=N2 MAROVOVERLAYPAGEREPEAT=1 ");
  EXPECT_THAT(other, testing::IsSupersetOf(
                         Lines_t{"USEPDFXOUTPUTINTENT=DEFAULT", "PDFPASSWD=" + Encrypted("open")}));
  EXPECT_THAT(LinesOf(record_, PjlOutputKind_e{0}), testing::IsEmpty());
}

TEST_F(PjlHeader, SendsNoLineForAChoiceWithoutACode) {
  Choose(PdStaple_e::k1Staple, PdPunch_e{200}, PdSlit_e{1}, PdJobForm_e{7});
  EXPECT_EQ(Changes(), "-FINISH -PUNCH");
}

TEST_F(PjlHeader, SendsNumbersOnlyUnderTheirConditions) {
  Set<DtBookletSplittingPages>(8);
  Set<DtDivideOutputPages>(50);
  Set<DtHorizontalOverlap>(120'000);
  Set<DtVerticalOverlap>(30'000);
  Set<DtCustomTargetPaperSizeWidth>(2'000'000);
  Set<DtCustomTargetPaperSizeHeight>(3'000'000);
  Choose(PdPosterPrint_e::kPartial);
  EXPECT_EQ(Changes(), "LARGESIZEOUTPUTMODE=UPPERLEFT");

  Choose(PdDivideOutput_e::kTrue, PdPosterPrint_e::kDivided);
  EXPECT_EQ(Changes(), "LARGESIZEOUTPUTMODE=DIVIDE OVERLAPWIDTH=120 OVERLAPHEIGHT=30 PAGELOOP=50");
  Choose(PdBookletSplitting_e::kTrue, PdPosterPrint_e::kCentralDivided);
  EXPECT_EQ(Changes(), "PAGELOOP=8 LARGESIZEOUTPUTMODE=CENTERDIVIDE");
  EXPECT_THAT(lines_, testing::Not(testing::Contains("PAGELOOP=50")));
  Choose(PdTargetPaperSize_e::kCustom, PdScaleToFit_e::kTrue);
  EXPECT_EQ(
      Changes(),
      "-OUTPUTPAPER -SCALE OUTPUTPAPERSIZEWIDTH=2000 OUTPUTPAPERSIZEHEIGHT=3000 FITTOPAPER=ON");
}

TEST_F(PjlHeader, OffsetsTheJobForEitherOffset) {
  Choose(PdOffsetCopies_e::kTrue);
  EXPECT_EQ(Changes(), "JOBOFFSET=ON");
  Choose(PdOffsetCopies_e::kFalse, PdOffsetPages_e::kTrue);
  EXPECT_EQ(Changes(), "");
}

TEST_F(PjlHeader, DescribesTheMediaInUse) {
  Choose(PdMediaTypeTray2_e::kFine, PdMediaWeightTray2_e::kNotSet, PdMediaColorTray2_e::kCustom,
         PdMediaPrepunchedTray2_e::kTrue, PdWeightUnitTray2_e{5});
  Set<DtCustomMediaColorNameTray2>("Teal");
  Set<DtCustomMediaColorNameAuto>("Unused");
  EXPECT_EQ(Changes(), "");

  Choose(PdInputSlot_e::kTray2);
  Set<DtCustomMediaColorNamePBTray>("12");
  EXPECT_EQ(
      Changes(),
      "-MEDIAWEIGHT MEDIASOURCE=TRAY2 MEDIATYPE=BOND MEDIACOLOR=USERDEFINE MEDIACOLORNAME=\"Teal\" "
      "MEDIAPREPUNCHED=ON MEDIAWEIGHTUNIT=LBBOND MEDIACOLORNAME=\"12\"");

  Choose(PdMainPaperProfileIndex_e{4}, PdMainPaperProfileMediaType_e{8},
         PdMainPaperProfileMediaWeight_e{99}, PdMainPaperProfileMediaColor_e{2},
         PdMainPaperProfileMediaPrepunched_e{1});
  EXPECT_EQ(Changes(), "-MEDIAWEIGHTUNIT MEDIATYPE=ENVELOPE MEDIACOLOR=BLUE");
}

TEST_F(PjlHeader, SendsColourSettingsOnceThePrinterNoLongerDecidesThem) {
  Choose(PdPureBlack_e{5}, PdGrayReplacementRgb_e::kAll, PdBlackOverprint_e::kTrue);
  Set<DtToneCurveImage>("Warm");
  Set<DtToneCurveTextGraphics>("");
  EXPECT_EQ(Changes(), "");
  Choose(PdUseColorConfigurationSettings_e::kFalse);
  EXPECT_EQ(
      Changes(),
      "TONECURVE2=\"Warm\" TONECURVE1=\"\" PUREBLACKMODE=0 NEUGRAYRGB=ALL NEUGRAYCMYK=OFF "
      "BLACKOVERPRINTMODE=TYPE1 COMPOSITEOVERPRINT=0 SPOTCOLORMODE2=ON USERGBEMBEDDEDPROFILE=OFF "
      "USECMYKEMBEDDEDPROFILE=OFF RGBSIMULATION=OFF");
}

TEST_F(PjlHeader, NamesColoursTablesAndScreensOnlyWhenTheyAreInUse) {
  Set<DtCyanMappingColor>("Sky");
  Set<DtMagentaMappingColor>("Rose");
  Set<DtSpotColorTable>("");
  Set<DtAlternativeColorTable>("OFF");
  Choose(PdMagentaMapping_e::kTrue, PdBlackMapping_e::kTrue);
  EXPECT_EQ(Changes(),
            "TWOCLRMAPPINGCOLOR2=MAGENTA TWOCLRMAPPINGCOLOR4=BLACK TWOCLRMAPPINGSPOT2=\"Rose\" "
            "REPLACECOLORMODE2=OFF");

  Set<DtSpotColorTable>("House");
  Set<DtAlternativeColorTable>("Brand");
  EXPECT_EQ(
      Changes(),
      "PRIORITYSPOTCOLORTABLENAME=\"House\" REPLACECOLORMODE2=ON REPLACECOLORTABLE=\"Brand\"");

  Choose(PdScreeningMode_e::kCustom);
  EXPECT_THAT(Changes(), testing::MatchesRegex("(QVCUSTOMSCREEN[^ ]+ ?){12}"));
}

TEST_F(PjlHeader, SendsTheFormsUnlessTheyNeedMoreLinesThanThePrinterTakes) {
  const auto setForms = [&](std::uint16_t pageCount) {
    PdFormList_t forms(1);
    forms.front().value = 3;
    for (std::uint16_t i = 0; i < pageCount; ++i) {
      const auto page = static_cast<std::uint16_t>(10'000 + 2 * i);
      forms.front().ranges.push_back({page, page});
    }
    std::array<std::uint8_t, DtPageSpecificForms::sc_size> block{};
    ASSERT_TRUE(PdEncodeFromList(forms, block));
    Set<DtPageSpecificForms>(block.data());
  };
  setForms(60);
  EXPECT_THAT(Changes(), testing::MatchesRegex("(MAROVOVERLAYPAGE=\"3:1:[0-9,]+\" ?){2}"));
  setForms(200);
  EXPECT_EQ(Changes(), "-MAROVOVERLAYPAGE -MAROVOVERLAYPAGE");
}

TEST_F(PjlHeader, SendsPasswordsEncryptedAndOnlyWhenTheyAreNeeded) {
  Set<DtAccountTrackDepartmentName>("Sales");
  Set<DtAccountTrackPassword>("one");
  Set<DtOutputMethodFolderNamePassword>("");
  Set<DtWaitModePassword>("two");
  Set<DtUserAuthenticationPassword>("three");
  Choose(PdUserAuthentication_e::kRelayServer, PdUserAuthenticationPublic_e::kTrue,
         PdEncryptPdf_e::kTrue);
  EXPECT_EQ(Changes(), "");

  Choose(PdAccountTrack_e::kTrue, PdOutputMethod_e::kHoldPrint,
         PdUserAuthenticationPublic_e::kFalse);
  EXPECT_EQ(Changes(), "QVSECTIONNAME=\"Sales\" QVSECTIONKEY2=" + Encrypted("one") +
                           " BOXFOLDERPASSWORD=" + Encrypted("") +
                           " QVUSERKEY2=" + Encrypted("three"));
  Choose(PdOutputMethod_e::kSaveInUB);
  EXPECT_EQ(Changes(), "");
  Choose(PdOutputMethod_e::kSecure);
  EXPECT_EQ(Changes(), "-BOXFOLDERPASSWORD HOLDKEY2=" + Encrypted("two"));
  Choose(PdOutputMethod_e::kForm);
  EXPECT_EQ(Changes(), "-HOLDKEY2");
}

TEST_F(PjlHeader, LetsNoTextWriteACommand) {
  Set<DtPIComment>("x\"\r\n@PJL SET DUPLEX=ON");
  EXPECT_EQ(Changes(), "JOBCOMMENT=\"x'  @PJL SET DUPLEX=ON\"");
}

}  // namespace
