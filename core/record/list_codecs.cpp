#include "core/record/list_codecs.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

#include "core/record/byte_stream.h"
#include "utility/mv_text.h"

namespace {

// A per-page block begins with these two and its count. One that begins with any other number is
// from before the format had a version, and that number is its count.
constexpr std::uint16_t sc_nTrayDataDescriptionMagic = 0xFFFF;
constexpr std::uint8_t sc_nTrayDataDescriptionVersion = 2;

constexpr std::size_t sc_maxBlockSize = 0xFFFF;
constexpr std::size_t sc_leastEntrySize = 34;  // a per-page entry without texts, tabs or pages

class Writer {
 public:
  explicit Writer(std::span<std::uint8_t> buffer, std::size_t position = 0)
      : buffer_(buffer), position_(position) {}

  std::size_t Position() const { return position_; }
  bool Fits() const { return position_ <= buffer_.size(); }

  template <class T>
  void Number(T value) {
    PdWriteToByteStream(value, buffer_, position_);
  }

  template <class... Choice>
  void Choices(Choice... choice) {
    (Number(static_cast<std::uint8_t>(choice)), ...);
  }

  // A zero inside the text would end it early and shift every field behind it.
  void Text(std::string_view text) {
    PdWriteToByteStream(MvUpToTerminator(text), buffer_, position_);
  }

  // Writes the size, or the most that T holds, and returns which.
  template <class T>
  T Count(std::size_t size) {
    const auto count = static_cast<T>(std::min<std::size_t>(size, std::numeric_limits<T>::max()));
    Number(count);
    return count;
  }

  void Ranges(std::span<const PdPageRange> ranges) {
    PdWriteRangeToBuffer(ranges, buffer_, position_);
  }

 private:
  std::span<std::uint8_t> buffer_;
  std::size_t position_;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> data) : data_(data) {}

  bool HasMore() const { return position_ < data_.size(); }
  bool Fits() const { return position_ <= data_.size(); }

  template <class T>
  T Number(T fallback = 0) {
    return PdReadFromByteStream(data_, position_, fallback);
  }

  template <class T, class Limit>
  T UpTo(Limit maximum) {
    return std::min(Number<T>(), static_cast<T>(maximum));
  }

  template <class Choice>
  Choice ChoiceUpTo(Choice last, Choice fallback = {}) {
    return std::min(static_cast<Choice>(Number(static_cast<std::uint8_t>(fallback))), last);
  }

  std::string_view Text(std::string_view fallback = {}) {
    return PdReadFromByteStream(data_, position_, fallback);
  }

  void Ranges(PdPageRanges_t& ranges) { PdReadRangeFromBuffer(data_, position_, ranges); }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
};

void WriteFinishing(const PdTrayData& entry, Writer& out) {
  out.Choices(entry.punch, entry.staple, entry.finishStapling);
}

void ReadFinishing(PdTrayData& entry, Reader& in) {
  entry.punch = in.ChoiceUpTo(PdPPSPunch_e::kGBCDoubleStreampunch);
  entry.staple = in.ChoiceUpTo(PdPPSStaple_e::k2StaplesNarrow);
  entry.finishStapling = in.ChoiceUpTo(PdPPSFinishStapling_e::kOn);
}

void WriteMedia(const PdMediaData& media, Writer& out) {
  out.Choices(media.mediaType, media.mediaWeight, media.mediaColor);
  out.Text(media.customColorName.View());
  out.Choices(media.prepunched);
}

void ReadMedia(PdMediaData& media, Reader& in, PdDecodeOptions options) {
  media.mediaType = in.ChoiceUpTo(PdMediaTypeAuto_e::kNotSet);
  media.mediaWeight = in.ChoiceUpTo(PdMediaWeightAuto_e::kNotSet);
  media.mediaColor = in.ChoiceUpTo(PdMediaColorAuto_e::kNotSet);
  if (!options.withoutColorNames) media.customColorName = in.Text();
  media.prepunched = in.ChoiceUpTo(PdMediaPrepunchedAuto_e::kNotSet);
}

void WriteSubTabData(const PdTabSubData& tab, Writer& out) {
  out.Choices(tab.pageMode, tab.tabType, tab.insert, tab.tabPosition, tab.textColor);
  out.Text(tab.tabText);
}

