#include "core/record/list_values.h"

namespace {

std::uint16_t MovePage(std::uint16_t page, std::uint16_t offset, int direction) {
  if (page == 0) return offset;
  const int moved = page + direction * offset;
  return moved < 0 || moved > gc_maxPage ? 0 : static_cast<std::uint16_t>(moved);
}

}  // namespace

bool PdPageRange::Overlaps(const PdPageRange& other) const {
  const PdPageRange a = Normalized();
  const PdPageRange b = other.Normalized();
  return a.firstPage <= b.lastPage && b.firstPage <= a.lastPage;
}

void PdPageRange::MoveUp(std::uint16_t offset) {
  *this = {MovePage(firstPage, offset, +1), MovePage(lastPage, offset, +1)};
}

void PdPageRange::MoveDown(std::uint16_t offset) {
  *this = {MovePage(firstPage, offset, -1), MovePage(lastPage, offset, -1)};
}

const PdPaperProfileData* PdPaperProfiles_t::find(std::uint16_t id) const {
  for (const auto& profile : profiles)
    if (profile.id == id) return &profile;
  return nullptr;
}

bool PdTrayData::IsPageSizeSameAsBody() const {
  return pageSize == PdPageSize_e::kCustom && width == 0 && height == 0 &&
         pageSizeCode == gc_sameAsBodySizeCode;
}

bool PdTrayData::IsPageSizeByPaperProfile() const {
  const bool lacksDimension = pageSize == PdPageSize_e::kCustom && (width == 0 || height == 0);
  return paperProfileId != gc_noPaperProfile && pageSizeCode == gc_paperProfileSizeCode &&
         !lacksDimension;
}

bool PdTrayData::IsPaperProfileWithNoPageSize() const {
  return paperProfileId != gc_noPaperProfile && !IsPageSizeByPaperProfile();
}

void PdTrayData::SetToPaperProfile(const PdPaperProfileData* profile) {
  paperProfileId = profile ? profile->id : gc_noPaperProfile;
  if (paperProfileId == gc_noPaperProfile) return;
  mediaData = profile->mediaData;
  feedDirection = profile->feedDirection;

  if (profile->IsPaperProfileWithoutPageSize()) return;
  pageSize = profile->pageSize;
  pageSizeCode = std::string(gc_paperProfileSizeCode);
  width = profile->width;
  height = profile->height;
}

void PdTrayData::SetPageSizeToSameAsBody(DeselectPaperProfile_e mode) {
  if (mode == DeselectPaperProfile_e::kDeselect) paperProfileId = gc_noPaperProfile;
  pageSize = PdPageSize_e::kCustom;
  pageSizeCode = std::string(gc_sameAsBodySizeCode);
  width = 0;
  height = 0;
}
