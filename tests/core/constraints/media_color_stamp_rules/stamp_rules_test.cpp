#include "tests/core/constraints/rule_case.h"

namespace {

using enum PdLayout_e;

constexpr auto sc_date = PdDateStamp_e::kFrontOnly;
constexpr auto sc_setNumber = PdSetNumberingMode_e::kStampFor1stPage;
constexpr auto sc_pageNumber = PdPageNumberingMode_e::kNotFrontBackCover;

TEST(StampRules, WhatAStampExcludes) {
  for (const PdLayout_e layout :
       {k2in1, k4in1Horizontal, k4in1Vertical, k2Repeat, k4Repeat, k8Repeat}) {
    SCOPED_TRACE(gc_dfLayout.Option(layout).name);
    const PdLayout_e ifAtMostTwo = layout == k2in1 || layout == k2Repeat ? layout : kNone;
    const PdLayout_e unlessManyRepeats = layout == k4Repeat || layout == k8Repeat ? kNone : layout;
    ExpectRuleCases({
        {.name = "Date", .given = {layout}, .set = {sc_date}, .then = {ifAtMostTwo}},
        {.name = "Set number", .given = {layout}, .set = {sc_setNumber}, .then = {ifAtMostTwo}},
        {.name = "Page number",
         .given = {layout},
         .set = {sc_pageNumber},
         .then = {unlessManyRepeats}},
    });
  }
  ExpectRuleCases({
      {.name = "A locked layout stays", .locked = {k4Repeat}, .set = {sc_date}},
      {.name = "Only the set number excludes marks",
       .given = {PdCutMarks_e::kCenter, PdTrimLine_e::kBrokenLine},
       .set = {sc_date, sc_pageNumber}},
      {.name = "The set number excludes both kinds",
       .given = {PdCutMarks_e::kCenter, PdTrimLine_e::kBrokenLine},
       .set = {sc_setNumber},
       .then = {PdCutMarks_e::kOff, PdTrimLine_e::kOff}},
  });
}

TEST(StampRules, AReversedRepeatTakesTwoStampsUnlessTheControllerCanDoThree) {
  ExpectRuleCases({
      {.name = "The date ends the page number, even a locked one",
       .units = Units(),
       .given = {k2RepeatReverseLeft, sc_setNumber},
       .locked = {sc_pageNumber},
       .set = {sc_date},
       .then = {PdPageNumberingMode_e::kOff}},
      {.name = "The set number ends the date",
       .units = Units(),
       .given = {k2RepeatReverseRight, sc_date, sc_pageNumber},
       .set = {sc_setNumber},
       .then = {PdDateStamp_e::kOff}},
      {.name = "The page number ends the set number",
       .units = Units(),
       .given = {k2RepeatReverseBottom, sc_date, sc_setNumber},
       .set = {sc_pageNumber},
       .then = {PdSetNumberingMode_e::kOff}},
      {.name = "Two stamps stay",
       .units = Units(),
       .given = {k2RepeatReverseTop, sc_pageNumber},
       .set = {sc_date}},
      {.name = "A plain repeat takes three",
       .units = Units(),
       .given = {k2Repeat, sc_setNumber, sc_pageNumber},
       .set = {sc_date}},
      {.name = "So does a capable controller",
       .units = Units(PdNo2RRStampConstraints_e::kInstalled),
       .given = {k2RepeatReverseLeft, sc_setNumber, sc_pageNumber},
       .set = {sc_date}},
      {.name = "And one of which nothing is known",
       .given = {k2RepeatReverseLeft, sc_setNumber, sc_pageNumber},
       .set = {sc_date}},
  });
}

template <class Outside, class Position, class Color, class Mode>
void ExpectRulesOfStamp(Mode somePages, Mode allPages) {
  SCOPED_TRACE(PdSettingOf<Mode>::sc_name);
  ExpectRuleCases({
      {.name = "The outside needs a stamp, a book and a place off the middle",
       .given = {Position::kMiddleCenter},
       .set = {Outside::kTrue},
       .then = {allPages, PdRingBinding_e::kTrue, Position::kTopLeft}},
      {.name = "A booklet is a book already",
       .given = {kBooklet, somePages, Position::kMiddleLeft},
       .set = {Outside::kTrue}},
      {.name = "The middle is not outside",
       .given = {somePages, Outside::kTrue},
       .set = {Position::kMiddleCenter},
       .then = {Outside::kFalse}},
      {.name = "Any other place can be",
       .given = {somePages, Outside::kTrue},
       .set = {Position::kBottomCenter}},
      {.name = "The outside goes with the stamp",
       .given = {somePages, Outside::kTrue},
       .set = {Mode::kOff},
       .then = {Outside::kFalse}},
      {.name = "A colour ends grayscale",
       .given = {PdColorMode_e::kGrayScale},
       .set = {Color::kYellow},
       .then = {PdColorMode_e::kAuto}},
      {.name = "Black does not", .given = {PdColorMode_e::kGrayScale}, .set = {Color::kBlack}},
  });
}

TEST(StampRules, PlaceAndColour) {
  ExpectRulesOfStamp<PdDatePrintOnOutside_e, PdDatePosition_e, PdDateColor_e>(sc_date,
                                                                              PdDateStamp_e::kAll);
  ExpectRulesOfStamp<PdSetNumberingPrintOnOutside_e, PdSetNumberingPosition_e,
                     PdSetNumberingColor_e>(sc_setNumber, PdSetNumberingMode_e::kStampForAllPages);
  ExpectRulesOfStamp<PdPageNumberingPrintOnOutside_e, PdPageNumberingPosition_e,
                     PdPageNumberingColor_e>(sc_pageNumber, PdPageNumberingMode_e::kAllPages);
}

}  // namespace
