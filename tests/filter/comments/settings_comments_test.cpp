#include "filter/comments/settings_comments.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/defaults/defaults.h"
#include "core/record/version.h"
#include "filter/comments/record_description.h"
#include "filter/pjl/sha256.h"
#include "tests/support/core/printed_job.h"
#include "utility/mv_encoding.h"

namespace {

using namespace std::string_literals;
using testing::EndsWith, testing::HasSubstr, testing::StartsWith;

TEST(FormatDscComment, ContinuesEveryFullLine) {
  const std::string first(155, 'a'), second(156, 'b');
  EXPECT_EQ(FormatDscComment("", "value"), "");
  EXPECT_EQ(FormatDscComment("K", ""), "%%K: \r\n");
  EXPECT_EQ(FormatDscComment("K", first), "%%K: " + first + "\r\n%%+ \r\n");
  EXPECT_EQ(FormatDscComment("K", first + second + "c"),
            "%%K: " + first + "\r\n%%+ " + second + "\r\n%%+ c\r\n");
}

TEST(JobSettingsComments, CarryTheRecordUnchanged) {
  PdCoreData record = PdGetCoreDefaults();
  record.Member<DtWaitModePassword>().Set("secret");
  const std::string comments = PdGetJobSettingsComments(record);
  EXPECT_THAT(comments, StartsWith("%%MAROV-JobSettings: "));
  EXPECT_EQ(comments.size(), 75'913u);
  EXPECT_EQ(std::ranges::count(comments, '\n'), 470);
  EXPECT_TRUE(std::ranges::equal(RecordIn(comments).Bytes(), record.Bytes()));
}

TEST(JobSettingsComments, DescribeEverySetting) {
  const std::string text =
      DecodeComment(PdGetJobSettingsComments(PdCoreData()), "MAROV-JobSettingsDescription");
  EXPECT_EQ(text.size(), 27'257u + 1);
  EXPECT_EQ(std::ranges::count(text, ' '), 506);
  EXPECT_THAT(text, StartsWith("1 " + MvHexEncode(PdGetCoreDataVersion()) +
                               " 27526 pagesize:1:1:9:0:S:a3:a4:"));
  EXPECT_THAT(text, EndsWith(" coredataloadedfrompdui:1:1:27525:0:S:false:true \0"s));
  for (const std::string word :
       {"custompagesizewidth:4:1:10:0:R:10000", "pagesizename:1:128:19:1:A",
        "orientation:1:1:147:0:S:port:land", "mainpaperprofileindex:2:1:149:0:S:none",
        "mainpaperprofilefeeddir:1:1:151:0:S", "gutter:4:1:190:1:R:10000", "zoom:2:1:353:0:R:1",
        "tonecurveimage:1:125:22528:1:A", "relayserversettings:1:884:26624:0:A"})
    EXPECT_THAT(text, HasSubstr(' ' + word + ' '));
  EXPECT_EQ(GetOptionNameList(DtOrientation::sc_definition), ":port:land");
}

// If this fails, printers read stored records by a different layout; the record version (pinned
// with the record) must then have changed too.
TEST(JobSettingsComments, DescribeTheLayoutThatPrintersKnow) {
  const std::string text =
      DecodeComment(PdGetJobSettingsComments(PdCoreData()), "MAROV-JobSettingsDescription");
  std::array<std::uint8_t, gc_sha256DigestSize> digest;
  Sha256Digest({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, digest);
  EXPECT_EQ(MvHexEncode(digest),
            "1BAC1FAB0CAA0A06212723271145AF1C9FC1D69E5991A52E088F44578C2F8D97");
}

}  // namespace
