// The user's settings that outlive a run of the program, kept in
// $XDG_CONFIG_HOME/kelvaro/settings (~/.config/kelvaro/settings when the
// variable is unset or empty) as "name=value" lines. Today that is the skin's
// hue ("hue=N", N from 0 to 254).
//
// A missing file gives the defaults silently. A file that cannot be read or
// says something else gives the defaults with one warning line on `warnings`.
// Saving writes a temporary file beside the settings and renames it over
// them, so a failed or interrupted save leaves the old settings whole; a
// failure is a warning, never an error.
#pragma once

#include <filesystem>
#include <iosfwd>

struct TKelvaroSettings {
  int Hue = 0;
};

// Hues wrap around after this many steps of one.
inline constexpr int HuePeriod = 255;

std::filesystem::path SettingsPath();
TKelvaroSettings LoadSettings(std::ostream& warnings);
void SaveSettings(const TKelvaroSettings& settings, std::ostream& warnings);
