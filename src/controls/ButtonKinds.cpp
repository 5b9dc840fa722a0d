/*
 * Serves the stock button kinds from one table indexed by the kind's value. Each row pairs the
 * caption, modal result and default flag with a symbol and a colour. StockGlyph draws the symbol
 * once per kind into a cached strip: a normal cell at the left and a grey copy at the right, on a
 * magenta key ground.
 */
#include "controls/ButtonKinds.h"

#include <array>
#include <memory>

namespace {

enum class TSymbol { Check, Cross, Question, Door, Ring, Dash, Stack };

struct TKindRow {
  TButtonKindInfo Info;
  TSymbol Symbol;
  COLORREF Color;
};

// Rows follow the order of TBitBtnKind. The first, captionless row stands before bkOK, and every
// kind must index within these 11 rows, as in the glyph cache.
const std::array<TKindRow, 11>& KindRows() {
  static const std::array<TKindRow, 11> rows{{
      {{u"", 0, false}, TSymbol::Dash, RGB(0, 0, 0)},
      {{u"\u597D", 1, true}, TSymbol::Check, RGB(0, 150, 0)},                // bkOK
      {{u"\u53D6\u6D88", 2, false}, TSymbol::Cross, RGB(192, 0, 0)},         // bkCancel
      {{u"\u5E2E\u52A9", 0, false}, TSymbol::Question, RGB(0, 0, 160)},      // bkHelp
      {{u"\u662F", 6, true}, TSymbol::Check, RGB(0, 128, 0)},                // bkYes
      {{u"\u5426", 7, false}, TSymbol::Cross, RGB(192, 0, 0)},               // bkNo
      {{u"\u5173\u95ED", 0, false}, TSymbol::Door, RGB(128, 64, 0)},         // bkClose
      {{u"\u7EC8\u6B62", 3, false}, TSymbol::Cross, RGB(128, 0, 0)},         // bkAbort
      {{u"\u91CD\u8BD5", 4, false}, TSymbol::Ring, RGB(0, 128, 0)},          // bkRetry
      {{u"\u5FFD\u7565", 5, false}, TSymbol::Dash, RGB(0, 0, 160)},          // bkIgnore
      {{u"\u5168\u90E8", 8, false}, TSymbol::Stack, RGB(0, 128, 0)},         // bkAll
  }};
  return rows;
}

constexpr int Cell = 16;
// The key colour fills the glyph's ground. The button's glyph painting takes its key colour from
// the strip's bottom-left pixel and skips pixels of that colour.
constexpr COLORREF KeyColor = RGB(255, 0, 255);
constexpr COLORREF DisabledColor = RGB(128, 128, 128);

void Line(TDC& dc, int x0, int y0, int x1, int y1) {
  dc.MoveTo(x0, y0);
  dc.LineTo(x1, y1);
}

void DrawSymbol(TDC& dc, TSymbol symbol, COLORREF color, int x) {
  // A 2-pixel pen with a null brush means ellipses and rectangles come out as outlines only.
  dc.SelectPen({PS_SOLID, 2, color});
  dc.SelectBrush({BS_NULL, color});
  switch (symbol) {
    case TSymbol::Check:
      Line(dc, x + 3, 8, x + 6, 12);
      Line(dc, x + 6, 12, x + 13, 3);
      break;
    case TSymbol::Cross:
      Line(dc, x + 4, 4, x + 12, 12);
      Line(dc, x + 12, 4, x + 4, 12);
      break;
    case TSymbol::Question:
      dc.Ellipse(x + 4, 2, x + 12, 9);
      // The question mark's dot is a 2x2 filled square under the ellipse.
      dc.FillRect({x + 7, 12, x + 9, 14}, color);
      break;
    case TSymbol::Door: dc.Rectangle(x + 4, 2, x + 12, 14); break;
    case TSymbol::Ring: dc.Ellipse(x + 3, 3, x + 13, 13); break;
    case TSymbol::Dash: Line(dc, x + 3, 8, x + 13, 8); break;
    case TSymbol::Stack:
      Line(dc, x + 2, 5, x + 8, 5);
      Line(dc, x + 5, 9, x + 11, 9);
      Line(dc, x + 8, 13, x + 14, 13);
      break;
  }
}

std::unique_ptr<TBitmap> MakeGlyph(const TKindRow& row) {
  auto glyph = std::make_unique<TBitmap>();
  // A 32x16 strip: two 16-pixel cells.
  glyph->SetSize(2 * Cell, Cell);
  TDC dc(glyph->Surface());
  dc.FillRect({0, 0, 2 * Cell, Cell}, KeyColor);
  DrawSymbol(dc, row.Symbol, row.Color, 0);
  // The same shape is drawn again in grey, one cell to the right, for the disabled look.
  DrawSymbol(dc, row.Symbol, DisabledColor, Cell);
  return glyph;
}

}  // namespace

const TButtonKindInfo& ButtonKindInfo(TBitBtnKind kind) { return KindRows()[size_t(kind)].Info; }

const TBitmap& StockGlyph(TBitBtnKind kind) {
  // Each glyph is built on first request and kept until the program ends, so the returned
  // reference stays valid.
  static std::array<std::unique_ptr<TBitmap>, 11> cache;
  auto& slot = cache[size_t(kind)];
  if (!slot) slot = MakeGlyph(KindRows()[size_t(kind)]);
  return *slot;
}
