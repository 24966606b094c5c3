// The PostScript of a job, through the stream that inserts the comments and the features.

#include <string>

#include "filter/dsc_stream.h"
#include "fuzz/fuzzer.h"

namespace {

constexpr std::string_view sc_comments = "%%Inserted: comments\n";

// No block of a job can name the first keyword, which has a space, so it replaces nothing.
const PpdFeature sc_added = {"Inserted feature", "True", "added\n"};
const PpdFeature sc_replacing = {"Duplex", "True", "replaced\n"};

std::string Filter(std::string_view job, std::size_t pieceSize, const PpdFeature& feature) {
  DscStream stream(std::string(sc_comments), {feature});
  std::string output;
  ForEachPiece(job, pieceSize, [&](std::string_view piece) {
    output += stream.IsDone() ? piece : stream.Feed(piece);
  });
  return output.append(stream.Finish());
}

std::string Without(std::string_view insertion, std::string text) {
  const std::size_t at = text.find(insertion);
  return at == text.npos ? text : text.erase(at, insertion.size());
}

void CheckPassesWhole(std::string_view job, const PpdFeature& feature) {
  const std::string block = "%%BeginFeature: *" + feature.keyword + ' ' + feature.choice + '\n' +
                            feature.code + "%%EndFeature\n";
  Require(Without(block, Without(sc_comments, Filter(job, job.size(), feature))) == job,
          "the bytes of a job pass unchanged");
}

}  // namespace

void Fuzz(std::string_view job) {
  const std::string whole = Filter(job, job.size(), sc_replacing);
  for (const std::size_t pieceSize : {1, 7, 300})
    Require(Filter(job, pieceSize, sc_replacing) == whole, "the cut of a job does not matter");

  if (job.find("Inserted") != job.npos) return;
  CheckPassesWhole(job, sc_added);
  // Only a block that ends is replaced.
  if (job.find("%%EndFeature") == job.npos) CheckPassesWhole(job, sc_replacing);
}