void ReadSubTabData(PdTabSubData& tab, Reader& in) {
  tab.pageMode = in.ChoiceUpTo(PdTPPSPageMode_e::kNoTab);
  tab.tabType = in.ChoiceUpTo(PdTPPSTabType_e::kTab2);
  tab.insert = in.ChoiceUpTo(PdTPPSInsert_e::kAfter);
  tab.tabPosition = in.UpTo<std::uint8_t>(gc_lastTabPosition);
  tab.textColor = in.ChoiceUpTo(PdTPPSTabTextColor_e::kAqua);
  tab.tabText = in.Text();
}

void WriteInsertedTabs(std::span<const PdTrayData> tabs, Writer& out) {
  for (const auto& tab : tabs.first(out.Count<std::uint8_t>(tabs.size()))) {
    WriteFinishing(tab, out);
    out.Number(tab.insertions);
    WriteSubTabData(tab.tabData, out);
  }
}

void ReadInsertedTabs(std::vector<PdTrayData>& tabs, Reader& in) {
  for (auto left = in.Number<std::uint8_t>(); left > 0 && in.HasMore(); --left) {
    auto& tab = tabs.emplace_back();
    tab.printType = PdPPSPrintType_e::kTab;
    ReadFinishing(tab, in);
    tab.insertions = in.UpTo<std::uint16_t>(gc_dfTPPSInsertions.maximum);
    ReadSubTabData(tab.tabData, in);
  }
}

void WriteValue(const PdTrayData& entry, Writer& out) {
  out.Choices(entry.printType);
  WriteFinishing(entry, out);
  out.Choices(entry.feedDirection);
  out.Number(entry.paperProfileId);
  WriteMedia(entry.mediaData, out);
  out.Choices(entry.inputSlot);
  out.Number(entry.multiInsertionCount);
  out.Text(entry.pageSizeCode);
  out.Choices(entry.pageSize);
  out.Number(entry.width);
  out.Number(entry.height);
  WriteSubTabData(entry.tabData, out);
  WriteInsertedTabs(entry.subEntries, out);
}

void ReadValue(PdTrayData& entry, Reader& in, PdDecodeOptions options) {
  entry.printType = in.ChoiceUpTo(PdPPSPrintType_e::kInsertTabAfter);
  ReadFinishing(entry, in);
  entry.feedDirection = in.ChoiceUpTo(PdFeedDir_e::kShortEdge);
  entry.paperProfileId = in.Number<std::uint16_t>();
  ReadMedia(entry.mediaData, in, options);
  entry.inputSlot = in.ChoiceUpTo(PdPPSInputSlot_e::kPITray2);
  entry.multiInsertionCount = in.UpTo<std::uint16_t>(gc_dfPPSMultipleInsertions.maximum);
  entry.pageSizeCode = in.Text(gc_sameAsBodySizeCode);
  entry.pageSize = in.ChoiceUpTo(PdPageSize_e::kCustom, PdPageSize_e::kCustom);
  entry.width = in.UpTo<std::uint32_t>(gc_dfCustomPageSizeWidth.maximum);
  entry.height = in.UpTo<std::uint32_t>(gc_dfCustomPageSizeHeight.maximum);
  ReadSubTabData(entry.tabData, in);
  ReadInsertedTabs(entry.subEntries, in);
}

void WriteValue(std::uint32_t form, Writer& out) { out.Number(form); }

// Nothing for a format version that this driver does not know.
std::optional<std::uint16_t> ReadPerPageCount(Reader& in) {
  const auto first = in.Number<std::uint16_t>();
  if (first != sc_nTrayDataDescriptionMagic) return first;
  if (in.Number<std::uint8_t>() != sc_nTrayDataDescriptionVersion) return std::nullopt;
  return in.Number<std::uint16_t>();
}

// Returns the number of entries that fitted whole.
template <class T>
std::size_t WriteList(const std::vector<PdRangeOf<T>>& list, Writer& out) {
  if constexpr (std::is_same_v<T, PdTrayData>) {
    out.Number(sc_nTrayDataDescriptionMagic);
    out.Number(sc_nTrayDataDescriptionVersion);
  }
  out.Count<std::uint16_t>(list.size());
  std::size_t written = 0;
  for (const auto& entry : list) {
    WriteValue(entry.value, out);
    out.Ranges(entry.ranges);
    if (out.Fits()) ++written;
  }
  return written;
}

