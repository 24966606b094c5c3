// The rules of the input slot, and of the type, weight and holes of the paper in each tray.
#include <algorithm>
#include <array>

#include "core/constraints/rules.h"
#include "core/paper/tray_settings.h"

namespace {

using enum PdUniversalTray_e;

// Weights in which the printer does not take a type of paper.
struct ForbiddenWeights {
  PdMediaTypeAuto_e type;
  PdMediaWeightAuto_e lightest;
  PdMediaWeightAuto_e heaviest;
};

constexpr auto sc_forbiddenWeights = [] {
  using enum PdMediaTypeAuto_e;
  using Weight = PdMediaWeightAuto_e;
  return std::to_array<ForbiddenWeights>({
      {kGlossLaser, Weight::kThin, Weight::kThick},
      {kMatteLaser, Weight::kThin, Weight::kThick},
      {kGlossOffset, Weight::kThin, Weight::kThick},
      {kMatteOffset, Weight::kThin, Weight::kThick},
      {kEnvelope, Weight::kThin, Weight::kThin},
      {kEnvelope, Weight::kThick4, Weight::kThick10},
  });
}();

bool IsForbiddenPair(PdMediaTypeAuto_e type, PdMediaWeightAuto_e weight) {
  return std::ranges::any_of(sc_forbiddenWeights, [&](const ForbiddenWeights& row) {
    return row.type == type && row.lightest <= weight && weight <= row.heaviest;
  });
}

// `Other` is the half of the pair that was not just set.
template <class Tray, class Other>
void ExcludeForbiddenPair(Change change) {
  if (IsForbiddenPair(static_cast<PdMediaTypeAuto_e>(change.Get<typename Tray::MediaType>()),
                      static_cast<PdMediaWeightAuto_e>(change.Get<typename Tray::MediaWeight>())))
    change.SwitchOff<Other>();
}

// The input slots are numbered as the trays.
constexpr PdInputSlot_e SlotOf(PdUniversalTray_e tray) { return static_cast<PdInputSlot_e>(tray); }

template <class Tray>
Guarded WhileFeedingEnvelopes(Change change) {
  return change.While(SlotOf(Tray::sc_tray), Tray::MediaType::Value_t::kEnvelope);
}

// Envelopes come in no standard size. When they are put into the tray in use, the job leaves that
// tray rather than change its size; the automatic tray cannot be left.
template <class Tray>
void CheckEnvelopeConstraints(Change change) {
  const Guarded envelopes = WhileFeedingEnvelopes<Tray>(change);
  if constexpr (Tray::sc_tray == kAuto)
    ResolvePaperSizeConstraint(envelopes, PscEnvelope, PbsCustom);
  else
    ApplyPaperSizeConstraint<DtInputSlot>(envelopes, PscEnvelope, PbsCustom);
}

// When a tray of envelopes is chosen, it is the envelopes that give way to the size.
template <class Tray>
void CheckChosenEnvelopes(Change change) {
  ApplyPaperSizeConstraint<typename Tray::MediaType>(WhileFeedingEnvelopes<Tray>(change),
                                                     PscEnvelope, PbsCustom);
}

// A tray cannot feed what does not fit into it, so the target paper size moves even while the size
// of the page is being chosen.
void FitSizeToTray(Change change, PdUniversalTray_e tray) {
  const PdPaperSizeConstraint_e kind = *PdGetPaperSizeConstraintOf(tray);
  const Guarded chosen = change.While(SlotOf(tray));
  ReleaseFeedDir(chosen, kind);
  TurnBindingSide(chosen, kind);
  if (chosen.Holds() && change.IsTouchable<DtTargetPaperSize>() && !IsSizeAllowed(change, kind))
    SetBestTargetSize(change, kind, PbsStandard);
}

// The post inserter's trays feed no pages, so their envelopes do not bear on the size.
template <class Tray>
void ApplyMediaTypeRules(Change change) {
  constexpr PdUniversalTray_e tray = Tray::sc_tray;
  CheckMediaDataConstraints(change);
  ExcludeForbiddenPair<Tray, typename Tray::MediaWeight>(change);
  if constexpr (tray <= kTray9) CheckEnvelopeConstraints<Tray>(change);
  CheckPerfectBindTrayConstraints(change, tray);
  if constexpr (tray == kMBT) CheckEnvelopeConstraints<Tray>(change);
  CheckPpsConstraints(change);
}

template <class Tray>
void ApplyMediaWeightRules(Change change) {
  CheckMediaDataConstraints(change);
  ExcludeForbiddenPair<Tray, typename Tray::MediaType>(change);
  CheckPerfectBindTrayConstraints(change, Tray::sc_tray);
  CheckPpsConstraints(change);
}

void ApplyPrepunchedRules(Change change, PdUniversalTray_e tray) {
  CheckMediaDataConstraints(change);
  if (PdIsPiTray(tray)) CheckPerfectBindTrayConstraints(change, tray);
  CheckPpsConstraints(change);
  if (!PdIsPiTray(tray)) CheckPerfectBindTrayConstraints(change, tray);
}

}  // namespace

template <>
void ApplyRules<DtInputSlot>(Change change) {
  CheckMediaDataConstraints(change);
  change.While(PdInputSlot_e::kAuto).SwitchOff<DtColorValidation>();
  for (const PdUniversalTray_e tray :
       {kAuto, kTray1, kTray2, kTray3, kTray4, kTray5, kTray6, kTray7, kTray8, kTray9})
    if (change.Is(SlotOf(tray)))
      VisitTray(tray, [change]<class Tray>() { CheckChosenEnvelopes<Tray>(change); });
  for (const PdUniversalTray_e tray : {kTray4, kTray5, kTray6, kTray7, kTray8, kTray9, kMBT})
    if (change.Is(SlotOf(tray))) FitSizeToTray(change, tray);
}

#define PD_TRAY_RULES(Name)                                 \
  template <>                                               \
  void ApplyRules<DtMediaType##Name>(Change change) {       \
    ApplyMediaTypeRules<TraySettings<k##Name>>(change);     \
  }                                                         \
  template <>                                               \
  void ApplyRules<DtMediaWeight##Name>(Change change) {     \
    ApplyMediaWeightRules<TraySettings<k##Name>>(change);   \
  }                                                         \
  template <>                                               \
  void ApplyRules<DtMediaPrepunched##Name>(Change change) { \
    ApplyPrepunchedRules(change, k##Name);                  \
  }
PD_TRAY_RULES(Auto)
PD_TRAY_RULES(Tray1)
PD_TRAY_RULES(Tray2)
PD_TRAY_RULES(Tray3)
PD_TRAY_RULES(Tray4)
PD_TRAY_RULES(Tray5)
PD_TRAY_RULES(Tray6)
PD_TRAY_RULES(Tray7)
PD_TRAY_RULES(Tray8)
PD_TRAY_RULES(Tray9)
PD_TRAY_RULES(MBT)
PD_TRAY_RULES(PITray1)
PD_TRAY_RULES(PITray2)
#undef PD_TRAY_RULES
