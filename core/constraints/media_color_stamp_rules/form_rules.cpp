// The rules of the forms that are stored in the printer.
#include "core/constraints/media_color_stamp_rules/form_rules.h"

#include "core/constraints/media_color_stamp_rules/color_steps.h"

namespace {

template <class Dt, class Resolution, class ScreeningMode, class ColorMode>
struct StoredForm {
  using Setting_t = Dt;

  static FormRendering Rendering(const PdCoreData& record) {
    return {record.Member<Resolution>().template As<PdResolution_e>(),
            record.Member<ScreeningMode>().template As<PdScreeningMode_e>(),
            record.Member<ColorMode>().template As<PdColorMode_e>()};
  }
};

using JobForm_t =
    StoredForm<DtJobForm, DtJobFormResolution, DtJobFormScreeningMode, DtJobFormColorMode>;
using Prepend_t =
    StoredForm<DtPrepend, DtPrependResolution, DtPrependScreeningMode, DtPrependColorMode>;
using Append_t = StoredForm<DtAppend, DtAppendResolution, DtAppendScreeningMode, DtAppendColorMode>;
using PageForms_t = StoredForm<DtPageSpecificForms, DtPageSpecificFormsResolution,
                               DtPageSpecificFormsScreeningMode, DtPageSpecificFormsColorMode>;

template <class Form>
void RemoveFormIf(Change change, bool (*conflicts)(Change, FormRendering)) {
  if (conflicts(change, Form::Rendering(change.Record())))
    RemoveForm<typename Form::Setting_t>(change);
}

// A resolution or screening mode that the form leaves unstated matches neither choice, so the job
// goes over to the other one every time.
void RenderJobAs(Change change, FormRendering form) {
  if (!change.Is(form.resolution))
    change.Ensure(change.Is(PdResolution_e::k600dpi) ? PdResolution_e::k1200dpi
                                                     : PdResolution_e::k600dpi);
  if (!change.Is(form.screeningMode))
    change.Ensure(change.Is(PdScreeningMode_e::kCustom) ? PdScreeningMode_e::kFixed
                                                        : PdScreeningMode_e::kCustom);
  if (form.colorMode == PdColorMode_e::kGrayScale)
    change.Ensure(PdColorMode_e::kGrayScale);
  else
    EndGrayScale(change);
}

template <class Form>
void ApplyFormRules(Change change) {
  if (!HasForm<typename Form::Setting_t>(change)) return;
  RenderJobAs(change, Form::Rendering(change.Record()));

  // A job that is itself stored as a form, or held unrendered, cannot take one.
  using enum PdOutputMethod_e;
  change.Replace({kForm, kHoldNoRip}, kPrint);
}

}  // namespace

void RemoveFormsIf(Change change, bool (*conflicts)(Change, FormRendering)) {
  RemoveFormIf<JobForm_t>(change, conflicts);
  RemoveFormIf<Append_t>(change, conflicts);
  RemoveFormIf<Prepend_t>(change, conflicts);
  RemoveFormIf<PageForms_t>(change, conflicts);
}

template <>
void ApplyRules<DtJobForm>(Change change) {
  ApplyFormRules<JobForm_t>(change);
}

template <>
void ApplyRules<DtPrepend>(Change change) {
  ApplyFormRules<Prepend_t>(change);
}

template <>
void ApplyRules<DtAppend>(Change change) {
  ApplyFormRules<Append_t>(change);
}

template <>
void ApplyRules<DtPageSpecificForms>(Change change) {
  ApplyFormRules<PageForms_t>(change);
  if (!HasForm<DtPageSpecificForms>(change)) change.SwitchOff<DtFormRepeatMode>();
}
