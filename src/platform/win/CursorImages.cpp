// The system cursors, drawn as small black-and-white pictures on a
// transparent 32 x 32 surface with the hot spot where the pointer acts.
#include "platform/gfx/DC.h"
#include "platform/win/Cursors.h"

#include <vector>

namespace {

// Every canvas is kSize pixels square, and the size, cross, no and all-ways cursors use (15, 15)
// as their middle point.
constexpr int kSize = 32;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Each cursor builds a fresh canvas: a kSize by kSize surface with its hot spot at (0, 0), a
// one-pixel black pen and a white brush. Every polygon therefore comes out as a white shape with a
// black outline. Cursors that act somewhere else set Image.HotSpot before returning the image.
struct TCursorCanvas {
  TIconImage Image{TSurface(kSize, kSize), {0, 0}};
  TDC Dc{Image.Pixels};

  TCursorCanvas() {
    Dc.SelectPen({PS_SOLID, 1, kBlack});
    Dc.SelectBrush({BS_SOLID, kWhite});
  }
  void Shape(const std::vector<TPoint>& points) { Dc.Polygon(points); }
  // Draws a shifted copy of the points. For example, the DoubleArrow tip (-8, 0) offset by (15,
  // 15) lands at (7, 15).
  void Offset(const std::vector<TPoint>& points, int dx, int dy) {
    std::vector<TPoint> moved;
    for (TPoint p : points) moved.push_back({p.X + dx, p.Y + dy});
    Dc.Polygon(moved);
  }
  void Line(int x1, int y1, int x2, int y2) {
    Dc.MoveTo(x1, y1);
    Dc.LineTo(x2, y2);
  }
};

// The tip is at (0, 0), the canvas's default hot spot, so ArrowCursor, AppStartingCursor and
// HelpCursor leave the hot spot alone.
const std::vector<TPoint> kArrow = {{0, 0}, {0, 16}, {4, 12}, {7, 18}, {9, 17}, {6, 11}, {11, 11}};

// A double-headed arrow along the x axis, centred on (0, 0), turned by `turn` eighths of a turn.
std::vector<TPoint> DoubleArrow(int turn) {
  const std::vector<TPoint> base = {{-8, 0}, {-4, -4}, {-4, -1}, {4, -1}, {4, -4}, {8, 0},
                                    {4, 4},  {4, 1},   {-4, 1},  {-4, 4}};
  std::vector<TPoint> result;
  for (TPoint p : base) {
    // Turns 1 and 3 rotate by 45 degrees and scale by 7/10 so the diagonal arrow stays about as
    // long as the straight one. Integer division truncates, so turn 1 maps the tip (8, 0) to (5,
    // 5) and turn 3 maps it to (5, -5). Any other value, including 0, keeps the arrow horizontal.
    switch (turn) {
      case 1: result.push_back({(p.X - p.Y) * 7 / 10, (p.X + p.Y) * 7 / 10}); break;  // down-right
      case 2: result.push_back({-p.Y, p.X}); break;                                   // vertical
      case 3: result.push_back({(p.X + p.Y) * 7 / 10, (p.Y - p.X) * 7 / 10}); break;  // up-right
      default: result.push_back(p); break;
    }
  }
  return result;
}

TIconImage SizeCursor(int turn) {
  TCursorCanvas c;
  c.Offset(DoubleArrow(turn), 15, 15);
  c.Image.HotSpot = {15, 15};
  return c.Image;
}

TIconImage ArrowCursor() {
  TCursorCanvas c;
  c.Shape(kArrow);
  return c.Image;
}

TIconImage IBeamCursor() {
  TCursorCanvas c;
  c.Line(5, 2, 8, 2);
  c.Line(9, 2, 12, 2);
  c.Line(8, 3, 8, 18);
  c.Line(5, 18, 8, 18);
  c.Line(9, 18, 12, 18);
  c.Image.HotSpot = {8, 10};
  return c.Image;
}

// The outline spans 0..12 by 0..18 from (x, y). The black 7 by 3 block fills the lower bulb.
void HourglassAt(TCursorCanvas& c, int x, int y) {
  c.Offset({{0, 0}, {12, 0}, {12, 2}, {7, 9}, {12, 16}, {12, 18}, {0, 18}, {0, 16}, {5, 9}, {0, 2}}, x, y);
  c.Dc.FillRect(TRect::FromSize(x + 3, y + 13, 7, 3), kBlack);
}

TIconImage WaitCursor() {
  TCursorCanvas c;
  // At (4, 2) the hourglass covers x 4..16 and y 2..20, so the hot spot (10, 11) is its middle.
  HourglassAt(c, 4, 2);
  c.Image.HotSpot = {10, 11};
  return c.Image;
}

TIconImage AppStartingCursor() {
  TCursorCanvas c;
  c.Shape(kArrow);
  // At (14, 10) the hourglass sits below and right of the arrow, which reaches at most (11, 18).
  // The hot spot stays at the arrow tip.
  HourglassAt(c, 14, 10);
  return c.Image;
}

TIconImage CrossCursor() {
  TCursorCanvas c;
  c.Line(15, 4, 15, 27);
  c.Line(4, 15, 27, 15);
  c.Image.HotSpot = {15, 15};
  return c.Image;
}

TIconImage UpArrowCursor() {
  TCursorCanvas c;
  c.Shape({{7, 0}, {14, 7}, {10, 7}, {10, 20}, {4, 20}, {4, 7}, {0, 7}});
  c.Image.HotSpot = {7, 0};
  return c.Image;
}

TIconImage SizeAllCursor() {
  TCursorCanvas c;
  c.Offset(DoubleArrow(0), 15, 15);
  c.Offset(DoubleArrow(2), 15, 15);
  c.Image.HotSpot = {15, 15};
  return c.Image;
}

TIconImage NoCursor() {
  TCursorCanvas c;
  // A three-pixel pen with a null brush draws the circle as an unfilled ring. The slash uses the
  // same pen.
  c.Dc.SelectPen({PS_SOLID, 3, kBlack});
  c.Dc.SelectBrush({BS_NULL, kWhite});
  c.Dc.Ellipse(4, 4, 26, 26);
  c.Line(8, 8, 22, 22);
  c.Image.HotSpot = {15, 15};
  return c.Image;
}

TIconImage HandCursor() {
  TCursorCanvas c;
  c.Shape({{5, 0}, {8, 0}, {8, 7}, {15, 8}, {17, 10}, {17, 18}, {14, 22}, {6, 22}, {1, 14}, {2, 12}, {5, 13}});
  c.Image.HotSpot = {6, 0};
  return c.Image;
}

TIconImage HelpCursor() {
  TCursorCanvas c;
  c.Shape(kArrow);
  // The two-pixel pen thickens the question mark's strokes. Its dot is filled separately.
  c.Dc.SelectPen({PS_SOLID, 2, kBlack});
  c.Line(14, 4, 19, 4);
  c.Line(19, 4, 19, 9);
  c.Line(19, 9, 16, 11);
  c.Line(16, 11, 16, 14);
  c.Dc.FillRect(TRect::FromSize(15, 16, 2, 2), kBlack);
  return c.Image;
}

}  // namespace

TIconImage SystemCursorImage(UINT id) {
  switch (id) {
    case IDC_IBEAM: return IBeamCursor();
    case IDC_WAIT: return WaitCursor();
    case IDC_CROSS: return CrossCursor();
    case IDC_UPARROW: return UpArrowCursor();
    case IDC_SIZENWSE: return SizeCursor(1);
    case IDC_SIZENESW: return SizeCursor(3);
    case IDC_SIZEWE: return SizeCursor(0);
    case IDC_SIZENS: return SizeCursor(2);
    case IDC_SIZEALL: return SizeAllCursor();
    case IDC_NO: return NoCursor();
    case IDC_HAND: return HandCursor();
    case IDC_APPSTARTING: return AppStartingCursor();
    case IDC_HELP: return HelpCursor();
    // Any id not listed, IDC_ARROW included, gets the plain arrow.
    default: return ArrowCursor();
  }
}
