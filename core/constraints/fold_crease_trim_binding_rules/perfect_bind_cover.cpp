#include "core/constraints/fold_crease_trim_binding_rules/perfect_bind_cover.h"

#include "core/constraints/rules.h"
#include "core/paper/media.h"
#include "core/paper/tray_settings.h"

namespace {

using enum PdPerfectBindTray_e;

constexpr std::array sc_engineTrays{kTray1, kTray2, kTray3, kTray4, kTray5,
                                    kTray6, kTray7, kTray8, kTray9, kMBT};

bool IsEngineTray(PdPerfectBindTray_e tray) { return tray <= kMBT; }

bool SuitsCover(const PdMediaData& media, bool creased, const PdInstallableOptions* options) {
  return PdIsMediaDataAllowed(media, creased ? MdcPerfectBindCoverCrease : MdcPerfectBindCover,
                              options);
}

void ClearCoverPaperProfile(Change change) {
  change.Clear<DtPerfectBindPaperProfileIndex, DtPerfectBindPaperProfileFeedDir,
               DtPerfectBindPaperProfileMediaType, DtPerfectBindPaperProfileMediaWeight,
               DtPerfectBindPaperProfileMediaColor, DtPerfectBindPaperProfileCustomMediaColorName,
               DtPerfectBindPaperProfileMediaPrepunched, DtPerfectBindPaperProfileWidth,
               DtPerfectBindPaperProfileHeight, DtPerfectBindPaperProfileSize>();
}

void ClearTrayMedia(Change change, PdUniversalTray_e tray) {
  VisitTray(tray, [change]<class Tray>() {
    change.SwitchOff<typename Tray::MediaType, typename Tray::MediaWeight,
                     typename Tray::MediaColor, typename Tray::MediaPrepunched>();
  });
}

// The tray that really feeds the cover when `tray` is asked for.
PdPerfectBindTray_e ChooseCoverTray(Change change, PdPerfectBindTray_e tray) {
  const PdInstallableOptions* options = change.Options();
  // A crease that can still give way does not limit the choice.
  const bool creased =
      change.IsOn<DtPerfectBindCrease>() && !change.IsTouchable<DtPerfectBindCrease>();

  // A tray that the caller gave, or that overrides one being set, is taken as it is.
  if (IsEngineTray(tray) && change.Context().LockCount(PdSetting_e::kPerfectBindTray) == 1)
    tray = PdGetBestNormalPerfectBindTray(change.Record(), options, tray, creased);
  if (tray == kNotSet) tray = kPBTray;

  // A cover from the binder's own tray cannot be creased, but one from the post inserter can.
  if (creased && tray == kPBTray && options &&
      PdGetFirstAvailablePostInserter(*options, nullptr,
                                      GetFirstAvailablePostInserter_e::kAsPerfectBindTray) !=
          PdUniversalTray_e::kNone)
    return kPITray1;
  return tray;
}

// A blank cover can enclose other covers only if it comes from the binder's own tray.
void ExcludeOtherCovers(Change change) {
  const Guarded onlyCover = change.While(
      [](Change now) { return now.Is(PdPerfectBindMode_e::kBlank) && !now.Is(kPBTray); });
  onlyCover.Force(PdFrontCoverTray_e::kNone);
  onlyCover.Force(PdBackCoverTray_e::kNone);
  onlyCover.Force(PdPIFrontCoverTray_e::kNone);
  onlyCover.Force(PdPIBackCoverTray_e::kNone);
}

}  // namespace

PdPerfectBindTray_e PdGetBestNormalPerfectBindTray(const PdCoreData& record,
                                                   const PdInstallableOptions* options,
                                                   PdPerfectBindTray_e preferred, bool creased) {
  const auto isUsable = [&](PdPerfectBindTray_e tray) {
    const PdMediaData media = PdGetMediaData(PdConvertTray(tray), record);
    return media.IsFullyValid() && SuitsCover(media, creased, options) &&
           !(options && IsConstrainedToInstallableOptions(tray, *options));
  };
  if (IsEngineTray(preferred) && isUsable(preferred)) return preferred;
  for (const PdPerfectBindTray_e tray : sc_engineTrays)
    if (isUsable(tray)) return tray;
  return record.Member<DtPerfectBindMode>() == PdPerfectBindMode_e::kBlank ? kPBTray : kNotSet;
}

// One remedy is taken, the mildest that is open, and the cover is not judged again.
void CheckPerfectBindTrayConstraints(Change change, PdUniversalTray_e tray) {
  const PdPerfectBindTray_e coverTray = change.Get<DtPerfectBindTray>();
  if (!change.IsOn<DtPerfectBindMode>() || coverTray >= kPBTray || PdConvertTray(coverTray) != tray)
    return;

  const PdCoreData& record = change.Record();
  const bool creased = change.IsOn<DtPerfectBindCrease>();
  const bool trayWillDo = SuitsCover(PdGetMediaData(tray, record), creased, change.Options());
  if (change.IsOn<DtPerfectBindPaperProfileIndex>()
          ? SuitsCover(PdGetPaperProfileMediaData(record, PaperProfileType_e::kPerfectBind),
                       creased, change.Options())
          : trayWillDo)
    return;

  if (trayWillDo && change.IsTouchable<DtPerfectBindPaperProfileIndex>())
    ClearCoverPaperProfile(change);
  else if (creased && change.IsTouchable<DtPerfectBindCrease>())
    change.Clear<DtPerfectBindCrease>();
  else if (change.IsTouchable<DtPerfectBindTray>())
    change.Set(coverTray == kTray1 ? kTray2 : kTray1);
  else
    ClearTrayMedia(change, tray);
}

// A cover that moves to a later tray is judged again there, one that moves to an earlier is not.
void CheckPerfectBindMediaDataConstraints(Change change) {
  if (!change.IsOn<DtPerfectBindMode>()) return;
  for (const PdPerfectBindTray_e tray : sc_engineTrays)
    CheckPerfectBindTrayConstraints(change, PdConvertTray(tray));
  CheckPerfectBindTrayConstraints(change, PdUniversalTray_e::kPITray1);
  CheckPerfectBindTrayConstraints(change, PdUniversalTray_e::kPITray2);
}

template <>
void ConstrainedSetEx<DtPerfectBindTray>(Change change, PdPerfectBindTray_e tray) {
  const SettingLock lock(change, PdSetting_e::kPerfectBindTray);
  change.Context().Store<DtPerfectBindTray>(ChooseCoverTray(change, tray));

  change.WhileAnyOf(gc_blankCoverTrays).Replace(gc_printedCoverModes, PdPerfectBindMode_e::kBlank);
  CheckPerfectBindMediaDataConstraints(change);
  ExcludeOtherCovers(change);
  change.While(kPBTray).SwitchOff<DtPerfectBindCrease, DtPerfectBindSlit>();
  CheckPpsConstraints(change);
}

template <>
void ApplyRules<DtPerfectBindPaperProfileIndex>(Change change) {
  using enum PdPerfectBindPaperSize_e;
  change.WhileOn<DtPerfectBindPaperProfileIndex>().Ensure(kPaperProfile);
  change.While(PdPerfectBindPaperProfileIndex_e::kNone).Replace(kPaperProfile, kCustomSize);
  CheckMediaDataConstraints(change);
}

template <>
void ApplyRules<DtPerfectBindPaperSize>(Change change) {
  if (!change.Is(PdPerfectBindPaperSize_e::kPaperProfile))
    change.SwitchOff<DtPerfectBindPaperProfileIndex>();
}
