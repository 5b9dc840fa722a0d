/*
 * Wraps every line lazily and keeps the result per line in FCache, laying a line out again only
 * once it has been marked invalid. FFirstRow maps each line to the number of its first row across
 * the whole text, and it is rebuilt whenever a line's row count may have changed. Splice and
 * Invalidate drop stale entries after edits, while new metrics or a new wrap width drop them all.
 * Row, RowOf, XOf and HitTest convert between rows, positions and pixel x through this index and
 * the one-line functions.
 */
#include "platform/controls/MemoLayout.h"

#include <algorithm>

TMemoLayout::TMemoLayout(const std::vector<std::string>& lines) : FLines(lines), FCache(lines.size()) {
  // Until SetMetrics is called, a character is as wide as its byte count, so a GBK pair is two
  // units.
  FMetrics.CharWidth = [](std::string_view character) { return int(character.size()); };
}

void TMemoLayout::SetMetrics(TMemoMetrics metrics) {
  FMetrics = std::move(metrics);
  InvalidateAll();
}

void TMemoLayout::SetWrapWidth(int width) {
  width = std::max(width, 0);
  // An unchanged width returns early and keeps every cached line.
  if (width == FWrapWidth) return;
  FWrapWidth = width;
  InvalidateAll();
}

void TMemoLayout::InvalidateAll() {
  for (TCached& cached : FCache) cached.Valid = false;
  FRowIndexValid = false;
}

void TMemoLayout::Splice(int first, int removed, int inserted) {
  auto at = FCache.begin() + first;
  FCache.erase(at, at + removed);
  // The new entries are not valid, so the inserted lines are laid out on first use. The row index
  // goes stale because every later line's rows shift.
  FCache.insert(FCache.begin() + first, size_t(inserted), TCached{});
  FRowIndexValid = false;
}

void TMemoLayout::Invalidate(int line) {
  FCache[size_t(line)].Valid = false;
  FRowIndexValid = false;
}

const TMemoLineLayout& TMemoLayout::LineLayout(int line) const {
  TCached& cached = FCache[size_t(line)];
  if (!cached.Valid) {
    cached.Layout = LayOutMemoLine(FLines[size_t(line)], FMetrics, FWrapWidth);
    cached.Valid = true;
  }
  return cached.Layout;
}

void TMemoLayout::UpdateRowIndex() const {
  if (FRowIndexValid) return;
  // The extra last entry holds the total, so line i owns rows [FFirstRow[i], FFirstRow[i+1]). This
  // pass lays out each line that is not yet cached.
  FFirstRow.resize(FLines.size() + 1);
  int row = 0;
  for (size_t line = 0; line < FLines.size(); ++line) {
    FFirstRow[line] = row;
    row += int(LineLayout(int(line)).RowStarts.size());
  }
  FFirstRow[FLines.size()] = row;
  FRowIndexValid = true;
}

int TMemoLayout::RowCount() const {
  UpdateRowIndex();
  return FFirstRow.back();
}

int TMemoLayout::FirstRowOf(int line) const {
  UpdateRowIndex();
  return FFirstRow[size_t(line)];
}

TMemoRow TMemoLayout::Row(int index) const {
  UpdateRowIndex();
  // An out-of-range index is clamped to the first or the last row.
  index = std::clamp(index, 0, FFirstRow.back() - 1);
  const int line = int(std::upper_bound(FFirstRow.begin(), FFirstRow.end(), index) - FFirstRow.begin()) - 1;
  const std::vector<int>& starts = LineLayout(line).RowStarts;
  const size_t inLine = size_t(index - FFirstRow[size_t(line)]);
  TMemoRow row;
  row.Line = line;
  row.Start = starts[inLine];
  row.LastOfLine = inLine + 1 == starts.size();
  row.End = row.LastOfLine ? int(FLines[size_t(line)].size()) : starts[inLine + 1];
  return row;
}

int TMemoLayout::RowOf(TMemoPos pos, bool atRowEnd) const {
  const std::vector<int>& starts = LineLayout(pos.Line).RowStarts;
  // This takes the last row start not after the column. With starts {0,10} and column 10 this
  // gives row 1, and atRowEnd moves it back to row 0, the end of the earlier row.
  int inLine = int(std::upper_bound(starts.begin(), starts.end(), pos.Column) - starts.begin()) - 1;
  if (atRowEnd && inLine > 0 && starts[size_t(inLine)] == pos.Column) --inLine;
  return FirstRowOf(pos.Line) + inLine;
}

int TMemoLayout::ContentWidth() const {
  int width = 0;
  // This lays out every line, uncached ones included.
  for (size_t line = 0; line < FLines.size(); ++line) width = std::max(width, LineLayout(int(line)).Width);
  return width;
}

int TMemoLayout::XOf(TMemoPos pos, bool atRowEnd) const {
  const TMemoRow row = Row(RowOf(pos, atRowEnd));
  // x is measured from the row's own start, the same edge tab stops are measured from in layout.
  return MemoColumnX(FLines[size_t(pos.Line)], row.Start, pos.Column, FMetrics);
}

TMemoLayout::THit TMemoLayout::HitTest(int index, int x) const {
  const TMemoRow row = Row(index);
  THit hit;
  hit.Pos = {row.Line, MemoColumnAtX(FLines[size_t(row.Line)], row.Start, row.End, x, FMetrics)};
  // A hit on the end of a wrapped row is also the next row's start, so AtRowEnd keeps the caret on
  // the clicked row.
  hit.AtRowEnd = !row.LastOfLine && hit.Pos.Column == row.End;
  return hit;
}
