#include "tests/core/constraints/rule_case.h"

namespace {

constexpr ChaDePrinterData sc_pdfMode{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize};

TEST(MarkRules, ImageShift) {
  ExpectRuleCases({
      {.name = "A shift of its own for the back needs a back",
       .set = {PdImageShiftType_e::kSeparateFrontBack},
       .then = {PdDuplex_e::kTrue}},
      {.name = "An equal shift needs nothing",
       .given = {Value<DtHorizontalShiftBack>(30)},
       .set = {PdImageShiftType_e::kAllEqual}},
      {.name = "No shift clears the distances, even locked ones",
       .given = {Value<DtHorizontalShift>(10), Value<DtVerticalShiftBack>(-40)},
       .locked = {Value<DtVerticalShift>(-20), Value<DtHorizontalShiftBack>(30)},
       .set = {PdImageShiftType_e::kOff},
       .then = {Value<DtHorizontalShift>(0), Value<DtVerticalShift>(0),
                Value<DtHorizontalShiftBack>(0), Value<DtVerticalShiftBack>(0)}},
  });
}

TEST(MarkRules, CutMarks) {
  ExpectRuleCases({
      {.name = "Marks on the front only need a back",
       .set = {PdCutMarkDuplex_e::kOnlyFront},
       .then = {PdDuplex_e::kTrue}},
      {.name = "Marks around each page end N-up",
       .given = {PdNUpCount_e::k16Reverse},
       .set = {PdCutMarkScope_e::kPerPage},
       .then = {PdNUpCount_e::k1}},
      {.name = "Marks around the sheet do not",
       .given = {PdNUpCount_e::k4},
       .set = {PdCutMarkScope_e::kPerSheet}},
      {.name = "Marks end set numbers and trim lines",
       .given = {PdSetNumberingMode_e::kStampFor1stPage, PdTrimLine_e::kBrokenLine,
                 PdPosterPrint_e::kDivided},
       .set = {PdCutMarks_e::kCornerCenter},
       .then = {PdSetNumberingMode_e::kOff, PdTrimLine_e::kOff}},
      {.name = "And posters of a PDF",
       .printer = sc_pdfMode,
       .given = {PdPosterPrint_e::kDivided},
       .set = {PdCutMarks_e::kCorner},
       .then = {PdPosterPrint_e::kOff}},
  });
}

TEST(MarkRules, TrimLines) {
  using enum PdTrimLine_e;
  constexpr auto trimBox = PdTrimUsePdfTrimBox_e::kTrue;
  ExpectRuleCases({
      {.name = "Lines need an unmarked page of its true size, even if the zoom is locked",
       .given = {PdCutMarks_e::kCorner, PdNUpCount_e::k4, PdScaleToFit_e::kTrue,
                 PdSetNumberingMode_e::kStampForAllPages},
       .locked = {Value<DtZoom>(150)},
       .set = {kBrokenLine},
       .then = {PdCutMarks_e::kOff, PdNUpCount_e::k1, PdScaleToFit_e::kFalse,
                PdSetNumberingMode_e::kOff, Value<DtZoom>(100)}},
      {.name = "A PDF's trim box brings lines",
       .printer = sc_pdfMode,
       .set = {trimBox},
       .then = {kSolidLine}},
      {.name = "But keeps their style",
       .printer = sc_pdfMode,
       .given = {kBrokenLine},
       .set = {trimBox}},
      {.name = "And goes with them",
       .printer = sc_pdfMode,
       .given = {kSolidLine, trimBox},
       .set = {kOff},
       .then = {PdTrimUsePdfTrimBox_e::kFalse}},
      {.name = "Other documents have no trim box",
       .given = {Value<DtZoom>(150)},
       .set = {kOff, trimBox}},
      {.name = "And leave it alone", .given = {kSolidLine, trimBox}, .set = {kOff}},
      {.name = "A colour ends grayscale",
       .given = {PdColorMode_e::kGrayScale},
       .set = {PdTrimLineColor_e::kCyan},
       .then = {PdColorMode_e::kAuto}},
      {.name = "Black does not",
       .given = {PdColorMode_e::kGrayScale},
       .set = {PdTrimLineColor_e::kBlack}},
  });
}

}  // namespace
