#include "core/paper/final_page_size.h"

namespace {

using Source_e = PdFinalPageSize::Source_e;

static_assert(gc_dfCustomPageSizeHeight.scale == gc_recordUnitFactor &&
              gc_dfCustomTargetPaperSizeWidth.scale == gc_recordUnitFactor &&
              gc_dfCustomTargetPaperSizeHeight.scale == gc_recordUnitFactor &&
              gc_dfMainPaperProfileWidth.scale == gc_recordUnitFactor &&
              gc_dfMainPaperProfileHeight.scale == gc_recordUnitFactor);

struct Sheet {
  PdPageSize_e pageSize;
  MvDimension dimension;  // in 1/10000 mm
};

// How often a layout doubles the page to make its sheet: once for 2 pages, thrice for 8.
int CountDoublings(PdLayout_e layout) {
  using enum PdLayout_e;
  switch (layout) {
    case kAdhBinding:
    case kBooklet:
    case k2in1:
    case k2Repeat:
    case k2RepeatReverseLeft:
    case k2RepeatReverseRight:
    case k2RepeatReverseTop:
    case k2RepeatReverseBottom:
      return 1;
    case k4in1Horizontal:
    case k4in1Vertical:
    case k4Repeat:
      return 2;
    case k8Repeat:
      return 3;
    default:
      return 0;
  }
}

// Each doubling lays two sheets side by side and stands the result upright.
MvDimension Double(MvDimension page, int doublings) {
  for (; doublings > 0; --doublings) page = {page.height, 2 * page.width};
  return page;
}

PdPageSize_e GetNupPageSize(PdPageSize_e pageSize, int doublings) {
  for (; doublings > 0; --doublings)
    if (const auto* row = FindPageSizeDataFor(pageSize)) pageSize = row->nUpPageSize;
  return pageSize;
}

Sheet CalculatePageSizeFromLayout(PdLayout_e layout, Sheet page,
                                  PdGetPaperSizeAccuracy_e accuracy) {
  const int doublings = CountDoublings(layout);
  if (page.pageSize == PdPageSize_e::kCustom)
    return {page.pageSize, Double(page.dimension, doublings)};
  const auto* row = FindPageSizeDataFor(page.pageSize);
  if (!row) return {page.pageSize, {}};

  const PdPageSize_e pageSize = GetNupPageSize(page.pageSize, doublings);
  if (accuracy == PdGetPaperSizeAccuracy_e::kFromPoints)
    return {pageSize, PdConvertFromPoints(Double(row->points, doublings), gc_recordUnitFactor)};
  // A built-in sheet is not always exactly twice its half.
  const auto* sheetRow = FindPageSizeDataFor(pageSize);
  const MvDimension dimension = sheetRow ? sheetRow->dimension : Double(row->dimension, doublings);
  return {pageSize, MvConvertFactor(dimension, gc_paperUnitFactor, gc_recordUnitFactor)};
}

Sheet GetTargetSheet(const PdSheetSettings& settings, PdGetPaperSizeAccuracy_e accuracy) {
  const PdPageSize_e pageSize = PdTargetPaperSizeToPageSize(settings.targetPaperSize);
  return {pageSize, settings.targetPaperSize == PdTargetPaperSize_e::kCustom
                        ? settings.customTargetPaperSize
                        : PdGetPaperSizeExtensions(pageSize, gc_recordUnitFactor, accuracy)};
}

// The bound edge must run across the paper path.
PdFeedDir_e GetFeedDirForBinding(PdOrientation_e orientation, PdBinding_e binding) {
  const auto boundOnShortEdge =
      binding == PdBinding_e::kTop ? PdOrientation_e::kPort : PdOrientation_e::kLand;
  return orientation == boundOnShortEdge ? PdFeedDir_e::kShortEdge : PdFeedDir_e::kLongEdge;
}

PdOrientation_e Turn(PdOrientation_e orientation) {
  return orientation == PdOrientation_e::kPort ? PdOrientation_e::kLand : PdOrientation_e::kPort;
}

PdAllowedFeedDir_e Allow(PdFeedDir_e feedDir) {
  using enum PdAllowedFeedDir_e;
  if (feedDir == PdFeedDir_e::kLongEdge) return kAllowLongEdge;
  return feedDir == PdFeedDir_e::kShortEdge ? kAllowShortEdge : kAllowAuto;
}

}  // namespace

PdSheetSettings PdGetSheetSettings(const PdCoreData& record) {
  return {
      .pageSize = record.Member<DtPageSize>().Enum(),
      .customPageSize = {record.Member<DtCustomPageSizeWidth>().Val(),
                         record.Member<DtCustomPageSizeHeight>().Val()},
      .pageSizeName = record.Member<DtPageSizeName>().View(),
      .feedDir = record.Member<DtFeedDir>().Enum(),
      .targetPaperSize = record.Member<DtTargetPaperSize>().Enum(),
      .customTargetPaperSize = {record.Member<DtCustomTargetPaperSizeWidth>().Val(),
                                record.Member<DtCustomTargetPaperSizeHeight>().Val()},
      .targetPaperSizeName = record.Member<DtTargetPaperSizeName>().View(),
      .profile = PdGetPaperProfileSheet(record, PaperProfileType_e::kMain),
      .layout = record.Member<DtLayout>().Enum(),
      .nUpCount = record.Member<DtNUpCount>().Enum(),
      .orientation = record.Member<DtOrientation>().Enum(),
      .binding = record.Member<DtBinding>().Enum(),
      .staple = record.Member<DtStaple>().Enum(),
      .punch = record.Member<DtPunch>().Enum(),
      .fold = record.Member<DtFold>().Enum(),
      .ringBinding = record.Member<DtRingBinding>().Enum(),
  };
}

