// How other rules take stored forms off a job: the job form, the pages put before and after the
// job, and the forms of particular pages.
#pragma once

#include <type_traits>

#include "core/constraints/change.h"
#include "core/record/list_codecs.h"

template <class Form>
bool HasForm(Change change) {
  if constexpr (std::is_same_v<Form, DtPageSpecificForms>)
    return PdGetCount(change.Record().Member<Form>()) != 0;
  else
    return !change.Is(Form::Value_t::kNone);
}

// Removes the form if there is one and it is touchable.
template <class Form>
void RemoveForm(Change change) {
  if (!HasForm<Form>(change) || !change.IsTouchable<Form>()) return;
  if constexpr (std::is_same_v<Form, DtPageSpecificForms>)
    change.Clear<Form>();
  else
    change.Set(Form::Value_t::kNone);
}

// The printer stores a form already rendered, so it can only join a job that is rendered alike.
struct FormRendering {
  PdResolution_e resolution;
  PdScreeningMode_e screeningMode;
  PdColorMode_e colorMode;
};

// Tries the job form, the appended, the prepended and the page-specific forms, in that order.
void RemoveFormsIf(Change change, bool (*conflicts)(Change, FormRendering));
