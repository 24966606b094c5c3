#include "platform/user_preferences.h"

#include <langinfo.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/glib_pointer.h"

namespace platform {
namespace {

constexpr char sc_customPapersFile[] = "com.apple.print.custompapers";

// More than 350 m: no paper is as long, and in micrometres it still fits 32 bits.
constexpr double sc_longestSide = 1'000'000;

// What LC_MEASUREMENT holds for US customary units.
constexpr char sc_inchMeasurement = 2;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string_view MessagesLocale() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
    if (const auto value = Environment(name); !value.empty()) return value;
  return {};
}

std::string ConfigurationFolder() {
  const auto chosen = Environment("XDG_CONFIG_HOME");
  return chosen.starts_with('/') ? std::string(chosen) : std::string(g_get_home_dir()) + "/.config";
}

std::optional<int> ReadSide(GKeyFile* file, const char* group, const char* key) {
  // A missing key and a text that is no number both read as 0.
  const double points = std::round(g_key_file_get_double(file, group, key, nullptr));
  if (points >= 1 && points <= sc_longestSide) return static_cast<int>(points);
  return std::nullopt;
}

std::optional<CustomPaper> ReadPaper(GKeyFile* file, const char* group) {
  const auto width = ReadSide(file, group, "width");
  const auto height = ReadSide(file, group, "height");
  if (!width || !height) return std::nullopt;
  const GLibPointer<char, g_free> name(g_key_file_get_string(file, group, "name", nullptr));
  const bool fromEngine = g_key_file_get_boolean(file, group, "fromengine", nullptr);
  return CustomPaper{name ? name.get() : "", *width, *height, fromEngine};
}

}  // namespace

bool UsesMetricSystem() {
  // A locale object of our own, since the process's locale belongs to the printing application.
  const locale_t locale = newlocale(LC_MEASUREMENT_MASK, "", nullptr);
  if (!locale) return true;
  const bool metric = *nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale) != sc_inchMeasurement;
  freelocale(locale);
  return metric;
}

std::vector<std::string> PreferredLanguages() {
  std::vector<std::string> languages;
  const auto add = [&](std::string_view locale) {
    const auto language = locale.substr(0, locale.find_first_of(".@"));
    if (!language.empty()) languages.emplace_back(language);
  };
  const auto messages = MessagesLocale();
  // As in every other program of the desktop: under the locale C or POSIX, which is also what no
  // variable set means, messages are untranslated whatever LANGUAGE lists. C.UTF-8 is not C.
  if (!messages.empty() && messages != "C" && messages != "POSIX") {
    for (auto rest = Environment("LANGUAGE"); !rest.empty();) {
      const auto entry = rest.substr(0, rest.find(':'));
      add(entry);
      rest.remove_prefix(std::min(entry.size() + 1, rest.size()));
    }
  }
  add(messages);
  return languages;
}

std::vector<CustomPaper> CustomPapers() {
  const GLibPointer<GKeyFile, g_key_file_unref> file(g_key_file_new());
  const auto path = ConfigurationFolder() + '/' + sc_customPapersFile;
  if (!g_key_file_load_from_file(file.get(), path.c_str(), G_KEY_FILE_NONE, nullptr)) return {};

  std::vector<CustomPaper> papers;
  const GLibPointer<char*, g_strfreev> groups(g_key_file_get_groups(file.get(), nullptr));
  for (char** group = groups.get(); *group; ++group)
    if (auto paper = ReadPaper(file.get(), *group)) papers.push_back(std::move(*paper));
  return papers;
}

}  // namespace platform
