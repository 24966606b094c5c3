#include "core/record/core_data.h"

#include <cstring>

#include "core/record/version.h"

PdCoreData::PdCoreData(Image_t image) { std::memcpy(this, image.data(), image.size()); }

std::optional<PdCoreData> PdCoreData::FromImage(std::span<const std::uint8_t> image) {
  if (image.size() != gc_coreDataSize) return std::nullopt;
  std::optional<PdCoreData> record(std::in_place, image.first<gc_coreDataSize>());
  if (record->Version() != PdGetCoreDataVersion()) record.reset();
  return record;
}

std::optional<PdCoreData> PdCoreData::FromImage(std::string_view image) {
  return FromImage(std::span(reinterpret_cast<const std::uint8_t*>(image.data()), image.size()));
}
