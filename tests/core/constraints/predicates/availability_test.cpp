#include "core/constraints/predicates/availability.h"

#include <gtest/gtest.h>

#include "core/constraints/predicates/printer_data.h"
#include "tests/support/core/choices.h"

namespace {

TEST(Availability, LayoutFinishingAndPaperDecideOnPerPageSettingsAndTabs) {
  const auto answers = [](auto... values) {
    const PdCoreData record = DefaultsWith(values...);
    std::string text = PdArePerPageSettingsGenerallyAllowed(record) ? "pages" : "none";
    if (PdAreTabsGenerallyAllowed(record)) text += ", tabs";
    if (PdAllowOnlyInsertBlankBefore1stPage(record)) text += ", blank first";
    return text;
  };
  EXPECT_EQ(answers(PdFold_e::kZFold, PdPunch_e::kGBCStreampunch), "pages, tabs");
  EXPECT_EQ(answers(PdLayout_e::kAdhBinding), "none");
  EXPECT_EQ(answers(PdCollate_e::kGroup), "none");
  EXPECT_EQ(answers(PdLayout_e::kBooklet), "pages, blank first");
  EXPECT_EQ(answers(PdLayout_e::k4in1Vertical), "pages, blank first");
  EXPECT_EQ(answers(PdLayout_e::k2Repeat), "pages");
  EXPECT_EQ(answers(PdNUpCount_e::k2), "pages");
  EXPECT_EQ(answers(PdFold_e::kCenterFold), "pages");
  EXPECT_EQ(answers(PdPerfectBindMode_e::kBlank), "pages");
  EXPECT_EQ(answers(PdCrease_e::k1Piece), "pages");
  EXPECT_EQ(answers(PdSlit_e::kFirstOnly), "pages");
  EXPECT_EQ(answers(PdPunch_e::kGBCDoubleStreampunch), "pages");
  const auto envelope = static_cast<PdMainPaperProfileMediaType_e>(PdMediaTypeAuto_e::kEnvelope);
  EXPECT_EQ(answers(PdMainPaperProfileIndex_e{3}, envelope), "pages");
}

TEST(Availability, TheFirstColourConfigurationIsKnownByItsOwnIndex) {
  using enum PdColorProfileData::Kind_e;
  EXPECT_EQ(
      PdGetFirstColorConfigurationIndex({{kProfile, 4}, {kConfiguration, 9}, {kConfiguration, 2}}),
      9);
  EXPECT_EQ(PdGetFirstColorConfigurationIndex({{kProfile, 4}}), -1);
}

}  // namespace
