// Test support: resolve font names through the project's alias file, once per process.
#pragma once

#include "platform/gfx/Font.h"

inline void UseProjectFonts() {
  static bool loaded = (LoadFontAliases(KELVARO_SOURCE_DIR "/data/fonts.conf"), true);
  (void)loaded;
}

inline HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
  UseProjectFonts();
  TLogFont logFont;
  logFont.FaceName = face;
  logFont.Height = height;
  logFont.Weight = weight;
  logFont.Italic = italic;
  return CreateFontIndirect(logFont);
}

inline int InkSum(const TGlyph& glyph) {
  int sum = 0;
  for (uint8_t c : glyph.Coverage) sum += c;
  return sum;
}
