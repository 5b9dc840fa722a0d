// Rasterisation of lines, rounded boxes (rectangles, rounded rectangles,
// ellipses) and polygons by the window system's coverage rules: a line leaves
// out its end point; a filled shape covers the pixels whose centres lie inside
// it, so the right and bottom edges of its box are exclusive.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/ShapeArea.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

// Calls visit(x, y, step) for the pixels of the one-pixel line from a to b
// (b left out), step counting from 0 at a. Only the steps whose pixel lies in
// `limit` are visited, so a line far longer than the limit costs its visible part.
template <class TVisit>
void ForEachLinePixel(TPoint a, TPoint b, const TRect& limit, TVisit&& visit) {
  const int64_t dx = int64_t(b.X) - a.X, dy = int64_t(b.Y) - a.Y;  // |d| < 2^33
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const int64_t major = xMajor ? dx : dy, minor = xMajor ? dy : dx;
  const int64_t steps = std::llabs(major);
  if (steps == 0) return;
  const int64_t majorSign = major > 0 ? 1 : -1, minorSign = minor > 0 ? 1 : -1;
  const int64_t majorStart = xMajor ? a.X : a.Y, minorStart = xMajor ? a.Y : a.X;
  const int64_t lo = xMajor ? limit.Left : limit.Top, hi = xMajor ? limit.Right : limit.Bottom;
  // Steps whose major coordinate lies in [lo, hi).
  int64_t first = majorSign > 0 ? lo - majorStart : majorStart - hi + 1;
  int64_t last = majorSign > 0 ? hi - majorStart : majorStart - lo + 1;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, steps);
  for (int64_t i = first; i < last; ++i) {
    // Round half up: the closed form of Bresenham's walk.
    const int64_t offset = int64_t((2 * __int128(i) * std::llabs(minor) + steps) / (2 * steps));
    const int64_t m = majorStart + majorSign * i, n = minorStart + minorSign * offset;
    const TPoint p = xMajor ? TPoint{int(m), int(n)} : TPoint{int(n), int(m)};
    if (limit.Contains(p)) visit(p.X, p.Y, int(i));
  }
}

// Whether step `index` of a line drawn in pen style `style` (PS_DASH ...)
// lies on a dash; solid styles are always on.
bool DashOn(int style, int64_t index);

// A box with elliptic corners of cornerW x cornerH (clamped to the box); an
// ellipse is the box whose corners are as large as itself.
class TRoundedBox {
public:
  TRoundedBox(const TRect& box, int cornerW, int cornerH);
  const TRect& Box() const { return FBox; }
  // The same shape with every side moved inward by `by` (corners shrink by 2 * by).
  TRoundedBox Deflated(int by) const;
  // The columns [left, right) covered on row y; false when the row is empty.
  bool Row(int y, int& left, int& right) const;

private:
  int CornerInset(int cornerRow) const;

  TRect FBox;
  int FCornerW;
  int FCornerH;
};

// Splits `shape` into its outline ring of `penWidth` pixels (0: no outline)
// and the interior, the ring lying inside the shape's box.
void RasterRoundedBox(const TRoundedBox& shape, int penWidth, TShapeArea& outline, TShapeArea& interior);

// The pixels inside the closed polygon through `pts` by the alternate
// (even-odd) rule, on the rows of `area`'s limit.
void RasterPolygonFill(const std::vector<TPoint>& pts, TShapeArea& area);
