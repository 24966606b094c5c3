// UTF-8 and wide texts, and the trimming and folding of ASCII. Nothing here reads the locale.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// The text before the first zero byte, or all of it.
constexpr std::string_view MvUpToTerminator(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

// Fills all of `destination` with the text and at least one zero byte. UTF-8 is cut between
// characters; in any other text each byte above ASCII becomes '?'.
char* MvUtf8Copy(std::span<char> destination, std::string_view source);

// The same for a zero-terminated source, which may be null.
char* MvUtf8Copy(char* destination, const char* source, std::size_t size);

// One text in both forms. A null source gives the empty text.
class MvUtf8Converter {
 public:
  explicit MvUtf8Converter(const char* text)
      : utf8_(text ? text : ""), wide_(DecodeFromUtf8(utf8_)) {}
  explicit MvUtf8Converter(const wchar_t* text)
      : utf8_(EncodeToUtf8(text ? text : L"")), wide_(text ? text : L"") {}

  const char* c_str() const { return utf8_.c_str(); }
  operator const char*() const { return utf8_.c_str(); }
  operator const wchar_t*() const { return wide_.c_str(); }

  // Each byte of a malformed sequence becomes '?'.
  static std::wstring DecodeFromUtf8(std::string_view text);

  // A value beyond Unicode becomes '?'.
  static std::string EncodeToUtf8(std::wstring_view text);

 private:
  std::string utf8_;
  std::wstring wide_;
};

// The ISO 8859-1 form; a text that has none, or is not UTF-8, comes back unchanged.
std::string MvUtf8ToLatin1(std::string_view text);

constexpr char MvAsciiToLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr bool MvIsIdentifierCharacter(char c) {
  const char lower = MvAsciiToLower(c);
  return (lower >= 'a' && lower <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// Keeps the ASCII letters, in lower case, the digits and '_', up to the first zero byte.
std::string MvIdentifierToLower(std::string_view name);

inline constexpr std::string_view gc_whiteSpace = " \t\n\v\f\r";

// These give a view into `text`.
constexpr std::string_view MvTrimLeft(std::string_view text) {
  const auto first = text.find_first_not_of(gc_whiteSpace);
  return text.substr(first == text.npos ? text.size() : first);
}

constexpr std::string_view MvTrimRight(std::string_view text) {
  return text.substr(0, text.find_last_not_of(gc_whiteSpace) + 1);
}

constexpr std::string_view MvTrim(std::string_view text) { return MvTrimLeft(MvTrimRight(text)); }
