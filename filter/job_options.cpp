#include "filter/job_options.h"

#include <algorithm>
#include <charconv>

#include "core/defaults/defaults.h"
#include "core/defaults/verification.h"
#include "core/record/record_pieces.h"
#include "utility/mv_number_text.h"
#include "utility/mv_regex.h"
#include "utility/mv_text.h"

namespace {

constexpr const char* sc_customSizePattern =
    R"(^Custom\.((\+|-)?[0-9]+(\.[0-9]+)?)x((\+|-)?[0-9]+(\.[0-9]+)?)(in|cm|mm)?$)";
constexpr std::size_t sc_widthGroup = 1, sc_heightGroup = 4, sc_unitGroup = 7;

// The printing system matches choices in either case, and the header must name the paper it chose.
bool IsSameWord(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, {}, MvAsciiToLower, MvAsciiToLower);
}

// 0 when the text does not begin with a number.
long long NumberIn(std::string_view text) {
  long long number = 0;
  MvConvertFromString(text, number);
  return number;
}

std::optional<RequestedPaper> ParseBuiltInSize(std::string_view item) {
  for (std::uint32_t index = 0; index < gc_dfPageSize.OptionCount(); ++index)
    if (IsSameWord(item, gc_dfPageSize.options[index].codes.ppdCode))
      return {{PdPageSize_e{index}}};
  return std::nullopt;
}

double MillimetresIn(std::string_view unit) {
  constexpr double inch = 25.4, pointsPerInch = 72;
  if (IsSameWord(unit, "mm")) return 1;
  if (IsSameWord(unit, "cm")) return 10;
  return IsSameWord(unit, "in") ? inch : inch / pointsPerInch;
}

// 0 for an extent beyond the limits.
std::uint32_t ParseExtent(std::string_view number, std::string_view unit,
                          const PdRangeFeature<std::uint32_t>& definition) {
  if (number.starts_with('+')) number.remove_prefix(1);
  double value = 0;
  std::from_chars(number.data(), number.data() + number.size(), value);
  const std::uint32_t extent = MvRound(value * MillimetresIn(unit) * definition.scale);
  return extent >= definition.minimum && extent <= definition.maximum ? extent : 0;
}

std::optional<RequestedPaper> ParseCustomSize(std::string_view item, const MvRegEx& pattern) {
  const std::vector<std::string> groups = pattern.Match(std::string(item));
  if (groups.empty()) return std::nullopt;
  const std::string& unit = groups[sc_unitGroup];
  const MvDimension size = {ParseExtent(groups[sc_widthGroup], unit, gc_dfCustomPageSizeWidth),
                            ParseExtent(groups[sc_heightGroup], unit, gc_dfCustomPageSizeHeight)};
  if (size.IsZero()) return std::nullopt;
  return {{PdPageSize_e::kCustom, size}};
}

const MvRegEx& CustomSizePattern() {
  static const MvRegEx s_pattern = [] {
    MvRegEx pattern;
    pattern.Compile(sc_customSizePattern, REG_EXTENDED | REG_ICASE);
    return pattern;
  }();
  return s_pattern;
}

std::optional<bool> IsLandscape(const platform::JobOptions& options) {
  // The print dialog and the printing protocol number the orientations differently.
  if (const auto value = options.FindContaining("PMOrientation")) {
    constexpr long long landscape = 2, reverseLandscape = 4;
    return NumberIn(*value) == landscape || NumberIn(*value) == reverseLandscape;
  }
  if (const auto value = options.Find("orientation-requested")) {
    constexpr long long landscape = 4, reverseLandscape = 5;
    return NumberIn(*value) == landscape || NumberIn(*value) == reverseLandscape;
  }
  if (const auto value = options.Find("landscape"))
    return IsSameWord(*value, "true") || IsSameWord(*value, "yes") || IsSameWord(*value, "on");
  return std::nullopt;
}

}  // namespace

PdCoreData ReadRecord(const platform::JobOptions& options) {
  std::optional<PdCoreData> record = PdJoinRecord(
      [&](const std::string& key) { return std::optional<std::string>(options.Find(key)); });
  if (!record) return PdGetCoreDefaults();
  PdVerifyCoreData(*record);
  return *record;
}

// Besides the size, the list may name a tray or a media type.
std::optional<RequestedPaper> ReadPaper(const platform::JobOptions& options) {
  for (std::string_view list = options.Find("media").value_or(""); !list.empty();) {
    const std::string_view item = list.substr(0, list.find(','));
    if (const auto paper = ParseBuiltInSize(item)) return paper;
    if (const auto paper = ParseCustomSize(item, CustomSizePattern())) return paper;
    list.remove_prefix(MvMin(item.size() + 1, list.size()));
  }
  return std::nullopt;
}

std::optional<PdOrientation_e> ReadOrientation(const platform::JobOptions& options) {
  const std::optional<bool> landscape = IsLandscape(options);
  if (!landscape) return std::nullopt;
  return *landscape ? PdOrientation_e::kLand : PdOrientation_e::kPort;
}

std::optional<std::uint16_t> ReadCopies(const platform::JobOptions& options) {
  const long long copies = NumberIn(options.FindContaining("PMCopies").value_or(""));
  if (copies < gc_dfNumCopies.minimum || copies > gc_dfNumCopies.maximum) return std::nullopt;
  return static_cast<std::uint16_t>(copies);
}
