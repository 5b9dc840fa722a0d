#include "platform/gfx/ShapeRaster.h"

#include "platform/gfx/DC.h"

#include <array>
#include <cmath>
#include <span>

using TWide = __int128;  // products of four coordinates stay exact

bool DashOn(int style, int64_t index) {
  static constexpr std::array<int, 2> Dash = {18, 6};
  static constexpr std::array<int, 2> Dot = {3, 3};
  static constexpr std::array<int, 4> DashDot = {9, 6, 3, 6};
  static constexpr std::array<int, 6> DashDotDot = {9, 3, 3, 3, 3, 3};
  std::span<const int> pattern;
  switch (style) {
    case PS_DASH: pattern = Dash; break;
    case PS_DOT: pattern = Dot; break;
    case PS_DASHDOT: pattern = DashDot; break;
    case PS_DASHDOTDOT: pattern = DashDotDot; break;
    default: return true;
  }
  int period = 0;
  for (int length : pattern) period += length;
  int64_t phase = index % period;
  for (size_t i = 0; i < pattern.size(); ++i) {
    if (phase < pattern[i]) return i % 2 == 0;  // even entries are dashes, odd ones gaps
    phase -= pattern[i];
  }
  return true;
}

static uint64_t IntegerSqrt(uint64_t q) {
  auto root = uint64_t(std::sqrt(static_cast<long double>(q)));
  while (TWide(root) * root > q) --root;
  while (TWide(root + 1) * (root + 1) <= q) ++root;
  return root;
}

// An extent that may not fit an int (a box from -2^31 to 2^31), capped.
static int CappedExtent(int from, int to) {
  return int(std::clamp<int64_t>(int64_t(to) - from, 0, INT32_MAX));
}

TRoundedBox::TRoundedBox(const TRect& box, int cornerW, int cornerH)
    : FBox(box), FCornerW(std::clamp(cornerW, 0, CappedExtent(box.Left, box.Right))),
      FCornerH(std::clamp(cornerH, 0, CappedExtent(box.Top, box.Bottom))) {
  if (FCornerW == 0 || FCornerH == 0) FCornerW = FCornerH = 0;
}

TRoundedBox TRoundedBox::Deflated(int by) const {
  return TRoundedBox(FBox.Inflate(-by, -by), FCornerW - 2 * by, FCornerH - 2 * by);
}

// Columns left out at each side on row `cornerRow` of the corner ellipse, or
// -1 when that row of the ellipse holds no pixel centre. With X and Y the
// doubled offsets of a pixel centre from the ellipse's centre, the pixel is
// inside when X^2 H^2 + Y^2 W^2 <= W^2 H^2, in exact integers, which keeps the
// shape symmetric.
int TRoundedBox::CornerInset(int cornerRow) const {
  const TWide w = FCornerW, h = FCornerH;
  const TWide y = 2 * TWide(cornerRow) + 1 - h;
  const TWide room = w * w * h * h - y * y * w * w;
  uint64_t x = IntegerSqrt(uint64_t(room / (h * h)));
  // X has the parity of W + 1.
  if ((x & 1) != uint64_t((FCornerW + 1) & 1)) {
    if (x == 0) return -1;
    --x;
  }
  return int((w - 1 - TWide(x)) / 2);
}

bool TRoundedBox::Row(int y, int& left, int& right) const {
  if (FBox.IsEmpty() || y < FBox.Top || y >= FBox.Bottom) return false;
  const int cornerRows = FCornerH / 2;
  int inset = 0;
  if (y - FBox.Top < cornerRows)
    inset = CornerInset(y - FBox.Top);
  else if (FBox.Bottom - 1 - y < cornerRows)
    inset = CornerInset(FCornerH - (FBox.Bottom - y));
  if (inset < 0) return false;
  left = FBox.Left + inset;
  right = FBox.Right - inset;
  return left < right;
}

// The interior is the same shape shrunk by the pen width on every side, so
// the ring costs one row test per row whatever the pen width.
void RasterRoundedBox(const TRoundedBox& shape, int penWidth, TShapeArea& outline, TShapeArea& interior) {
  const TRect& box = shape.Box();
  const TRoundedBox inner = shape.Deflated(std::max(penWidth, 0));
  const int first = std::max(box.Top, outline.Limit().Top);
  const int last = std::min(box.Bottom, outline.Limit().Bottom);
  for (int y = first; y < last; ++y) {
    int left, right, innerLeft, innerRight;
    if (!shape.Row(y, left, right)) continue;
    if (!inner.Row(y, innerLeft, innerRight)) {
      outline.AddRow(y, left, right);
      continue;
    }
    innerLeft = std::max(innerLeft, left);
    innerRight = std::min(innerRight, right);
    outline.AddRow(y, left, innerLeft);
    interior.AddRow(y, innerLeft, innerRight);
    outline.AddRow(y, innerRight, right);
  }
}

// First column whose pixel centre lies right of where edge p-q (p.Y < q.Y)
// crosses the centre line of row y: ceil(crossing - 1/2), exactly.
static int64_t FirstColumnRightOf(TPoint p, TPoint q, int y) {
  const TWide d = TWide(q.Y) - p.Y, dx = TWide(q.X) - p.X;
  const TWide num = (2 * TWide(p.X) - 1) * d + (2 * TWide(y) + 1 - 2 * TWide(p.Y)) * dx;
  const TWide den = 2 * d;
  TWide c = num / den;
  if (num % den != 0 && num > 0) ++c;
  return int64_t(std::clamp<TWide>(c, INT32_MIN, INT32_MAX));
}

void RasterPolygonFill(const std::vector<TPoint>& pts, TShapeArea& area) {
  if (pts.size() < 3) return;
  int top = pts[0].Y, bottom = pts[0].Y;
  for (const TPoint& p : pts) {
    top = std::min(top, p.Y);
    bottom = std::max(bottom, p.Y);
  }
  top = std::max(top, area.Limit().Top);
  bottom = std::min(bottom, area.Limit().Bottom);
  std::vector<int64_t> crossings;
  for (int y = top; y < bottom; ++y) {
    crossings.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      TPoint p = pts[i], q = pts[(i + 1) % pts.size()];
      if (p.Y == q.Y) continue;
      if (p.Y > q.Y) std::swap(p, q);
      if (y >= p.Y && y < q.Y) crossings.push_back(FirstColumnRightOf(p, q, y));
    }
    std::sort(crossings.begin(), crossings.end());
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) area.AddRow(y, int(crossings[i]), int(crossings[i + 1]));
  }
}
