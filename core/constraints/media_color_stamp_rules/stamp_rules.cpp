// The rules of the three stamps: the date, the set number and the page number.
#include "core/constraints/media_color_stamp_rules/color_steps.h"
#include "core/constraints/rules.h"

namespace {

void ExcludeFourInOne(const Guarded& stamped) {
  stamped.Replace({PdLayout_e::k4in1Horizontal, PdLayout_e::k4in1Vertical}, PdLayout_e::kNone);
}

void ExcludeManyRepeats(const Guarded& stamped) {
  stamped.Replace({PdLayout_e::k4Repeat, PdLayout_e::k8Repeat}, PdLayout_e::kNone);
}

// A page has an outside only in a book. A job that its layout does not make one is ring bound.
template <class Outside, class Position, PdChoice Mode>
void ApplyPrintOnOutsideRules(Change change, Mode allPages) {
  using enum PdLayout_e;
  const Guarded outside = change.WhileOn<Outside>();
  outside.Replace(Mode::kOff, allPages);
  for (const PdLayout_e layout :
       {kNone, k2in1, k4in1Horizontal, k4in1Vertical, k2Repeat, k2RepeatReverseLeft,
        k2RepeatReverseRight, k2RepeatReverseTop, k2RepeatReverseBottom, k4Repeat, k8Repeat})
    if (change.Is(layout)) outside.Replace(PdRingBinding_e::kFalse, PdRingBinding_e::kTrue);
  outside.Replace(Position::Value_t::kMiddleCenter, Position::Value_t::kTopLeft);
}

// The middle of the page is neither outside nor inside.
template <class Outside, class Position>
void ApplyPositionRules(Change change) {
  if (change.Is(Position::Value_t::kMiddleCenter)) change.SwitchOff<Outside>();
}

}  // namespace

template <>
void ApplyRules<DtDateStamp>(Change change) {
  const Guarded stamped = change.WhileOn<DtDateStamp>();
  ExcludeFourInOne(stamped);
  ExcludeManyRepeats(stamped);
  change.While(PdDateStamp_e::kOff).SwitchOff<DtDatePrintOnOutside>();
  LimitStampsOnReversedRepeat<DtDateStamp, DtSetNumberingMode>(change, PdPageNumberingMode_e::kOff);
}

template <>
void ApplyRules<DtSetNumberingMode>(Change change) {
  const Guarded stamped = change.WhileOn<DtSetNumberingMode>();
  ExcludeFourInOne(stamped);
  ExcludeManyRepeats(stamped);
  stamped.SwitchOff<DtCutMarks, DtTrimLine>();
  change.While(PdSetNumberingMode_e::kOff).SwitchOff<DtSetNumberingPrintOnOutside>();
  LimitStampsOnReversedRepeat<DtSetNumberingMode, DtPageNumberingMode>(change, PdDateStamp_e::kOff);
}

template <>
void ApplyRules<DtPageNumberingMode>(Change change) {
  ExcludeManyRepeats(change.WhileOn<DtPageNumberingMode>());
  change.While(PdPageNumberingMode_e::kOff).SwitchOff<DtPageNumberingPrintOnOutside>();
  LimitStampsOnReversedRepeat<DtPageNumberingMode, DtDateStamp>(change, PdSetNumberingMode_e::kOff);
}

// `allPages` is the mode that puts the stamp on every page.
#define PD_STAMP_RULES(Name, allPages)                                                        \
  template <>                                                                                 \
  void ApplyRules<Dt##Name##PrintOnOutside>(Change change) {                                  \
    ApplyPrintOnOutsideRules<Dt##Name##PrintOnOutside, Dt##Name##Position>(change, allPages); \
  }                                                                                           \
  template <>                                                                                 \
  void ApplyRules<Dt##Name##Position>(Change change) {                                        \
    ApplyPositionRules<Dt##Name##PrintOnOutside, Dt##Name##Position>(change);                 \
  }                                                                                           \
  template <>                                                                                 \
  void ApplyRules<Dt##Name##Color>(Change change) {                                           \
    EndGrayScaleUnlessBlack<Dt##Name##Color>(change);                                         \
  }
PD_STAMP_RULES(Date, PdDateStamp_e::kAll)
PD_STAMP_RULES(SetNumbering, PdSetNumberingMode_e::kStampForAllPages)
PD_STAMP_RULES(PageNumbering, PdPageNumberingMode_e::kAllPages)
#undef PD_STAMP_RULES
