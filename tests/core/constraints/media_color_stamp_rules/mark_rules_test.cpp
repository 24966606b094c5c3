#include "tests/core/constraints/rule_case.h"

namespace {

constexpr ChaDePrinterData sc_pdfMode{.constraintsMode = PdConstraintsMode_e::kPdfAnyPageSize};

TEST(MarkRules, ImageShift) {
  ExpectRuleCases({
      {.name = "a shift of its own for the back needs a back",
       .set = {PdImageShiftType_e::kSeparateFrontBack},
       .then = {PdDuplex_e::kTrue}},
      {.name = "an equal shift needs nothing",
       .given = {Value<DtHorizontalShiftBack>(30)},
       .set = {PdImageShiftType_e::kAllEqual}},
      {.name = "no shift clears the distances, even locked ones",
       .given = {Value<DtHorizontalShift>(10), Value<DtVerticalShiftBack>(-40)},
       .locked = {Value<DtVerticalShift>(-20), Value<DtHorizontalShiftBack>(30)},
       .set = {PdImageShiftType_e::kOff},
       .then = {Value<DtHorizontalShift>(0), Value<DtVerticalShift>(0),
                Value<DtHorizontalShiftBack>(0), Value<DtVerticalShiftBack>(0)}},
  });
}

TEST(MarkRules, CutMarks) {
  ExpectRuleCases({
      {.name = "marks on the front only need a back",
       .set = {PdCutMarkDuplex_e::kOnlyFront},
       .then = {PdDuplex_e::kTrue}},
      {.name = "marks around each page end N-up",
       .given = {PdNUpCount_e::k16Reverse},
       .set = {PdCutMarkScope_e::kPerPage},
       .then = {PdNUpCount_e::k1}},
      {.name = "marks around the sheet do not",
       .given = {PdNUpCount_e::k4},
       .set = {PdCutMarkScope_e::kPerSheet}},
      {.name = "marks end set numbers and trim lines",
       .given = {PdSetNumberingMode_e::kStampFor1stPage, PdTrimLine_e::kBrokenLine,
                 PdPosterPrint_e::kDivided},
       .set = {PdCutMarks_e::kCornerCenter},
       .then = {PdSetNumberingMode_e::kOff, PdTrimLine_e::kOff}},
      {.name = "and posters of a PDF",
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
      {.name = "lines need an unmarked page of its true size, even if the zoom is locked",
       .given = {PdCutMarks_e::kCorner, PdNUpCount_e::k4, PdScaleToFit_e::kTrue,
                 PdSetNumberingMode_e::kStampForAllPages},
       .locked = {Value<DtZoom>(150)},
       .set = {kBrokenLine},
       .then = {PdCutMarks_e::kOff, PdNUpCount_e::k1, PdScaleToFit_e::kFalse,
                PdSetNumberingMode_e::kOff, Value<DtZoom>(100)}},
      {.name = "a PDF's trim box brings lines",
       .printer = sc_pdfMode,
       .set = {trimBox},
       .then = {kSolidLine}},
      {.name = "but keeps their style",
       .printer = sc_pdfMode,
       .given = {kBrokenLine},
       .set = {trimBox}},
      {.name = "and goes with them",
       .printer = sc_pdfMode,
       .given = {kSolidLine, trimBox},
       .set = {kOff},
       .then = {PdTrimUsePdfTrimBox_e::kFalse}},
      {.name = "other documents have no trim box",
       .given = {Value<DtZoom>(150)},
       .set = {kOff, trimBox}},
      {.name = "and leave it alone", .given = {kSolidLine, trimBox}, .set = {kOff}},
      {.name = "a colour ends grayscale",
       .given = {PdColorMode_e::kGrayScale},
       .set = {PdTrimLineColor_e::kCyan},
       .then = {PdColorMode_e::kAuto}},
      {.name = "black does not",
       .given = {PdColorMode_e::kGrayScale},
       .set = {PdTrimLineColor_e::kBlack}},
  });
}

}  // namespace
