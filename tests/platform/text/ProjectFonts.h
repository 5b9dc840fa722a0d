// Test support for the text tests: fonts by name (resolved through the
// program's aliases, which the shared font environment loads) and glyph ink.
#pragma once

#include "platform/gfx/Font.h"

inline HFONT MakeFont(const char* face, int height, int weight = FW_NORMAL, bool italic = false) {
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
