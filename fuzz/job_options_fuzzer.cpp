// The options of a job, up to the header that they lead to. The input is their text. After a zero
// byte come the edits to a record, whose pieces go in front, where the text can override them.

#include <string>

#include "core/defaults/verification.h"
#include "core/record/record_pieces.h"
#include "filter/job_settings.h"
#include "fuzz/fuzzer.h"
#include "fuzz/pjl_check.h"
#include "fuzz/record_edits.h"

namespace {

std::string AsOptions(const PdCoreData& record) {
  std::string options;
  std::size_t number = 0;
  for (const std::string& piece : PdSplitRecord(record))
    options += PdRecordPieceKey(++number) + '=' + piece + ' ';
  return options;
}

}  // namespace

void Fuzz(std::string_view input) {
  static const auto s_ppd = platform::PpdFile::Open(EXAMPLES "/printer.ppd").value();

  std::string options(TakeBytes(input, input.find('\0')));
  if (!input.empty()) options.insert(0, AsOptions(MakeEditedRecord(input.substr(1))));

  JobSettings settings = ResolveJobSettings(platform::JobOptions(options), s_ppd);
  CheckPjlHeader(settings.record);
  Require(PdVerifyCoreData(settings.record), "the printer gets a valid record");
}
