#include "tests/support/core/printed_job.h"

#include <fstream>
#include <sstream>

#include "core/record/record_pieces.h"
#include "utility/mv_encoding.h"

std::vector<std::string> RecordOptions(const PdCoreData& record) {
  std::vector<std::string> options;
  for (const std::string& piece : PdSplitRecord(record))
    options.push_back(PdRecordPieceKey(options.size() + 1) + '=' + piece);
  return options;
}

std::string RecordArgument(const PdCoreData& record) {
  std::string argument;
  for (const std::string& option : RecordOptions(record)) argument += option + ' ';
  return argument;
}

std::string DecodeComment(std::string_view job, std::string_view key) {
  std::string prefix = "%%" + std::string(key) + ": ", value;
  for (job = job.substr(job.find(prefix)); job.starts_with(prefix); prefix = "%%+ ") {
    const std::size_t end = job.find("\r\n");
    value += job.substr(prefix.size(), end - prefix.size());
    job.remove_prefix(end + 2);
  }
  std::vector<std::uint8_t> bytes(value.size());
  std::size_t count = 0;
  MvBase64Decode(value, bytes, &count);
  return {bytes.data(), bytes.data() + count};
}

PdCoreData RecordIn(std::string_view job) {
  return PdCoreData::FromImage(DecodeComment(job, "MAROV-JobSettings")).value();
}

std::string ReadFile(const std::string& path) {
  return (std::ostringstream() << std::ifstream(path, std::ios::binary).rdbuf()).str();
}
