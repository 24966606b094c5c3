#include "filter/dsc_stream.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

const std::string sc_comments = "<comments>\n";
const std::string sc_duplex = "%%BeginFeature: *Duplex True\nboth\n%%EndFeature\n";
const std::string sc_punch = "%%BeginFeature: *Punch None\n%%EndFeature\n";

DscStream MakeStream() {
  return {sc_comments, {{"Duplex", "True", "both"}, {"Punch", "None", ""}}};
}

std::string Rewrite(std::string_view job, std::size_t pieceSize) {
  DscStream stream = MakeStream();
  std::string output;
  for (std::size_t at = 0; at < job.size(); at += pieceSize)
    output += stream.Feed(job.substr(at, pieceSize));
  return output += stream.Finish();
}

void ExpectRewritten(const std::string& job, const std::string& expected) {
  for (const std::size_t pieceSize : {1, 2, 3, 7, 256, 1 << 30})
    ASSERT_EQ(Rewrite(job, pieceSize), expected) << "in pieces of " << pieceSize;
}

// The part must pass unchanged, and the job's own comments must still be found after it.
void ExpectPassedOver(const std::string& part) {
  ExpectRewritten(part + "%%EndComments\n%%EndSetup\n",
                  part + sc_comments + "%%EndComments\n" + sc_duplex + sc_punch + "%%EndSetup\n");
}

TEST(DscStream, InsertsAndReplacesWithEveryKindOfLineEnd) {
  for (const std::string end : {"\n", "\r", "\r\n"}) {
    const std::string stale =
        "%%BeginFeature: *Duplex False" + end + "one" + end + "%%EndFeature" + end;
    const std::string other = "%%BeginFeature: *DuplexUnit Yes" + end + "%%EndFeature" + end;
    const std::string start = "%%EndComments" + end + stale + "%%BeginSetup" + end + other;
    const std::string rest = "%%EndSetup" + end + "%%EndComments" + end + stale + "%%EndSetup";
    ExpectRewritten(
        "%!PS" + end + start + stale + end + stale + rest,
        "%!PS" + end + sc_comments + start + sc_duplex + end + sc_duplex + sc_punch + rest);
  }
}

TEST(DscStream, EndsASetUpSectionWithoutItsEndWhereThePagesOrTheTrailerBegin) {
  for (const std::string end : {"\n", "\r\n"}) {
    const std::string stale = "%%BeginFeature: *Duplex False" + end + "%%EndFeature" + end;
    const std::string start = "%%EndComments" + end + "%%BeginSetup" + end;
    for (const std::string next : {"%%Page: 1 1", "%%Trailer"}) {
      const std::string rest = next + end + stale + "%%EndSetup" + end + "%%EOF" + end;
      ExpectRewritten(start + stale + "setup" + end + rest,
                      sc_comments + start + sc_duplex + "setup" + end + sc_punch + rest);
    }
  }
}

TEST(DscStream, ActsOnALastLineWithoutAnEnd) {
  ExpectRewritten("%%EndComment", sc_comments + "%%EndComment");
  ExpectRewritten("%%BeginSetup\n%%BeginFeature:*Punch 2holes\n%%EndFeature",
                  "%%BeginSetup\n" + sc_punch);
}

TEST(DscStream, PassesWhatOnlyLooksLikeAComment) {
  for (const std::string& part : {
           " %%EndComments\nx%%EndSetup\n%EndComments\n%\n%%\n\n"s,
           "\0%%EndComments\n\xff\0\r\r\n"s,
           "%%EndSetupOfMine\n%%BeginDocumentSetup:\n%%EndDocument\n"s,
           std::string(255, '%') + "%%EndComments\n",
           std::string(10000, 'x') + "%%EndComments\n",
       })
    ExpectPassedOver(part);
}

TEST(DscStream, IgnoresTheCommentsOfNestedSections) {
  const std::string inner = "%%EndComments\n%%BeginSetup\n%%EndSetup\n%%Page: 1 1\n";
  for (const std::string name : {"Feature", "Document", "Resource", "ProcSet", "File", "Font",
                                 "Binary", "Data", "CustomColor", "Object"})
    ExpectPassedOver("%%Begin" + name + ": x\n" + inner + "%%End" + name + "\n");

  std::string deep;
  for (int i = 0; i < 300; ++i) deep += "%%BeginDocument: x\n";
  for (int i = 0; i < 300; ++i) deep += inner + "%%EndDocument\n";
  ExpectPassedOver(deep);

  ExpectPassedOver("%%BeginDocument: x\n%%EndFont\n" + inner +
                   "%%BeginFont: y\n%%EndDocument: x\n");
  ExpectPassedOver(
      "%%BeginSetup\n%%BeginFile: x\n%%BeginFeature: *Duplex False\n%%EndFeature\n%%EndFile\n");
}

TEST(DscStream, SkipsCountedData) {
  const std::string data = "%%EndBinary\n%%EndData\r%%EndDocument\r\n%%EndComments\n";
  const std::string size = std::to_string(data.size());
  for (const std::string& part : {
           "%%BeginBinary: " + size + "\n" + data + "%%EndBinary\n",
           "%%BeginData:" + size + " Binary Bytes\r\n" + data + "\r\n%%EndData\r\n",
           "%%BeginData: 4 ASCII Lines\r" + data + "%%EndData\r",
           "%%BeginDocument: x\n%%BeginData: " + size + "\n" + data + "%%EndData\n%%EndDocument\n",
           "%%BeginBinary: 3\nabc%%EndBinary\n"s,
           "%%BeginBinary: -1\n%%EndBinary\n%%BeginData: 99999999999999999999\n%%EndData\n"s,
       })
    ExpectPassedOver(part);
}

TEST(DscStream, LosesNothingToABlockThatDoesNotEndInTime) {
  const std::string start = "%%BeginSetup\n%%BeginFeature: *Duplex False\n";
  ExpectRewritten(start + "%%EndSetup\nshowpage", start + "%%EndSetup\nshowpage");

  const std::string huge = start + std::string(2 << 20, 'x') + "\n%%EndFeature\n";
  EXPECT_TRUE(Rewrite(huge + "%%EndSetup\n", 4096) == huge + sc_duplex + sc_punch + "%%EndSetup\n");
}

TEST(DscStream, IsDoneOnceNothingIsLeftToInsert) {
  for (const char* rest : {"%%EndSetup\n", "%%Page: 1 1\n"}) {
    DscStream stream = MakeStream();
    stream.Feed("%%EndComments\n");
    EXPECT_FALSE(stream.IsDone());
    EXPECT_TRUE(stream.Feed(rest).ends_with(rest));
    EXPECT_TRUE(stream.IsDone());
  }
}

}  // namespace
