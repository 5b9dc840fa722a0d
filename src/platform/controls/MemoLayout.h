// TMemoLayout: the visual rows of all lines of a memo, laid out on demand
// and kept per line, so an edit lays out again only the lines it touched.
//
// The layout reads the editor's line list (which must outlive it); the editor
// reports every change to that list through Splice. Rows are numbered across
// the whole text from 0.
#pragma once

#include "platform/controls/MemoLineLayout.h"
#include "platform/controls/MemoPosition.h"

#include <string>
#include <vector>

struct TMemoRow {
  int Line = 0;
  int Start = 0;  // byte offsets within the line
  int End = 0;    // the next row's start, or the line's length
  bool LastOfLine = true;
};

class TMemoLayout {
public:
  explicit TMemoLayout(const std::vector<std::string>& lines);

  const TMemoMetrics& Metrics() const { return FMetrics; }
  void SetMetrics(TMemoMetrics metrics);
  int WrapWidth() const { return FWrapWidth; }
  void SetWrapWidth(int width);  // 0 or less: no wrapping

  // Lines [first, first + removed) were replaced by `inserted` new ones.
  void Splice(int first, int removed, int inserted);
  // Line `line` changed in place.
  void Invalidate(int line);

  int RowCount() const;
  TMemoRow Row(int index) const;
  int FirstRowOf(int line) const;
  // The row holding `pos`; with atRowEnd a position at the start of a wrapped
  // row belongs to the end of the row before it.
  int RowOf(TMemoPos pos, bool atRowEnd) const;
  // The widest row of the text.
  int ContentWidth() const;

  int XOf(TMemoPos pos, bool atRowEnd) const;
  struct THit {
    TMemoPos Pos;
    bool AtRowEnd = false;
  };
  // The position nearest x in row `index` (clamped into the text).
  THit HitTest(int index, int x) const;

private:
  const TMemoLineLayout& LineLayout(int line) const;
  void UpdateRowIndex() const;
  void InvalidateAll();

  const std::vector<std::string>& FLines;
  TMemoMetrics FMetrics;
  int FWrapWidth = 0;
  struct TCached {
    TMemoLineLayout Layout;
    bool Valid = false;
  };
  mutable std::vector<TCached> FCache;     // parallel to the lines
  mutable std::vector<int> FFirstRow;      // row index of each line's first row, then the total
  mutable bool FRowIndexValid = false;
};
