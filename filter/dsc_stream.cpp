#include "filter/dsc_stream.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace {

// The conventions allow a comment no more, so the rest of a longer line means nothing.
constexpr std::size_t sc_maxCommentLength = 255;

// A longer block stays in the job, and its feature goes at the end of the set-up section.
constexpr std::size_t sc_maxHeldBlockSize = 256 * 1024;

// Sections in which a comment belongs to something embedded and not to the job.
constexpr std::array<std::string_view, 10> sc_sections = {
    "Feature", "Document", "Resource", "ProcSet",     "File",
    "Font",    "Binary",   "Data",     "CustomColor", "Object"};

constexpr std::string_view sc_blanks = " \t";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

std::size_t FindLineEnd(std::string_view text) {
  return std::find_if(text.begin(), text.end(), IsLineEnd) - text.begin();
}

// Removes the first word from the text and returns it.
std::string_view TakeWord(std::string_view& text) {
  text.remove_prefix(std::min(text.find_first_not_of(sc_blanks), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(sc_blanks));
  text.remove_prefix(word.size());
  return word;
}

// 0 when the first word is no count.
std::uint64_t TakeCount(std::string_view& text) {
  const std::string_view word = TakeWord(text);
  std::uint64_t count = 0;
  std::from_chars(word.data(), word.data() + word.size(), count);
  return count;
}

// The keyword of a comment includes its colon, if it has one.
std::string_view KeywordOf(std::string_view comment) {
  const std::size_t end = comment.find_first_of(": \t");
  return comment.substr(0, end < comment.size() && comment[end] == ':' ? end + 1 : end);
}

// The section that the keyword names after the prefix; empty when there is none.
std::string_view SectionOf(std::string_view keyword, std::string_view prefix) {
  if (!keyword.starts_with(prefix)) return {};
  keyword.remove_prefix(prefix.size());
  if (keyword.ends_with(':')) keyword.remove_suffix(1);
  const auto section = std::find(sc_sections.begin(), sc_sections.end(), keyword);
  return section == sc_sections.end() ? std::string_view() : *section;
}

}  // namespace

DscStream::DscStream(std::string comments, std::vector<PpdFeature> features)
    : comments_(std::move(comments)) {
  for (PpdFeature& feature : features) features_.push_back({std::move(feature)});
}

std::string_view DscStream::Feed(std::string_view input) {
  output_.clear();
  output_.reserve(input.size() + comments_.size());
  while (!input.empty()) input.remove_prefix(IsDone() ? Pass(input) : Take(input));
  return output_;
}

std::string_view DscStream::Finish() {
  output_.clear();
  if (state_ == State_e::kComment) EndComment();
  EndLine();
  ReleaseHeldBlock();
  return output_;
}

std::size_t DscStream::Take(std::string_view input) {
  switch (state_) {
    case State_e::kComment:
      return TakeComment(input);
    case State_e::kRestOfLine:
      return TakeRestOfLine(input);
    case State_e::kAfterCr:
      return TakeAfterCr(input);
    case State_e::kCountedBytes:
      return TakeCountedBytes(input);
    default:
      return TakeText(input);
  }
}

// Leaps from one percent sign to the next, which is much faster than going line by line.
std::size_t DscStream::TakeText(std::string_view input) {
  for (auto at = input.find('%'); at != input.npos; at = input.find('%', at + 1)) {
    if (at == 0 ? atLineStart_ : IsLineEnd(input[at - 1])) {
      state_ = State_e::kComment;
      return Pass(input.substr(0, at));
    }
  }
  atLineStart_ = IsLineEnd(input.back());
  return Pass(input);
}

std::size_t DscStream::TakeComment(std::string_view input) {
  const std::size_t count = FindLineEnd(input.substr(0, sc_maxCommentLength - comment_.size()));
  comment_.append(input.substr(0, count));
  if (count < input.size()) EndComment();
  return count;
}

std::size_t DscStream::TakeRestOfLine(std::string_view input) {
  const std::size_t end = FindLineEnd(input);
  const std::size_t count = Pass(input.substr(0, end + 1));
  if (end == input.size()) return count;
  state_ = State_e::kAfterCr;
  if (input[end] == '\n') EndLine();
  return count;
}

