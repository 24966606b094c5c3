// Copies a PostScript job, and inserts the driver's own text at the places that the job's document
// structuring (DSC) comments mark. Every other byte passes unchanged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A choice of the printer description, with the PostScript that selects it.
struct PpdFeature {
  std::string keyword;
  std::string choice;
  std::string code;
};

// The output does not depend on how the input is cut into pieces, nor the memory on its size.
class DscStream {
 public:
  // `comments` goes before the line that ends the job's header comments. Each feature replaces the
  // blocks with its keyword in the set-up section, or else goes at the end of that section.
  DscStream(std::string comments, std::vector<PpdFeature> features);

  // Takes the next piece of the job and returns what can be sent on, valid until the next call.
  std::string_view Feed(std::string_view input);

  // Returns what was still held back when the job ended.
  std::string_view Finish();

  // True once the rest of the job would pass unchanged, so the caller may copy it directly.
  bool IsDone() const { return comments_.empty() && features_.empty(); }

 private:
  enum class State_e { kText, kComment, kRestOfLine, kAfterCr, kCountedBytes };

  struct PendingFeature {
    PpdFeature feature;
    bool written = false;
  };

  // Each takes what belongs to its state from the front of the input and returns how much that was.
  std::size_t Take(std::string_view input);
  std::size_t TakeText(std::string_view input);
  std::size_t TakeComment(std::string_view input);
  std::size_t TakeRestOfLine(std::string_view input);
  std::size_t TakeAfterCr(std::string_view input);
  std::size_t TakeCountedBytes(std::string_view input);

  void EndComment();
  void EndLine();
  void FollowJob(std::string_view keyword, std::string_view arguments);
  void FollowSections(std::string_view keyword, std::string_view arguments);
  void HoldBlockIfPending(std::string_view arguments);
  void ReleaseHeldBlock();
  void WriteFeature(PendingFeature& pending);
  std::size_t Pass(std::string_view bytes);

  std::string comments_;
  std::vector<PendingFeature> features_;
  std::string output_;

  State_e state_ = State_e::kText;
  bool atLineStart_ = true;
  std::string comment_;  // The start of the current line, while it may be a comment.
  std::uint64_t countedBytes_ = 0;
  std::uint64_t countedLines_ = 0;

  bool inSetup_ = false;

  // Only the outermost section is followed, so that an embedded file whose own sections do not
  // balance cannot hide the rest of the job.
  std::string_view section_;
  std::uint64_t sectionDepth_ = 0;

  // A block is held back until it ends: replacing one that never does would swallow the job.
  PendingFeature* replacement_ = nullptr;
  std::string heldBlock_;
};
