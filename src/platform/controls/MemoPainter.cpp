/*
 * Draws the rows of an editor's text that the clip box touches. Paint picks those rows and
 * PaintRow cuts each into runs of equal selection state, and PaintRun draws a run in pieces
 * between tabs. Each call returns the x after what it drew, so runs and the composition follow on
 * from one another along the row. Paint copies FMetrics from the widths before any row is drawn,
 * and PaintRun uses it for tab advances.
 */
#include "platform/controls/MemoPainter.h"

#include "platform/text/GbkCharacters.h"

#include <algorithm>

void TMemoPainter::ShowSelection(COLORREF back, COLORREF text) {
  FSelectionShown = true;
  FSelectionBack = back;
  FSelectionText = text;
}

void TMemoPainter::Paint() {
  TDCStateSaver saver(FDC);
  FDC.IntersectClipRect(FView.TextArea);
  TRect dirty;
  // An empty clipped area draws nothing.
  if (FDC.GetClipBox(dirty) == NULLREGION) return;
  FMetrics = FWidths.Metrics();
  const int height = FView.LineHeight;
  // Rows are chosen from the dirty rectangle. With LineHeight 16, TextArea.Top 0, TopRow 10 and
  // dirty rows 20..50, first is 10+20/16 = 11. last is 10+(50+15)/16 = 14, rounded up so a partly
  // covered row is drawn and clamped to the last row.
  const int first = std::max(0, FView.TopRow + (dirty.Top - FView.TextArea.Top) / height);
  const int last = std::min(FEditor.Layout().RowCount() - 1,
                            FView.TopRow + (dirty.Bottom - FView.TextArea.Top + height - 1) / height);
  for (int index = first; index <= last; ++index) PaintRow(index);
}

bool TMemoPainter::IsSelected(TMemoPos pos) const {
  return FSelectionShown && FEditor.SelectionStart() <= pos && pos < FEditor.SelectionEnd();
}

void TMemoPainter::PaintRow(int index) {
  const TMemoRow row = FEditor.Layout().Row(index);
  const std::string& line = FEditor.Lines()[size_t(row.Line)];
  const int top = FView.RowTop(index);
  // The composition goes in the caret's row at the caret's column.
  const bool composing = !FComposition.empty() && index == FEditor.CaretRow();
  const int compositionColumn = FEditor.Caret().Column;

  int x = FView.RowLeft();
  TRun run{row.Start, row.Start, IsSelected({row.Line, row.Start})};
  for (int pos = row.Start; pos < row.End; pos += int(GbkCharLength(line, size_t(pos)))) {
    const bool selected = IsSelected({row.Line, pos});
    const bool compositionHere = composing && pos == compositionColumn;
    // A run is also cut at the composition column, so the composition is drawn between the text
    // before the caret and the text after it.
    if (selected != run.Selected || compositionHere) {
      x = PaintRun(line, run, x, top);
      run = {pos, pos, selected};
      if (compositionHere) x = PaintComposition(x, top);
    }
    run.End = pos + int(GbkCharLength(line, size_t(pos)));
  }
  x = PaintRun(line, run, x, top);
  // A composition at the row's end comes after the loop, which never reaches pos == row.End.
  if (composing && compositionColumn == row.End) PaintComposition(x, top);
}

int TMemoPainter::PaintRun(const std::string& line, const TRun& run, int x, int top) {
  const int bottom = top + FView.LineHeight;
  auto paintText = [&](std::string_view text, int left, int right) {
    // Unselected text uses the context's current colours and background mode.
    if (!run.Selected) return FDC.TextOutA(left, top, text);
    TDCStateSaver saver(FDC);
    // Selected text is drawn transparently over a highlight filled across the piece's measured
    // width.
    FDC.FillRect({left, top, right, bottom}, FSelectionBack);
    FDC.SetBkMode(TRANSPARENT);
    FDC.SetTextColor(FSelectionText);
    FDC.TextOutA(left, top, text);
  };
  // Text output has no tab stops of its own, so the text goes out in pieces
  // between tabs and each tab only moves x on.
  for (int pos = run.Start; pos < run.End;) {
    const int pieceStart = pos, pieceLeft = x;
    while (pos < run.End && line[size_t(pos)] != '\t') {
      const auto length = GbkCharLength(line, size_t(pos));
      x += FWidths.Width(std::string_view(line).substr(size_t(pos), length));
      pos += int(length);
    }
    if (pos > pieceStart) paintText(std::string_view(line).substr(size_t(pieceStart), size_t(pos - pieceStart)), pieceLeft, x);
    if (pos < run.End) {
      // The tab is measured from RowLeft, the row's left edge, so its stops match the layout's x.
      const int advance = MemoAdvance(FMetrics, "\t", x - FView.RowLeft());
      if (run.Selected) FDC.FillRect({x, top, x + advance, bottom}, FSelectionBack);
      x += advance;
      // A tab is one byte.
      ++pos;
    }
  }
  return x;
}

int TMemoPainter::PaintComposition(int x, int top) {
  FDC.TextOut(x, top, FComposition);
  // The width comes from WideWidth, not from the layout. The underline sits at ascent plus the
  // font's underline offset, is at least one pixel thick and uses the current text colour.
  const int width = FWidths.WideWidth(FComposition);
  const TFontMetrics& metrics = FWidths.Font()->Metrics();
  const int underline = top + metrics.Ascent + metrics.UnderlineTop;
  FDC.FillRect(TRect::FromSize(x, underline, width, std::max(1, metrics.UnderlineThickness)), FDC.GetTextColor());
  return x + width;
}