std::size_t DscStream::TakeAfterCr(std::string_view input) {
  const std::size_t count = input.starts_with('\n') ? Pass("\n") : 0;
  EndLine();
  return count;
}

std::size_t DscStream::TakeCountedBytes(std::string_view input) {
  const std::size_t count = std::min<std::uint64_t>(countedBytes_, input.size());
  countedBytes_ -= count;
  if (countedBytes_ == 0) state_ = State_e::kText;
  return Pass(input.substr(0, count));
}

void DscStream::EndComment() {
  const std::string_view keyword = KeywordOf(comment_);
  const std::string_view arguments = std::string_view(comment_).substr(keyword.size());
  if (sectionDepth_ == 0) FollowJob(keyword, arguments);
  FollowSections(keyword, arguments);
  Pass(comment_);
  comment_.clear();
  state_ = State_e::kRestOfLine;
}

void DscStream::EndLine() {
  if (replacement_ && sectionDepth_ == 0) {
    heldBlock_.clear();
    WriteFeature(*std::exchange(replacement_, nullptr));
  }

  atLineStart_ = true;
  if (countedLines_ > 0) {
    --countedLines_;
    state_ = State_e::kRestOfLine;
  } else {
    state_ = countedBytes_ > 0 ? State_e::kCountedBytes : State_e::kText;
  }
}

void DscStream::FollowJob(std::string_view keyword, std::string_view arguments) {
  if (keyword.starts_with("%%EndComment")) {
    output_ += std::exchange(comments_, {});
  } else if (keyword == "%%BeginSetup") {
    inSetup_ = true;
  } else if (keyword == "%%BeginFeature:" && inSetup_) {
    HoldBlockIfPending(arguments);
  } else if (keyword == "%%EndSetup" ||
             (inSetup_ && (keyword == "%%Page:" || keyword == "%%Trailer"))) {
    // A job may leave out the end of its set-up section, which then ends where the pages or the
    // trailer begin: no feature of the pages is replaced, and none goes into a page.
    for (PendingFeature& pending : features_)
      if (!pending.written) WriteFeature(pending);
    features_.clear();
    inSetup_ = false;
  } else if (keyword == "%%Page:") {
    features_.clear();  // The set-up section precedes the pages, so this job has none.
  }
}

void DscStream::FollowSections(std::string_view keyword, std::string_view arguments) {
  if (sectionDepth_ > 0 && SectionOf(keyword, "%%End") == section_) --sectionDepth_;

  const std::string_view opened = SectionOf(keyword, "%%Begin");
  if (opened.empty() || !keyword.ends_with(':')) return;
  if (sectionDepth_ == 0) section_ = opened;
  if (opened == section_) ++sectionDepth_;

  // Counted data may hold anything, the comment that would end its section included.
  if (opened == "Binary" || opened == "Data") {
    const std::uint64_t count = TakeCount(arguments);
    TakeWord(arguments);  // How the data is encoded.
    (TakeWord(arguments) == "Lines" ? countedLines_ : countedBytes_) = count;
  }
}

void DscStream::HoldBlockIfPending(std::string_view arguments) {
  std::string_view keyword = TakeWord(arguments);
  if (keyword.starts_with('*')) keyword.remove_prefix(1);
  for (PendingFeature& pending : features_)
    if (pending.feature.keyword == keyword) replacement_ = &pending;
}

void DscStream::ReleaseHeldBlock() {
  replacement_ = nullptr;
  output_ += std::exchange(heldBlock_, {});
}

void DscStream::WriteFeature(PendingFeature& pending) {
  const auto& [keyword, choice, code] = pending.feature;
  output_ += "%%BeginFeature: *" + keyword + ' ' + choice + '\n' + code;
  if (!IsLineEnd(output_.back())) output_ += '\n';
  output_ += "%%EndFeature\n";
  pending.written = true;
}

std::size_t DscStream::Pass(std::string_view bytes) {
  if (replacement_ && heldBlock_.size() + bytes.size() > sc_maxHeldBlockSize) ReleaseHeldBlock();
  (replacement_ ? heldBlock_ : output_).append(bytes);
  return bytes.size();
}