template <class List>
bool Encode(const List& list, std::span<std::uint8_t> buffer, std::size_t* stopAt) {
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
  if (stopAt) *stopAt = 0;
  if (buffer.size() > sc_maxBlockSize) return false;

  Writer out(buffer);
  const std::size_t written = WriteList(list, out);
  if (stopAt) *stopAt = written;
  return out.Fits();
}

template <class List>
std::size_t Measure(const List& list) {
  Writer nowhere({});
  WriteList(list, nowhere);
  return nowhere.Position();
}

// Returns false when nothing remains of the tab entry.
bool ApplyTabImageShift(PdTrayData& entry) {
  entry.tabData.insert = PdTPPSInsert_e::kOff;
  entry.tabData.tabPosition = gc_nextTabPosition;
  entry.tabData.tabText.clear();
  entry.subEntries.clear();
  return entry.tabData.pageMode == PdTPPSPageMode_e::kTab;
}

}  // namespace

bool PdWriteRangeToBuffer(std::span<const PdPageRange> ranges, std::span<std::uint8_t> buffer,
                          std::size_t& position) {
  Writer out(buffer, position);
  for (const auto& range : ranges.first(out.Count<std::uint16_t>(ranges.size()))) {
    const auto [firstPage, lastPage] = range.Normalized();
    out.Number(firstPage);
    out.Number(lastPage);
  }
  position = out.Position();
  return out.Fits();
}

bool PdReadRangeFromBuffer(std::span<const std::uint8_t> data, std::size_t& position,
                           PdPageRanges_t& ranges) {
  const auto read = [&] { return PdReadFromByteStream(data, position, std::uint16_t{0}); };
  // A page beyond the data reads as 0, which makes its range invalid.
  for (auto left = read(); left > 0 && position <= data.size(); --left) {
    const PdPageRange range{read(), read()};
    if (range.IsValid() && range.IsNormalized()) ranges.push_back(range);
  }
  return position <= data.size();
}

bool PdEncodeFromList(const PdPerPageList_t& list, std::span<std::uint8_t> buffer,
                      std::size_t* stopAt) {
  return Encode(list, buffer, stopAt);
}

bool PdEncodeFromList(const PdFormList_t& list, std::span<std::uint8_t> buffer,
                      std::size_t* stopAt) {
  return Encode(list, buffer, stopAt);
}

std::size_t PdGetEncodedSize(const PdPerPageList_t& list) { return Measure(list); }

std::size_t PdGetEncodedSize(const PdFormList_t& list) { return Measure(list); }

bool PdDecodeToList(std::span<const std::uint8_t> data, PdPerPageList_t& list,
                    PdDecodeOptions options) {
  list.clear();
  if (data.size() > sc_maxBlockSize) return false;
  Reader in(data);
  const auto count = ReadPerPageCount(in);
  if (!count) return false;

  auto left = *count;
  list.reserve(std::min<std::size_t>(left, data.size() / sc_leastEntrySize));
  for (; left > 0 && in.HasMore(); --left) {
    auto& [entry, ranges] = list.emplace_back();
    ReadValue(entry, in, options);
    in.Ranges(ranges);
    if (entry.IsTab() && (ranges.empty() || (options.tabImageShift && !ApplyTabImageShift(entry))))
      list.pop_back();
  }
  return left == 0 && in.Fits();
}

bool PdDecodeToList(std::span<const std::uint8_t> data, PdFormList_t& list) {
  list.clear();
  if (data.size() > sc_maxBlockSize) return false;
  Reader in(data);
  auto left = in.Number<std::uint16_t>();
  for (; left > 0 && in.HasMore(); --left) {
    auto& [form, ranges] = list.emplace_back();
    form = in.Number(gc_noForm);
    in.Ranges(ranges);
  }
  return left == 0 && in.Fits();
}

PdPerPageList_t PdGetPerPageEntries(const PdCoreData& record) {
  PdPerPageList_t list;
  PdDecodeToList(record.Member<DtPageSpecificTrays>().Bytes(), list,
                 {.tabImageShift = record.Member<DtTabImageShift>() == PdTabImageShift_e::kTrue});
  return list;
}

std::size_t PdGetCount(const DtPageSpecificTrays& block) {
  Reader in(block.Bytes());
  return ReadPerPageCount(in).value_or(0);
}

std::size_t PdGetCount(const DtPageSpecificForms& block) {
  return Reader(block.Bytes()).Number<std::uint16_t>();
}
