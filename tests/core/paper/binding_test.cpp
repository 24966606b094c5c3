#include "core/paper/binding.h"

#include <gtest/gtest.h>

namespace {

using enum PdBinding_e;

TEST(Binding, DefaultsToTheEdgeThatMeetsTheFinisher) {
  const struct {
    PdTargetPaperSize_e paper;
    PdLayout_e layout;
    PdNUpCount_e nUpCount;
    bool topForPortrait;
  } cases[] = {
      {PdTargetPaperSize_e::kA4, PdLayout_e::kNone, PdNUpCount_e::k1, false},
      {PdTargetPaperSize_e::k9x11, PdLayout_e::kNone, PdNUpCount_e::k1, false},
      {PdTargetPaperSize_e::kA3, PdLayout_e::kNone, PdNUpCount_e::k1, true},
      {PdTargetPaperSize_e::kA4, PdLayout_e::k2in1, PdNUpCount_e::k1, false},
      {PdTargetPaperSize_e::k9x11, PdLayout_e::k2in1, PdNUpCount_e::k1, true},
      {PdTargetPaperSize_e::kA3, PdLayout_e::k2in1, PdNUpCount_e::k4, false},
      {PdTargetPaperSize_e::kA3, PdLayout_e::kBooklet, PdNUpCount_e::k2, true},
  };
  for (const auto& test : cases) {
    PdCoreData record;
    record.Member<DtTargetPaperSize>().Set(test.paper);
    record.Member<DtLayout>().Set(test.layout);
    record.Member<DtNUpCount>().Set(test.nUpCount);
    for (const auto orientation : {PdOrientation_e::kPort, PdOrientation_e::kLand}) {
      record.Member<DtOrientation>().Set(orientation);
      const bool top = test.topForPortrait == (orientation == PdOrientation_e::kPort);
      record.Member<DtBinding>().Set(kRight);
      EXPECT_EQ(PdGetBindingDefault(record), top ? kTop : kRight) << &test - cases;
      record.Member<DtBinding>().Set(kTop);
      EXPECT_EQ(PdGetBindingDefault(record), top ? kTop : kLeft) << &test - cases;
    }
    record.Member<DtOrientation>().Set(PdOrientation_e::kNotSet);
    EXPECT_EQ(PdGetBindingDefault(record), kNotSet);
  }
}

TEST(Binding, LeavesTheTopForTheSideOfTheStapleThenOfThePageOrder) {
  const auto fromTop = [](PdStaple_e staple, PdNUpCount_e nUpCount, PdLayout_e layout) {
    return PdGetBestOtherBindingSide(kTop, staple, nUpCount, layout);
  };
  EXPECT_EQ(fromTop(PdStaple_e::kNone, PdNUpCount_e::k9, PdLayout_e::kNone), kLeft);
  EXPECT_EQ(fromTop(PdStaple_e::kNone, PdNUpCount_e::k9Reverse, PdLayout_e::kNone), kRight);
  EXPECT_EQ(fromTop(PdStaple_e::kNone, PdNUpCount_e::k9Reverse, PdLayout_e::kBooklet), kLeft);
  EXPECT_EQ(fromTop(PdStaple_e::k1StapleLeft, PdNUpCount_e::k9Reverse, PdLayout_e::kNone), kLeft);
  EXPECT_EQ(fromTop(PdStaple_e::k1StapleRight, PdNUpCount_e::k1, PdLayout_e::kBooklet), kRight);
}

}  // namespace
