/*
 * Wraps a single line of GBK text and converts between byte columns and x within a row.
 * CharacterAt splits the line into characters with GbkCharLength, and MemoAdvance gives each
 * character its advance. LayOutMemoLine walks the characters greedily and records where rows
 * start, while MemoColumnX and MemoColumnAtX use the same advances, so they agree with its rows.
 */
#include "platform/controls/MemoLineLayout.h"

#include "platform/text/GbkCharacters.h"

#include <algorithm>

namespace {

bool IsBlank(std::string_view character) { return character == " " || character == "\t"; }

std::string_view CharacterAt(std::string_view line, int pos) {
  return line.substr(size_t(pos), GbkCharLength(line, size_t(pos)));
}

}  // namespace

int MemoAdvance(const TMemoMetrics& metrics, std::string_view character, int x) {
  // With TabWidth 32 and x 40, (40/32+1)*32-40 = 24, so the tab ends at the stop at 64.
  if (character == "\t" && metrics.TabWidth > 0) return (x / metrics.TabWidth + 1) * metrics.TabWidth - x;
  return metrics.CharWidth(character);
}

TMemoLineLayout LayOutMemoLine(std::string_view line, const TMemoMetrics& metrics, int wrapWidth) {
  TMemoLineLayout layout;
  const int size = int(line.size());
  int rowStart = 0;
  int x = 0;
  int lastBreak = -1;  // the latest place after rowStart where a row may end
  int lastBreakX = 0;  // the row's width up to lastBreak
  bool breakAfterPrevious = false;
  int pos = 0;
  while (pos < size) {
    std::string_view character = CharacterAt(line, pos);
    const bool wide = character.size() >= 2;
    // pos > rowStart keeps a break off the row's own start, so each row holds at least one
    // character.
    if (pos > rowStart && (wide || breakAfterPrevious)) {
      lastBreak = pos;
      lastBreakX = x;
    }
    const int advance = MemoAdvance(metrics, character, x);
    // Blanks never start a new row, which lets them hang past the width.
    if (wrapWidth > 0 && pos > rowStart && !IsBlank(character) && x + advance > wrapWidth) {
      // End the row at the last opportunity, or split the word here; the
      // characters after the break are measured again from the new row's edge.
      const bool atOpportunity = lastBreak > rowStart;
      layout.Width = std::max(layout.Width, atOpportunity ? lastBreakX : x);
      rowStart = atOpportunity ? lastBreak : pos;
      layout.RowStarts.push_back(rowStart);
      // Scanning restarts at the new row start, so the characters after lastBreak are measured
      // again from x 0, and tabs among them get new advances.
      pos = rowStart;
      x = 0;
      lastBreak = -1;
      breakAfterPrevious = false;
      continue;
    }
    x += advance;
    breakAfterPrevious = wide || IsBlank(character);
    pos += int(character.size());
  }
  // The last row never wraps, so its width is counted here.
  layout.Width = std::max(layout.Width, x);
  return layout;
}

int MemoColumnX(std::string_view line, int rowStart, int column, const TMemoMetrics& metrics) {
  int x = 0;
  for (int pos = rowStart; pos < column && pos < int(line.size());) {
    std::string_view character = CharacterAt(line, pos);
    x += MemoAdvance(metrics, character, x);
    pos += int(character.size());
  }
  return x;
}

int MemoColumnAtX(std::string_view line, int rowStart, int rowEnd, int x, const TMemoMetrics& metrics) {
  int left = 0;
  int pos = rowStart;
  while (pos < rowEnd) {
    std::string_view character = CharacterAt(line, pos);
    const int advance = MemoAdvance(metrics, character, left);
    // The midpoint rounds up. With an advance of 7 the split is left+4, so x at left+3 lands
    // before the character and x at left+4 lands after it.
    if (x < left + advance / 2 + advance % 2) return pos;
    left += advance;
    pos += int(character.size());
  }
  // An x past the last character lands at the row's end.
  return rowEnd;
}
