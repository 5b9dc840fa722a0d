// TMemoPainter: draws the rows of a memo that fall inside its view onto a
// device context, and only those.
//
// Unselected text is drawn in the context's current text colour, background
// colour and background mode (whatever the colour notification chose), so a
// transparent mode leaves the erased background showing between glyphs.
// Selected text is drawn over a filled highlight in the highlight text
// colour. The input method's composition, when there is one, is drawn at the
// caret, underlined, and pushes the rest of the caret's row to the right.
#pragma once

#include "platform/controls/MemoCharWidths.h"
#include "platform/controls/MemoEditor.h"
#include "platform/gfx/DC.h"

#include <string>

// Which rows show and where (client coordinates).
struct TMemoView {
  TRect TextArea;      // the client area text is drawn in
  int LeftMargin = 0;  // blank pixels before each row
  int ScrollX = 0;     // pixels scrolled off to the left
  int TopRow = 0;      // the first visible row
  int LineHeight = 1;

  int VisibleRows() const { return TextArea.Height() / LineHeight; }  // whole rows only
  int RowTop(int row) const { return TextArea.Top + (row - TopRow) * LineHeight; }
  int RowLeft() const { return TextArea.Left + LeftMargin - ScrollX; }
};

class TMemoPainter {
public:
  TMemoPainter(TDC& dc, const TMemoEditor& editor, TMemoCharWidths& widths, const TMemoView& view)
      : FDC(dc), FEditor(editor), FWidths(widths), FView(view) {}

  void ShowSelection(COLORREF back, COLORREF text);
  void ShowComposition(const std::u16string& text) { FComposition = text; }
  void Paint();

private:
  struct TRun {
    int Start = 0;
    int End = 0;
    bool Selected = false;
  };
  void PaintRow(int index);
  // Draws line bytes [run.Start, run.End) starting at x; returns the x after them.
  int PaintRun(const std::string& line, const TRun& run, int x, int top);
  int PaintComposition(int x, int top);
  bool IsSelected(TMemoPos pos) const;

  TDC& FDC;
  const TMemoEditor& FEditor;
  TMemoCharWidths& FWidths;
  const TMemoView& FView;
  TMemoMetrics FMetrics;
  bool FSelectionShown = false;
  COLORREF FSelectionBack = 0;
  COLORREF FSelectionText = 0;
  std::u16string FComposition;
};
