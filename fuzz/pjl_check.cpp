#include "fuzz/pjl_check.h"

#include <algorithm>
#include <string>

#include "filter/pjl/pjl_header.h"
#include "fuzz/fuzzer.h"

namespace {

constexpr std::string_view sc_lineEnd = "\r\n";

void CheckSetLine(std::string_view line) {
  Require(line.starts_with("@PJL SET "), "the header only sets variables");
  std::string_view value = line.substr(line.find('=') + 1);
  const bool quoted = value.size() > 1 && value.starts_with('"') && value.ends_with('"');
  if (quoted) value = value.substr(1, value.size() - 2);
  const auto endsValue = [=](std::uint8_t c) {
    return c < ' ' || c == '"' || (c == ' ' && !quoted);
  };
  Require(std::ranges::none_of(value, endsValue), "a PJL line holds one value");
}

}  // namespace

void CheckPjlHeader(const PdCoreData& record) {
  const std::string header = PdConvertToPjlHeader(record);
  std::string_view rest = header;
  const auto takeLine = [&] {
    const std::string_view line = TakeBytes(rest, rest.find(sc_lineEnd));
    TakeBytes(rest, sc_lineEnd.size());
    return line;
  };
  Require(takeLine().starts_with(gc_universalExit), "the header leaves the previous language");
  while (rest != "@PJL ENTER LANGUAGE=POSTSCRIPT\r\n") CheckSetLine(takeLine());
}
