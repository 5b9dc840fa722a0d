// Text layout for TDC::DrawText and TextOut: where every character of a text
// goes, computed from a font's whole-pixel advances alone, so measuring and
// drawing always agree.
//
// LayOutText applies the DT_ flags (TextFormat.h):
// - prefixes: "&x" underlines x, "&&" is one '&', a final lone '&' is dropped;
// - lines break at CR, LF and CR LF unless DT_SINGLELINE; a break at the very
//   end starts no further line; an empty text has no lines unless single-line;
// - DT_WORDBREAK wraps greedily at blanks (the blanks at a break are dropped)
//   and before or after any CJK character; a word wider than the rectangle
//   stays whole on its own line, except with DT_EDITCONTROL, which breaks it
//   after the last character that fits;
// - ellipses shorten each line wider than the rectangle; they are not applied
//   when measuring (DT_CALCRECT), which reports the full extent;
// - DT_CENTER centres each line (the offset truncated toward zero), DT_RIGHT
//   right-aligns it; DT_RTLREADING right-aligns text that asks for no
//   placement (characters keep their order: no bidirectional reordering);
// - DT_VCENTER and DT_BOTTOM place single-line text only;
// - control characters have no glyph and no width; with DT_EXPANDTABS a tab
//   advances to the next multiple of eight average character widths.
#pragma once

#include "platform/gfx/Font.h"
#include "platform/gfx/Geometry.h"

#include <string_view>
#include <vector>

struct TPlacedChar {
  char32_t CodePoint = 0;
  int X = 0;  // from the line's left edge
  int Advance = 0;
  bool Underlined = false;  // a prefixed character
};

struct TTextLine {
  int Left = 0;  // logical position of the line's cell
  int Top = 0;
  int Width = 0;
  std::vector<TPlacedChar> Chars;
};

struct TTextLayout {
  std::vector<TTextLine> Lines;  // the lines to draw
  int LineHeight = 0;
  int Width = 0;   // of the widest line
  int Height = 0;  // of all lines, those DT_EDITCONTROL hides included
  int Bottom = 0;  // logical bottom of the laid-out block
};

// Control characters draw nothing and take no room.
constexpr bool IsControlChar(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

TTextLayout LayOutText(std::u16string_view text, const TPlatformFont& font, const TRect& r, unsigned format);
// One line at (0, 0) with no format processing: what TextOut draws.
TTextLine LayOutRun(std::u16string_view text, const TPlatformFont& font);
