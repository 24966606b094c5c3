#include "core/constraints/predicates/availability.h"

#include "core/paper/media.h"

namespace {

// A tab sticks out of the stack, where it would be folded, cut off or punched.
bool DoesFinishingSpareTabs(const PdCoreData& record) {
  const PdFold_e fold = record.Member<DtFold>().Enum();
  return (fold == PdFold_e::kNone || fold == PdFold_e::kZFold) &&
         record.Member<DtPerfectBindMode>() == PdPerfectBindMode_e::kNone &&
         record.Member<DtCrease>() == PdCrease_e::kOff &&
         record.Member<DtSlit>() == PdSlit_e::kOff &&
         record.Member<DtPunch>() != PdPunch_e::kGBCDoubleStreampunch;
}

}  // namespace

bool PdArePerPageSettingsGenerallyAllowed(const PdCoreData& record) {
  return record.Member<DtLayout>() != PdLayout_e::kAdhBinding &&
         record.Member<DtCollate>() != PdCollate_e::kGroup;
}

bool PdAreTabsDisabled(const PdCoreData& record) {
  return record.Member<DtLayout>() != PdLayout_e::kNone ||
         record.Member<DtNUpCount>() != PdNUpCount_e::k1;
}

bool PdAreTabsGenerallyAllowed(const PdCoreData& record) {
  return PdArePerPageSettingsGenerallyAllowed(record) && !PdAreTabsDisabled(record) &&
         DoesFinishingSpareTabs(record) &&
         PdGetCurrentMediaData(record).mediaType != PdMediaTypeAuto_e::kEnvelope;
}

bool PdAllowOnlyInsertBlankBefore1stPage(const PdCoreData& record) {
  using enum PdLayout_e;
  const PdLayout_e layout = record.Member<DtLayout>().Enum();
  return layout == kBooklet || layout == k2in1 || layout == k4in1Horizontal ||
         layout == k4in1Vertical;
}
