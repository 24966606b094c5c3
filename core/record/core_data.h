// The job settings record. Its bytes are what travels between the dialog extension, the settings
// user interface and the job filter, so its layout is a wire format.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

#include "core/record/settings.h"

inline constexpr std::size_t gc_coreDataSize = 27'526;

// A plain value that can hold any bytes; verification makes it agree with the definitions.
class PdCoreData {
 public:
  using Image_t = std::span<const std::uint8_t, gc_coreDataSize>;

  // Only the settings user interface knows what these mean; the driver carries them along.
  struct FavoriteSettingsData {
    std::uint8_t first = 0;
    PdBigEndian<std::uint32_t> second;
  };

  // All zero, which is not the default record.
  constexpr PdCoreData() = default;

  // Takes the bytes as they are, whatever their version.
  explicit PdCoreData(Image_t image);

  // What every receiver does: nothing unless the image has the record's length and our version.
  static std::optional<PdCoreData> FromImage(std::span<const std::uint8_t> image);
  static std::optional<PdCoreData> FromImage(std::string_view image);

  Image_t Bytes() const {
    return Image_t(reinterpret_cast<const std::uint8_t*>(this), gc_coreDataSize);
  }

  constexpr std::uint32_t Version() const { return version_.Val(); }
  constexpr void SetVersion(std::uint32_t version) { version_ = PdBigEndian(version); }

  constexpr void SetFavorites(std::uint8_t first, std::uint32_t second) {
    favorites_ = {first, PdBigEndian(second)};
  }

  template <class Dt>
  constexpr Dt& Member() {
    return Dt::MemberOf(members_);
  }
  template <class Dt>
  constexpr const Dt& Member() const {
    return Dt::MemberOf(members_);
  }

 private:
  struct Members {
#define PD_SETTING(Name) Dt##Name m##Name;
#include "core/record/settings.def"
  };

  PdBigEndian<std::uint32_t> version_;
  FavoriteSettingsData favorites_;
  Members members_;
};

static_assert(sizeof(PdCoreData) == gc_coreDataSize && alignof(PdCoreData) == 1);
static_assert(std::is_trivially_copyable_v<PdCoreData>);
