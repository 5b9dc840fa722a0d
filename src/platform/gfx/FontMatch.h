// Finding font files through fontconfig.
//
// The configuration in use is the one loaded by UseFontConfigFile, else the
// file "fonts.conf" in the program folder when it exists, else the system's.
// For a logical font, FindFontCandidates lists the installed scalable fonts
// from the best match down (the first is the font itself, the rest are the
// fallbacks for characters it lacks), each with the characters it covers.
#pragma once

#include <fontconfig/fontconfig.h>

#include <memory>
#include <string>
#include <vector>

struct TLogFont;

struct TFontCandidate {
  std::string Path;
  int Index = 0;           // face index inside a collection file
  bool Bold = false;       // the face itself is bold (at least semi-bold)
  bool Slanted = false;    // the face itself is italic or oblique
  std::shared_ptr<FcCharSet> Coverage;

  bool Covers(char32_t codePoint) const;
};

// Replaces the configuration by the one in `path` (which normally includes the
// system configuration). Throws std::runtime_error when the file cannot be loaded.
void UseFontConfigFile(const std::string& path);

// Never empty: throws std::runtime_error when no scalable font is installed.
std::vector<TFontCandidate> FindFontCandidates(const TLogFont& font, int pixelSize);
