/*
 * Reads and writes the one-line settings file: SettingsPath picks the location, ParseSettings
 * turns its lines into TKelvaroSettings with ParseHue checking each value, and LoadSettings and
 * SaveSettings turn every failure into a warning line instead of an exception.
 */
#include "app/Settings.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

// With HOME also unset, the folder falls back to .config under the current folder, giving
// ./.config/kelvaro/settings.
fs::path SettingsPath() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  fs::path folder;
  if (config && *config) {
    folder = config;
  } else {
    const char* home = std::getenv("HOME");
    folder = fs::path(home ? home : ".") / ".config";
  }
  return folder / "kelvaro" / "settings";
}

static int ParseHue(const std::string& text) {
  int hue = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), hue);
  // Only the whole text as plain decimal digits counts: "12" passes, while "12x", "+3", "-1" and
  // "255" throw.
  if (error != std::errc() || end != text.data() + text.size() || hue < 0 || hue >= HuePeriod)
    throw std::runtime_error("\"" + text + "\" is no hue from 0 to " + std::to_string(HuePeriod - 1));
  return hue;
}

static TKelvaroSettings ParseSettings(std::istream& in) {
  TKelvaroSettings settings;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    const size_t equals = line.find('=');
    // Only the exact key "hue" is accepted; a later hue line overrides an earlier one, so "hue=3"
    // then "hue=7" yields 7.
    if (equals == std::string::npos || line.substr(0, equals) != "hue")
      throw std::runtime_error("line " + std::to_string(number) + " is not \"hue=N\"");
    settings.Hue = ParseHue(line.substr(equals + 1));
  }
  if (in.bad()) throw std::runtime_error("reading failed");
  return settings;
}

TKelvaroSettings LoadSettings(std::ostream& warnings) {
  const fs::path path = SettingsPath();
  std::error_code error;
  // An error while checking also counts as no file, so this path gives the defaults without a
  // warning.
  if (!fs::exists(path, error)) return {};
  try {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("it cannot be opened");
    return ParseSettings(file);
  } catch (const std::exception& e) {
    warnings << "kelvaro: ignoring the settings in " << path.string() << ": " << e.what() << '\n';
    return {};
  }
}

void SaveSettings(const TKelvaroSettings& settings, std::ostream& warnings) {
  const fs::path path = SettingsPath();
  fs::path temporary = path;
  temporary += ".new";
  try {
    fs::create_directories(path.parent_path());
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      file << "hue=" << settings.Hue << '\n';
      // Closing before the check makes a failed final flush show in the stream state, so a short
      // write is never renamed over the settings.
      file.close();
      if (!file) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
  } catch (const std::exception& e) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    warnings << "kelvaro: the settings were not saved: " << e.what() << '\n';
  }
}
