#include "core/record/list_codecs.h"
#include "tests/core/constraints/media_color_stamp_rules/color_jobs.h"

namespace {

using enum PdColorMode_e;
using PdResolution_e::k600dpi, PdResolution_e::k1200dpi;
using PdScreeningMode_e::kFixed, PdScreeningMode_e::kCustom;

SettingValue PageForms(const PdFormList_t& forms) {
  std::array<std::uint8_t, DtPageSpecificForms::sc_size> block{};
  EXPECT_TRUE(PdEncodeFromList(forms, block));
  return Value<DtPageSpecificForms>(block.data());
}

template <class Resolution, class ScreeningMode, class ColorMode>
Settings_t Rendering(PdResolution_e resolution, PdScreeningMode_e screening, PdColorMode_e color) {
  return {static_cast<Resolution>(resolution), static_cast<ScreeningMode>(screening),
          static_cast<ColorMode>(color)};
}

struct Form {
  const char* name;
  SettingValue chosen;
  SettingValue none;
  Settings_t (*rendered)(PdResolution_e, PdScreeningMode_e, PdColorMode_e);
};

std::vector<Form> Forms() {
  return {
      {"job form", PdJobForm_e{0}, PdJobForm_e::kNone,
       Rendering<PdJobFormResolution_e, PdJobFormScreeningMode_e, PdJobFormColorMode_e>},
      {"prepended form", PdPrepend_e{4}, PdPrepend_e::kNone,
       Rendering<PdPrependResolution_e, PdPrependScreeningMode_e, PdPrependColorMode_e>},
      {"appended form", PdAppend_e{5}, PdAppend_e::kNone,
       Rendering<PdAppendResolution_e, PdAppendScreeningMode_e, PdAppendColorMode_e>},
      {"page-specific forms", PageForms({{6, {{1, 2}}}}), PageForms({}),
       Rendering<PdPageSpecificFormsResolution_e, PdPageSpecificFormsScreeningMode_e,
                 PdPageSpecificFormsColorMode_e>},
  };
}

TEST(FormRules, TheJobIsRenderedLikeItsForm) {
  const Settings_t customScreens{k600dpi, kCustom, PdThinning_e::kFalse, PdEnhancement_e::kFalse};
  for (const Form& form : Forms()) {
    SCOPED_TRACE(form.name);
    const Settings_t alike = form.rendered(k1200dpi, kFixed, kColor);
    ExpectRuleCases({
        {.name = "Resolution, screens and grayscale follow",
         .given = form.rendered(k600dpi, kCustom, kGrayScale),
         .set = {form.chosen},
         .then = GrayAnd(customScreens)},
        {.name = "And follow back",
         .given = Joined(alike, GrayAnd(customScreens)),
         .set = {form.chosen},
         .then = {k1200dpi, kFixed, kAuto}},
        {.name = "What the form does not state is toggled",
         .set = {form.chosen},
         .then = customScreens},
        {.name = "Every time",
         .set = {form.chosen, form.chosen},
         .then = {PdThinning_e::kFalse, PdEnhancement_e::kFalse}},
        {.name = "A job with a form is not stored as one",
         .given = Joined(alike, {PdOutputMethod_e::kForm}),
         .set = {form.chosen},
         .then = {PdOutputMethod_e::kPrint}},
        {.name = "Nor held unrendered",
         .given = Joined(alike, {PdOutputMethod_e::kHoldNoRip}),
         .set = {form.chosen},
         .then = {PdOutputMethod_e::kPrint}},
        {.name = "No form asks for nothing",
         .given = GrayAnd({PdOutputMethod_e::kForm}),
         .set = {form.none}},
    });
  }
}

TEST(FormRules, AFormThatIsRenderedDifferentlyIsRemoved) {
  for (const Form& form : Forms()) {
    SCOPED_TRACE(form.name);
    const auto with = [&](PdColorMode_e color) {
      return Joined(form.rendered(k1200dpi, kFixed, color), {form.chosen});
    };
    ExpectRuleCases({
        {.name = "It stays while it suits",
         .given = with(kColor),
         .set = {k1200dpi, kFixed, kAuto}},
        {.name = "Resolution", .given = with(kColor), .set = {k600dpi}, .then = {form.none}},
        {.name = "Screens",
         .given = with(kColor),
         .set = {kCustom},
         .then = {form.none, PdThinning_e::kFalse, PdEnhancement_e::kFalse}},
        {.name = "Grayscale",
         .given = with(kColor),
         .set = {kGrayScale},
         .then = GrayAnd({form.none})},
        {.name = "Colour", .given = GrayAnd(with(kGrayScale)), .set = {kAuto}, .then = {form.none}},
        {.name = "A form in automatic colour suits grayscale",
         .given = with(kAuto),
         .set = {kGrayScale},
         .then = GrayAnd()},
        {.name = "An unstated resolution suits no job",
         .given = {form.chosen},
         .set = {k1200dpi},
         .then = {form.none}},
    });
  }
}

TEST(FormRules, ANewFormOustsThoseThatDifferFromIt) {
  const std::vector<Form> forms = Forms();
  const Form& job = forms.front();
  const Form& pages = forms.back();
  const Settings_t repeated =
      Joined(pages.rendered(k1200dpi, kFixed, kAuto), {pages.chosen, PdFormRepeatMode_e::kOn});
  ExpectRuleCases({
      {.name = "Page forms repeat while there are some", .given = repeated, .set = {pages.chosen}},
      {.name = "Their repetition goes with them",
       .given = Joined(repeated, job.rendered(k600dpi, kFixed, kAuto)),
       .set = {job.chosen},
       .then = {k600dpi, pages.none, PdFormRepeatMode_e::kOff}},
  });
}

}  // namespace
