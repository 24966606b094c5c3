#include "core/paper/binding.h"

#include "core/paper/final_page_size.h"

namespace {

bool IsReverseOrder(PdNUpCount_e nUpCount) {
  using enum PdNUpCount_e;
  constexpr PdNUpCount_e sc_reverse[] = {k2Reverse, k4Reverse, k6Reverse,
                                         k8Reverse, k9Reverse, k16Reverse};
  return contains(sc_reverse, nUpCount);
}

// Whether the finisher meets the short edge of the document's pages. A sheet that can be fed either
// way is fed so that it does not; an imposition lays the pages across the sheet.
bool IsBoundOnShortEdge(const PdCoreData& record) {
  const PdAllowedFeedDirs_t allowed = PdGetAllowedFeedingDirection(PdGetFinalPageSize(record));
  const bool shortEdge = allowed.IsSet(PdAllowedFeedDir_e::kAllowShortEdge);
  if (shortEdge == allowed.IsSet(PdAllowedFeedDir_e::kAllowLongEdge)) return false;
  const bool imposed = record.Member<DtLayout>() != PdLayout_e::kNone &&
                       !PdDoesNUpTurnSheet(record.Member<DtNUpCount>().Enum());
  return shortEdge != imposed;
}

}  // namespace

PdBinding_e PdGetBindingDefault(const PdCoreData& record) {
  const PdOrientation_e orientation = record.Member<DtOrientation>().Enum();
  if (orientation > PdOrientation_e::kLand) return PdBinding_e::kNotSet;

  const bool wantsTop = IsBoundOnShortEdge(record) == (orientation == PdOrientation_e::kPort);
  const PdBinding_e binding = record.Member<DtBinding>().Enum();
  return wantsTop == (binding == PdBinding_e::kTop) ? binding : PdGetBestOtherBindingSide(record);
}

PdBinding_e PdGetBestOtherBindingSide(PdBinding_e binding, PdStaple_e staple, PdNUpCount_e nUpCount,
                                      PdLayout_e layout) {
  using enum PdBinding_e;
  if (binding == kLeft || binding == kRight) return kTop;
  if (staple == PdStaple_e::k1StapleRight) return kRight;
  if (staple == PdStaple_e::k1StapleLeft || layout != PdLayout_e::kNone) return kLeft;
  return IsReverseOrder(nUpCount) ? kRight : kLeft;
}

PdBinding_e PdGetBestOtherBindingSide(const PdCoreData& record) {
  return PdGetBestOtherBindingSide(
      record.Member<DtBinding>().Enum(), record.Member<DtStaple>().Enum(),
      record.Member<DtNUpCount>().Enum(), record.Member<DtLayout>().Enum());
}
