// TMemoCharWidths: the memo's character measurements for one font, in the
// same whole-pixel advances that text output places glyphs by, so the caret
// and the selection line up with the drawn text. Widths are cached by GBK
// code (65536 entries, filled on first use) because layout asks for every
// character of the text; four-byte characters (those GBK lacks) in a map.
#pragma once

#include "platform/controls/MemoLineLayout.h"
#include "platform/gfx/Font.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class TMemoCharWidths {
public:
  // Tabs stop every eight average character widths, as in text output.
  static constexpr int TabStopChars = 8;

  TMemoCharWidths() { SetFont(nullptr); }
  void SetFont(HFONT font);  // null: the default GUI font
  const HFONT& Font() const { return FFont; }
  int LineHeight() const;
  int Width(std::string_view character);
  // The advance of wide text (the input method's composition), not cached.
  int WideWidth(std::u16string_view text) const;
  // Metrics that measure through this object (which must outlive them).
  TMemoMetrics Metrics();

private:
  int Measure(std::string_view character) const;

  HFONT FFont;
  std::vector<int16_t> FWidths;  // by GBK code; -1 until measured
  std::unordered_map<std::string, int16_t> FFourByteWidths;
};
