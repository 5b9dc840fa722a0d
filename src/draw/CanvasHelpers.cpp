/*
 * Implements the canvas helpers. Most select a pen or brush and make one TDC call, leaving that
 * selection in place. Text is measured with DT_CALCRECT into an empty rectangle, and FormatStr
 * grows a prefix one whole character at a time. Halftone fills set pixel by pixel, choosing the
 * colour by the parity of device coordinates; for polygons, a mask filled by the platform limits
 * which pixels are set. Gradients are cut into bands whose edges come from RoundedMulDiv.
 */
#include "draw/CanvasHelpers.h"

#include "platform/gfx/Icon.h"
#include "platform/gfx/SystemColors.h"
#include "platform/gfx/TextFormat.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// a * b / c rounded to the nearest integer (halves away from zero); c > 0.
int RoundedMulDiv(int a, int b, int c) {
  // The product is taken in 64 bits so that large sizes cannot overflow before the division.
  // Example: (-3, 1, 2) gives -((3 + 1) / 2) = -2, rounding -1.5 away from zero.
  const int64_t product = int64_t(a) * b;
  const int64_t half = c / 2;
  return int(product >= 0 ? (product + half) / c : -((-product + half) / c));
}

void SelectSolidPen(TDC& canvas, TColor color) { canvas.SelectPen({PS_SOLID, 1, COLORREF(color)}); }
void SelectSolidBrush(TDC& canvas, TColor color) { canvas.SelectBrush({BS_SOLID, COLORREF(color)}); }
void SelectHollowBrush(TDC& canvas) { canvas.SelectBrush({BS_NULL, RGB(0, 0, 0)}); }

// The halftone colour of a logical pixel: the pattern is anchored at device (0, 0).
COLORREF HalftoneColor(const TDC& canvas, int x, int y, COLORREF color1, COLORREF color2) {
  // Adding the viewport origin ties the pattern to the device, so drawings made through canvases
  // with different origins line up. For example, logical (3, 4) with origin (1, 0) is device (4,
  // 4), which is even and so gets color2.
  const TPoint device = TPoint{x, y} + canvas.GetViewportOrg();
  return ((device.X + device.Y) & 1) == 0 ? color2 : color1;
}

void PaintHalftone(TDC& canvas, const TRect& area, COLORREF color1, COLORREF color2,
                   const TSurface* mask = nullptr) {
  // Makes one SetPixel call per pixel of `area`. The mask is indexed relative to the area's
  // top-left, and only its non-zero pixels are painted.
  for (int y = area.Top; y < area.Bottom; ++y)
    for (int x = area.Left; x < area.Right; ++x)
      if (!mask || mask->GetPixel(x - area.Left, y - area.Top) != 0)
        canvas.SetPixel(x, y, HalftoneColor(canvas, x, y, color1, color2));
}

TRect ClipBox(const TDC& canvas) {
  TRect box;
  canvas.GetClipBox(box);
  return box;
}

// The length in code units of the character starting at text[i].
size_t CharacterLength(std::u16string_view text, size_t i) {
  // A high surrogate followed by a low one makes a two-unit character; a lone surrogate counts as
  // one unit.
  const bool pair = i + 1 < text.size() && text[i] >= 0xD800 && text[i] <= 0xDBFF && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF;
  return pair ? 2 : 1;
}

int CenteredLeft(const TRect& rect, const TRect& bounds) {
  return bounds.Left + (RectWidth(bounds) - RectWidth(rect)) / 2;
}

int CenteredTop(const TRect& rect, const TRect& bounds) {
  return bounds.Top + (RectHeight(bounds) - RectHeight(rect)) / 2;
}

}  // namespace

void DrawText(TDC& canvas, std::u16string_view text, const TRect& rect, unsigned format) {
  canvas.SetBkMode(TRANSPARENT);
  // canvas.DrawText writes back into its rectangle, which TextWidth relies on, so a copy leaves
  // the caller's rectangle unchanged.
  TRect area = rect;
  canvas.DrawText(text, area, format);
}

int TextWidth(TDC& canvas, std::u16string_view text, unsigned format) {
  TRect extent;
  canvas.DrawText(text, extent, format | DT_CALCRECT);
  return extent.Right;
}

int TextHeight(TDC& canvas, std::u16string_view text) {
  TRect extent;
  canvas.DrawText(text, extent, DT_CALCRECT);
  return extent.Height();
}

std::u16string FormatStr(TDC& canvas, std::u16string_view text, int width) {
  if (TextWidth(canvas, text, 0) <= width) return std::u16string(text);
  const std::u16string ellipsis = u"...";
  std::u16string fitted;
  // Each step measures the longer prefix plus the ellipsis and stops at the first character that
  // overflows, so a surrogate pair is never split. If "ab..." fits but "abc..." does not, the
  // result is "ab...".
  for (size_t i = 0; i < text.size();) {
    const size_t length = CharacterLength(text, i);
    const std::u16string longer = fitted + std::u16string(text.substr(i, length));
    if (TextWidth(canvas, longer + ellipsis, 0) > width) break;
    fitted = longer;
    i += length;
  }
  return fitted + ellipsis;
}