PdFinalPageSize PdGetFinalPageSize(const PdSheetSettings& settings,
                                   PdGetPaperSizeAccuracy_e accuracy) {
  const PdLayout_e layout =
      settings.layout <= PdLayout_e::k8Repeat ? settings.layout : PdLayout_e::kNone;
  PdFinalPageSize size{
      .pageSize = PdPageSize_e::kCustom,
      .feedDir = settings.feedDir,
      .orientation = PdOrientation_e::kNotSet,
      .binding = settings.binding,
      .bindingSideRelevant = PdIsBindingSideRelevant(settings.staple, settings.punch, settings.fold,
                                                     settings.ringBinding),
  };
  if (settings.nUpCount <= PdNUpCount_e::k16Reverse &&
      settings.orientation <= PdOrientation_e::kLand)
    size.orientation = PdGetFinalOrientation(layout, settings.nUpCount, settings.orientation);
  if (size.feedDir == PdFeedDir_e::kAuto && size.bindingSideRelevant)
    size.feedDir = GetFeedDirForBinding(size.orientation, size.binding);

  Sheet sheet{settings.pageSize, settings.customPageSize};
  if (settings.targetPaperSize == PdTargetPaperSize_e::kPaperProfile &&
      !settings.profile.dimension.IsZero()) {
    size.source = Source_e::kPaperProfile;
    size.feedDir = settings.profile.feedDir;
    sheet = {settings.profile.pageSize, settings.profile.dimension};
  } else if (settings.targetPaperSize > PdTargetPaperSize_e::kPaperProfile) {
    size.source = Source_e::kTargetPaperSize;
    size.name = settings.targetPaperSizeName;
    sheet = GetTargetSheet(settings, accuracy);
  } else {
    size.source = Source_e::kPageSize;
    if (settings.pageSize == PdPageSize_e::kCustom && layout == PdLayout_e::kNone)
      size.name = settings.pageSizeName;
    sheet = CalculatePageSizeFromLayout(layout, sheet, accuracy);
  }
  size.pageSize = sheet.pageSize;
  size.width = MvConvertFactor(sheet.dimension.width, gc_recordUnitFactor, gc_paperUnitFactor);
  size.height = MvConvertFactor(sheet.dimension.height, gc_recordUnitFactor, gc_paperUnitFactor);
  return size;
}

PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record) {
  return PdGetFinalPageSize(PdGetSheetSettings(record));
}

PdFinalPageSize PdGetFinalPageSize(const PdCoreData& record, const PdPerPageEntry_t& entry) {
  return PdGetFinalPageSize(PdGetFinalPageSize(record), entry);
}

PdFinalPageSize PdGetFinalPageSize(const PdFinalPageSize& body, const PdPerPageEntry_t& entry) {
  const PdTrayData& paper = entry.value;
  if (!paper.IsPageSizeSameAsBody())
    return {.pageSize = paper.pageSize,
            .width = paper.width,
            .height = paper.height,
            .feedDir = paper.feedDirection,
            .source = paper.IsPageSizeByPaperProfile() ? Source_e::kPerPagePaperProfile
                                                       : Source_e::kPerPageSetting};

  PdFinalPageSize size = body;
  size.source = Source_e::kPerPageSetting;
  if (paper.feedDirection != PdFeedDir_e::kAuto) size.feedDir = paper.feedDirection;
  return size;
}

PdOrientation_e PdGetFinalOrientation(PdLayout_e layout, PdNUpCount_e nUpCount,
                                      PdOrientation_e orientation) {
  using enum PdLayout_e;
  switch (layout) {
    case kBooklet:
      orientation = Turn(orientation);
      [[fallthrough]];
    case kNone:
      return PdDoesNUpTurnSheet(nUpCount) ? Turn(orientation) : orientation;
    case k4in1Horizontal:
    case k4in1Vertical:
    case k4Repeat:
      return orientation;
    default:
      return Turn(orientation);
  }
}

bool PdDoesNUpTurnSheet(PdNUpCount_e nUpCount) {
  using enum PdNUpCount_e;
  constexpr PdNUpCount_e sc_turning[] = {k2, k2Reverse, k6, k6Reverse, k8, k8Reverse};
  return contains(sc_turning, nUpCount);
}

bool PdIsBindingSideRelevant(PdStaple_e staple, PdPunch_e punch, PdFold_e fold,
                             PdRingBinding_e ringBinding) {
  using enum PdStaple_e;
  const bool cornerStaple = staple >= k1StapleLeft && staple <= k1Staple;
  const bool twoStaples = staple >= k2Staples && staple <= k2StaplesNarrow;
  return twoStaples || (cornerStaple && fold == PdFold_e::kZFold) || punch != PdPunch_e::kNone ||
         ringBinding == PdRingBinding_e::kTrue;
}

PdAllowedFeedDirs_t PdGetAllowedFeedingDirection(const PdFinalPageSize& size) {
  using enum PdAllowedFeedDir_e;
  // A profile says how its paper lies in the tray.
  if (size.IsByPaperProfile()) return Allow(size.feedDir);
  const auto* row = FindPageSizeDataFor(size.pageSize);
  if (!row || row->onlyFeedDir == PdFeedDir_e::kAuto) return kAllowAll;
  return Allow(row->onlyFeedDir) | kAllowAuto;
}
