#include "core/constraints/trials.h"

#include <span>

#include "core/paper/binding.h"
#include "core/paper/regional_defaults.h"

namespace {

// The corner that the single staple of a side-bound job sits in.
bool NamesSameCorner(const PdCoreData& sideBound, const PdCoreData& other) {
  const DtBinding& binding = sideBound.Member<DtBinding>();
  const DtStaple& corner = other.Member<DtStaple>();
  return sideBound.Member<DtStaple>() == PdStaple_e::k1Staple &&
         ((binding == PdBinding_e::kLeft && corner == PdStaple_e::k1StapleLeft) ||
          (binding == PdBinding_e::kRight && corner == PdStaple_e::k1StapleRight));
}

template <class Dt>
bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& a, const PdCoreData& b) {
  if constexpr (std::is_same_v<Dt, DtBinding> || std::is_same_v<Dt, DtFeedDir>)
    return true;
  else if constexpr (std::is_same_v<Dt, DtStaple>)
    return a.Member<Dt>() == b.Member<Dt>() || NamesSameCorner(a, b) || NamesSameCorner(b, a);
  else
    return a.Member<Dt>() == b.Member<Dt>();
}

bool PrefersInchSizes(const PdCoreData& record) {
  for (const PdPageSize_e size : {PdGetFinalPageSize(record).pageSize,
                                  record.Member<DtPageSize>().Enum(), PdGetDefaultPageSize()}) {
    const PdPaperRegion_e region = PdGetPaperRegion(size);
    if (region != PdPaperRegion_e::kNone) return region == PdPaperRegion_e::kInch;
  }
  return false;
}

std::span<const PdTargetPaperSize_e> GetCandidates(PdBestSizeFlags_e flags, bool inch) {
  using enum PdTargetPaperSize_e;
  static constexpr PdTargetPaperSize_e sc_inch[] = {kLetter, kA4};
  static constexpr PdTargetPaperSize_e sc_metric[] = {kA4, kLetter};
  static constexpr PdTargetPaperSize_e sc_inchStandard[] = {kLetter, kTabloid, kA4, kA3};
  static constexpr PdTargetPaperSize_e sc_metricStandard[] = {kA4, kA3, kLetter, kTabloid};
  static constexpr PdTargetPaperSize_e sc_inchTab[] = {kQVLetterTab, kQVA4Tab1};
  static constexpr PdTargetPaperSize_e sc_metricTab[] = {kQVA4Tab1, kQVLetterTab};
  static constexpr PdTargetPaperSize_e sc_postcard[] = {kPostcard};
  static constexpr PdTargetPaperSize_e sc_custom[] = {kCustom};

  using enum PdBestSizeFlags_e;
  switch (flags) {
    case PbsLetterA4:
      return inch ? sc_inch : sc_metric;
    case PbsStandard:
      return inch ? sc_inchStandard : sc_metricStandard;
    case PbsTab:
      return inch ? sc_inchTab : sc_metricTab;
    case PbsPostcard:
      return sc_postcard;
    case PbsCustom:
      return sc_custom;
  }
  return {};
}

// Judges target paper sizes for one kind. The two trials do not depend on the size in question, so
// each runs at most once.
class Defaulter {
 public:
  Defaulter(Change change, PdPaperSizeConstraint_e kind) : change_(change), kind_(kind) {}

  // Whether the size suits as it is, or would with a free feed direction or another binding side.
  bool CanSuit(PdTargetPaperSize_e target) {
    const PdCoreData& record = change_.Record();
    if (Suits(record, target)) return true;
    if (change_.IsLocked<DtBinding>() || change_.IsLocked<DtFeedDir>()) return false;

    if (!freeFeed_) freeFeed_ = Try(change_, PdFeedDir_e::kAuto);
    if (Suits(*freeFeed_, target)) return true;

    // If the job has this target already, turning the binding is all that would help it, and must
    // then be harmless.
    if (!otherSide_) otherSide_ = Try(change_, PdGetBestOtherBindingSide(record));
    return Suits(*otherSide_, target) &&
           (!change_.Is(target) ||
            ::IsBindingOrFeedDirOrIsEqual(*otherSide_, record, change_.Options(), kind_));
  }

 private:
  static PdFinalPageSize MakeTestFinalPageSize(const PdCoreData& record,
                                               PdTargetPaperSize_e target) {
    PdSheetSettings settings = PdGetSheetSettings(record);
    settings.targetPaperSize = target;
    settings.customTargetPaperSize = {};
    settings.targetPaperSizeName = {};
    return PdGetFinalPageSize(settings);
  }

  bool Suits(const PdCoreData& record, PdTargetPaperSize_e target) const {
    return PdIsPageSizeAllowed(MakeTestFinalPageSize(record, target), kind_, change_.Options());
  }

  Change change_;
  PdPaperSizeConstraint_e kind_;
  std::unique_ptr<const PdCoreData> freeFeed_;
  std::unique_ptr<const PdCoreData> otherSide_;
};

}  // namespace

bool IsBindingOrFeedDirOrIsEqual(const PdCoreData& trial, const PdCoreData& reference,
                                 const PdInstallableOptions* options,
                                 PdPaperSizeConstraint_e kind) {
  bool equal = PdIsPageSizeAllowed(PdGetFinalPageSize(trial), kind, options);
  ForEachSetting(
      [&]<class Dt>() { equal = equal && IsBindingOrFeedDirOrIsEqual<Dt>(trial, reference); });
  return equal;
}

bool IsFeedDirAllowed(Change change, PdFeedDir_e feedDir, PdPaperSizeConstraint_e kind) {
  const PdCoreData& record = change.Record();
  return change.IsOn<DtMainPaperProfileIndex>() ||
         PdGetFinalPageSize(record).pageSize == PdPageSize_e::kCustom ||
         IsBindingOrFeedDirOrIsEqual(*Try(change, feedDir), record, change.Options(), kind);
}

bool IsBindingAllowed(Change change, PdBinding_e binding, PdPaperSizeConstraint_e kind) {
  return IsBindingOrFeedDirOrIsEqual(*Try(change, binding), change.Record(), change.Options(),
                                     kind);
}

PdTargetPaperSize_e GetBestMatchingTargetPaperSize(Change change, PdBestSizeFlags_e candidates,
                                                   PdPaperSizeConstraint_e kind) {
  const auto sizes = GetCandidates(candidates, PrefersInchSizes(change.Record()));
  Defaulter defaulter(change, kind);
  if (sizes.empty() || defaulter.CanSuit(PdTargetPaperSize_e::kAuto))
    return PdTargetPaperSize_e::kAuto;
  if (sizes.size() > 1)
    for (const PdTargetPaperSize_e size : sizes)
      if (defaulter.CanSuit(size)) return size;
  return sizes.front();
}