void MoveTo(TDC& canvas, int x, int y) { canvas.MoveTo(x, y); }

void LineTo(TDC& canvas, int x, int y, TColor color) {
  SelectSolidPen(canvas, color);
  canvas.LineTo(x, y);
}

void DrawEdge(TDC& canvas, TRect rect, TColor topLeft, TColor bottomRight) {
  SelectHollowBrush(canvas);
  // Each line leaves out its end point, so each segment stops where the next begins. The last one
  // runs to Left - 1 so that it also covers the bottom-left corner pixel.
  canvas.MoveTo(rect.Left, rect.Bottom - 2);
  LineTo(canvas, rect.Left, rect.Top, topLeft);
  LineTo(canvas, rect.Right - 1, rect.Top, topLeft);
  LineTo(canvas, rect.Right - 1, rect.Bottom - 1, bottomRight);
  LineTo(canvas, rect.Left - 1, rect.Bottom - 1, bottomRight);
}

void DrawRect(TDC& canvas, const TRect& rect, TColor color) {
  SelectSolidPen(canvas, color);
  SelectHollowBrush(canvas);
  canvas.Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom);
}

void DrawFocusRect(TDC& canvas, const TRect& rect, TColor color) {
  SelectSolidBrush(canvas, color);
  canvas.DrawFocusRect(rect);
}

void DrawBevel(TDC& canvas, TRect& rect, TLuBevelSides sides, int width, TColor topLeft, TColor bottomRight) {
  auto line = [&canvas](int x1, int y1, int x2, int y2, TColor color) {
    canvas.MoveTo(x1, y1);
    LineTo(canvas, x2, y2, color);
  };
  // Each ring draws and then moves the chosen sides inward. Because `rect` belongs to the caller,
  // it ends as the inner rectangle: width 2 with all sides turns {0,0,10,10} into {2,2,8,8}.
  for (int ring = 0; ring < width; ++ring) {
    if (sides.Contains(kbsLeft)) line(rect.Left, rect.Top, rect.Left, rect.Bottom, topLeft);
    if (sides.Contains(kbsTop)) line(rect.Left, rect.Top, rect.Right, rect.Top, topLeft);
    // Bottom and right are drawn after left and top, so the top-right and bottom-left corner
    // pixels end up in bottomRight.
    if (sides.Contains(kbsBottom)) line(rect.Left, rect.Bottom - 1, rect.Right, rect.Bottom - 1, bottomRight);
    if (sides.Contains(kbsRight)) line(rect.Right - 1, rect.Top, rect.Right - 1, rect.Bottom, bottomRight);
    if (sides.Contains(kbsLeft)) ++rect.Left;
    if (sides.Contains(kbsTop)) ++rect.Top;
    if (sides.Contains(kbsRight)) --rect.Right;
    if (sides.Contains(kbsBottom)) --rect.Bottom;
  }
}

void FillRect(TDC& canvas, const TRect& rect, TColor color) {
  SelectSolidBrush(canvas, color);
  canvas.FillRect(rect, canvas.Brush());
}

void DrawRoundRect(TDC& canvas, const TRect& rect, int cornerSize, TColor color) {
  SelectSolidPen(canvas, color);
  SelectHollowBrush(canvas);
  canvas.RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, cornerSize, cornerSize);
}

void FillRoundRect(TDC& canvas, const TRect& rect, int cornerSize, TColor color) {
  SelectSolidPen(canvas, color);
  SelectSolidBrush(canvas, color);
  canvas.RoundRect(rect.Left, rect.Top, rect.Right, rect.Bottom, cornerSize, cornerSize);
}

void FillGradientRect(TDC& canvas, const TRect& rect, TColor start, bool vertical, TColor end) {
  if (IsRectEmpty(rect)) return;
  const int extent = vertical ? rect.Height() : rect.Width();
  // The count is capped at 255 bands: 100 pixels give 100 one-pixel bands, and 510 pixels give 255
  // two-pixel bands.
  const int bands = std::min(extent, 255);
  const COLORREF from = ResolveColor(start);
  const COLORREF to = ResolveColor(end);
  // The straight interpolation from `from` (band 0) to `to` (band `bands`), rounded half to even.
  auto channel = [bands](int n, uint8_t first, uint8_t last) {
    // This works out to first + n * (last - first) / bands. For example, 0 to 255 over 100 bands
    // at n = 50 gives exactly 127.5, which rounds to 128. The integer product stays below 255
    // cubed, so it fits in an int.
    const double value = (double(n * (int(last) - int(first)) * 255) / bands + double(first) * 255) / 255;
    return uint8_t(std::nearbyint(value));
  };
  // Band `bands` starts at the far edge and so paints nothing.
  for (int n = 0; n <= bands; ++n) {
    // Band edges are rounded, so band sizes differ by at most one pixel and together cover the
    // extent exactly. For example, extent 300 over 255 bands gives band 1 the single pixel from 1
    // to 2.
    const int near = RoundedMulDiv(n, extent, bands);
    const int far = RoundedMulDiv(n + 1, extent, bands);
    const TRect band = vertical ? TRect{rect.Left, rect.Top + near, rect.Right, rect.Top + far}
                                : TRect{rect.Left + near, rect.Top, rect.Left + far, rect.Bottom};
    const COLORREF color = RGB(channel(n, GetRValue(from), GetRValue(to)), channel(n, GetGValue(from), GetGValue(to)),
                               channel(n, GetBValue(from), GetBValue(to)));
    FillRect(canvas, band.Intersect(rect), TColor(color));
  }
}

