// Layout of one memo line: where its visual rows start when it is wrapped to a
// width, and the x positions of its characters within a row.
//
// A line is GBK text without line breaks. Widths come from TMemoMetrics: one
// advance per character, so measuring is additive; a tab advances to the next
// multiple of TabWidth measured from the row's left edge.
//
// Wrapping is greedy. A row may end after a blank (the blanks stay at the end
// of the row and may hang past the width), before or after any double-byte
// character, and - when a single word is wider than the row - after the last
// character that fits. Every row holds at least one character, so a row
// narrower than any character still makes progress.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

struct TMemoMetrics {
  // The advance of one character (one byte, or a GBK pair), in pixels.
  std::function<int(std::string_view character)> CharWidth;
  int TabWidth = 0;  // 0: a tab is measured by CharWidth like any character
};

// The advance of `character` when it starts `x` pixels from the row's left edge.
int MemoAdvance(const TMemoMetrics& metrics, std::string_view character, int x);

struct TMemoLineLayout {
  std::vector<int> RowStarts{0};  // byte offsets; the first row starts at 0
  int Width = 0;                  // the widest row, hanging blanks included
};

// wrapWidth 0 or less: no wrapping, the line is one row.
TMemoLineLayout LayOutMemoLine(std::string_view line, const TMemoMetrics& metrics, int wrapWidth);

// The x of byte `column` (a character boundary) in the row starting at rowStart.
int MemoColumnX(std::string_view line, int rowStart, int column, const TMemoMetrics& metrics);

// The character boundary in [rowStart, rowEnd] nearest to x: a point on the
// right half of a character lands after it.
int MemoColumnAtX(std::string_view line, int rowStart, int rowEnd, int x, const TMemoMetrics& metrics);