void FillHalftoneRect(TDC& canvas, TRect rect, TColor color1, TColor color2) {
  rect.Left = std::max(rect.Left, 0);
  rect.Top = std::max(rect.Top, 0);
  if (IsRectEmpty(rect)) return;
  // Clipping to the clip box limits the per-pixel loop to the part that can show.
  PaintHalftone(canvas, rect.Intersect(ClipBox(canvas)), ResolveColor(color1), ResolveColor(color2));
}

void FillPolygon(TDC& canvas, std::span<const TPoint> points, TColor color) {
  SelectSolidPen(canvas, color);
  SelectSolidBrush(canvas, color);
  canvas.Polygon(std::vector<TPoint>(points.begin(), points.end()));
}

void FillHalftonePolygon(TDC& canvas, std::span<const TPoint> points, TColor color1, TColor color2) {
  if (points.empty()) return;
  TRect bounds{points[0].X, points[0].Y, points[0].X + 1, points[0].Y + 1};
  for (const TPoint& p : points) bounds = bounds.Union({p.X, p.Y, p.X + 1, p.Y + 1});
  const TRect area = bounds.Intersect(ClipBox(canvas));
  if (area.IsEmpty()) return;
  // The interior the platform fills for this polygon, as a mask over `area`.
  TSurface mask(area.Width(), area.Height());
  TDC maskCanvas(mask);
  // Shifting the origin by the area's top-left lets the points stay in canvas coordinates while
  // the mask starts at the area.
  maskCanvas.SetViewportOrg({-area.Left, -area.Top});
  // With no pen, only what the brush fills marks the mask, so the halftone gets no outline. The
  // white brush makes the filled pixels non-zero.
  maskCanvas.SelectPen({PS_NULL, 1, RGB(0, 0, 0)});
  SelectSolidBrush(maskCanvas, clWhite);
  maskCanvas.Polygon(std::vector<TPoint>(points.begin(), points.end()));
  PaintHalftone(canvas, area, ResolveColor(color1), ResolveColor(color2), &mask);
}

void DrawIcon(TDC& canvas, const TRect& rect, const TIconImage* icon) {
  if (!icon) return;
  // Only the 16x16 box is centred; a larger icon still starts at that box's top-left and spreads
  // right and down.
  const TRect box = RectCenter({0, 0, 16, 16}, rect);
  canvas.DrawIcon(box.Left, box.Top, *icon);
}

int RectWidth(const TRect& rect) { return rect.Right - rect.Left; }
int RectHeight(const TRect& rect) { return rect.Bottom - rect.Top; }

TRect RectCenter(const TRect& rect, const TRect& bounds) {
  return TRect::FromSize(CenteredLeft(rect, bounds), CenteredTop(rect, bounds), RectWidth(rect), RectHeight(rect));
}

TRect RectHCenter(const TRect& rect, const TRect& bounds) {
  return TRect::FromSize(CenteredLeft(rect, bounds), bounds.Top, RectWidth(rect), RectHeight(rect));
}

TRect RectVCenter(const TRect& rect, const TRect& bounds) {
  return TRect::FromSize(bounds.Left, CenteredTop(rect, bounds), RectWidth(rect), RectHeight(rect));
}

TRect RectOffset(const TRect& rect, int delta) { return rect.Inflate(delta, delta); }

bool IsRectEmpty(const TRect& rect) { return RectWidth(rect) < 1 || RectHeight(rect) < 1; }

bool CompareRect(const TRect& a, const TRect& b) { return a == b; }

bool PointInPolygon(TPoint point, std::span<const TPoint> points) {
  // Winding number: edges crossing the horizontal line through the point
  // upward with the point on their left count +1, downward with it on their right -1.
  int winding = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const TPoint a = points[i];
    const TPoint b = points[(i + 1) % points.size()];
    // This is the cross product of edge a→b and a→point, taken in 64 bits; a point on the edge's
    // line gives 0 and never counts. Example: for the square (0,0)(10,0)(10,10)(0,10) and point
    // (5,5), only edge (10,0)→(10,10) changes the count, with side 50, so the winding number is 1.
    const int64_t side = (int64_t(b.X) - a.X) * (int64_t(point.Y) - a.Y) - (int64_t(point.X) - a.X) * (int64_t(b.Y) - a.Y);
    // The half-open test a.Y <= y < b.Y counts a vertex lying on the line once, not twice.
    if (a.Y <= point.Y && b.Y > point.Y && side > 0) ++winding;
    if (a.Y > point.Y && b.Y <= point.Y && side < 0) --winding;
  }
  return winding != 0;
}
