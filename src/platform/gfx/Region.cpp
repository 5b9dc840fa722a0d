#include "platform/gfx/Region.h"

#include <algorithm>
#include <climits>

// Canonical y-x banded form: rectangles with the same Top share the same
// Bottom (a band); bands are sorted and do not overlap; inside a band the
// rectangles are sorted by Left and neither overlap nor touch; two bands that
// touch vertically never carry the same columns (they would be one band).
// Every operation below builds its result band by band through
// TRegionBandWriter, so each result is canonical and equal areas compare equal.

struct TRegionSpan {
  int Left;
  int Right;
  friend bool operator==(const TRegionSpan&, const TRegionSpan&) = default;
};
using TRegionSpans = std::vector<TRegionSpan>;

// Appends bands in top-to-bottom order, joining a band to the previous one when
// it continues it with the same columns.
class TRegionBandWriter {
public:
  explicit TRegionBandWriter(std::vector<TRect>& out) : FOut(out) {}

  // `spans` sorted, disjoint and not touching.
  void AddBand(int top, int bottom, const TRegionSpans& spans) {
    if (spans.empty() || top >= bottom) return;
    if (ContinuesLastBand(top, spans)) {
      for (size_t i = FLastBand; i < FOut.size(); ++i) FOut[i].Bottom = bottom;
      return;
    }
    FLastBand = FOut.size();
    for (const TRegionSpan& s : spans) FOut.push_back({s.Left, top, s.Right, bottom});
  }

private:
  bool ContinuesLastBand(int top, const TRegionSpans& spans) const {
    if (FOut.empty() || FOut.back().Bottom != top || FOut.size() - FLastBand != spans.size()) return false;
    for (size_t i = 0; i < spans.size(); ++i) {
      const TRect& r = FOut[FLastBand + i];
      if (r.Left != spans[i].Left || r.Right != spans[i].Right) return false;
    }
    return true;
  }

  std::vector<TRect>& FOut;
  size_t FLastBand = 0;
};

static bool RegionOpKeeps(TRegionOp op, bool inA, bool inB) {
  switch (op) {
    case TRegionOp::And: return inA && inB;
    case TRegionOp::Or: return inA || inB;
    case TRegionOp::Diff: return inA && !inB;
    case TRegionOp::Xor: return inA != inB;
    case TRegionOp::Copy: return inB;
  }
  return false;
}

// One past the last rectangle of the band starting at `first`.
static size_t RegionBandEnd(const std::vector<TRect>& rects, size_t first) {
  size_t end = first + 1;
  while (end < rects.size() && rects[end].Top == rects[first].Top) ++end;
  return end;
}

// The columns of one band of a combined with one band of b (either may be empty).
static void CombineRegionSpans(const TRect* a, const TRect* aEnd, const TRect* b, const TRect* bEnd, TRegionOp op,
                               TRegionSpans& out) {
  out.clear();
  bool inA = false, inB = false, inside = false;
  int start = 0;
  for (;;) {
    const int xa = a == aEnd ? INT_MAX : (inA ? a->Right : a->Left);
    const int xb = b == bEnd ? INT_MAX : (inB ? b->Right : b->Left);
    const int x = std::min(xa, xb);
    if (x == INT_MAX) break;
    if (xa == x) {
      if (inA) ++a;
      inA = !inA;
    }
    if (xb == x) {
      if (inB) ++b;
      inB = !inB;
    }
    const bool now = RegionOpKeeps(op, inA, inB);
    if (now == inside) continue;
    if (now)
      start = x;
    else
      out.push_back({start, x});
    inside = now;
  }
}

// Sweeps both band lists from the top; every stretch of rows where neither
// side changes becomes one band of the result.
static std::vector<TRect> CombineRegionRects(const std::vector<TRect>& a, const std::vector<TRect>& b, TRegionOp op) {
  std::vector<TRect> out;
  TRegionBandWriter writer(out);
  TRegionSpans spans;
  size_t ia = 0, ib = 0;
  int y = INT_MIN;
  while (ia < a.size() || ib < b.size()) {
    const int aTop = ia < a.size() ? a[ia].Top : INT_MAX;
    const int bTop = ib < b.size() ? b[ib].Top : INT_MAX;
    y = std::max(y, std::min(aTop, bTop));
    const bool inA = aTop <= y, inB = bTop <= y;
    const size_t aEnd = inA ? RegionBandEnd(a, ia) : ia;
    const size_t bEnd = inB ? RegionBandEnd(b, ib) : ib;
    const int next = std::min(inA ? a[ia].Bottom : aTop, inB ? b[ib].Bottom : bTop);
    CombineRegionSpans(a.data() + ia, a.data() + aEnd, b.data() + ib, b.data() + bEnd, op, spans);
    writer.AddBand(y, next, spans);
    if (inA && next == a[ia].Bottom) ia = aEnd;
    if (inB && next == b[ib].Bottom) ib = bEnd;
    y = next;
  }
  return out;
}

TRegion::TRegion(const TRect& r) {
  if (!r.IsEmpty()) FRects.push_back(r);
}

// A sweep over the distinct tops and bottoms keeps only the rectangles
// crossing the current band, so thousands of one-row runs cost little more
// than sorting them.
TRegion TRegion::FromRects(const std::vector<TRect>& rects) {
  std::vector<TRect> pending;
  pending.reserve(rects.size());
  std::vector<int> edges;
  edges.reserve(rects.size() * 2);
  for (const TRect& r : rects) {
    if (r.IsEmpty()) continue;
    pending.push_back(r);
    edges.push_back(r.Top);
    edges.push_back(r.Bottom);
  }
  std::sort(pending.begin(), pending.end(), [](const TRect& p, const TRect& q) { return p.Top < q.Top; });
  std::sort(edges.begin(), edges.end());
  edges.erase(std::unique(edges.begin(), edges.end()), edges.end());

  TRegion result;
  TRegionBandWriter writer(result.FRects);
  std::vector<TRect> active;
  TRegionSpans spans;
  size_t next = 0;
  for (size_t k = 0; k + 1 < edges.size(); ++k) {
    const int top = edges[k], bottom = edges[k + 1];
    std::erase_if(active, [top](const TRect& r) { return r.Bottom <= top; });
    for (; next < pending.size() && pending[next].Top <= top; ++next) active.push_back(pending[next]);
    std::sort(active.begin(), active.end(), [](const TRect& p, const TRect& q) { return p.Left < q.Left; });
    spans.clear();
    for (const TRect& r : active) {
      if (!spans.empty() && r.Left <= spans.back().Right)
        spans.back().Right = std::max(spans.back().Right, r.Right);
      else
        spans.push_back({r.Left, r.Right});
    }
    writer.AddBand(top, bottom, spans);
  }
  return result;
}

TRect TRegion::Bounds() const {
  if (FRects.empty()) return {};
  TRect b{FRects.front().Left, FRects.front().Top, FRects.front().Right, FRects.back().Bottom};
  for (const TRect& r : FRects) {
    b.Left = std::min(b.Left, r.Left);
    b.Right = std::max(b.Right, r.Right);
  }
  return b;
}

bool TRegion::Contains(TPoint p) const {
  // Bottoms never decrease along the banded list, so the band holding p.Y
  // starts at the first rectangle ending below it.
  auto it = std::upper_bound(FRects.begin(), FRects.end(), p.Y, [](int y, const TRect& r) { return y < r.Bottom; });
  for (; it != FRects.end() && it->Top <= p.Y && it->Left <= p.X; ++it)
    if (p.X < it->Right) return true;
  return false;
}

bool TRegion::Intersects(const TRect& r) const {
  if (r.IsEmpty()) return false;
  for (const TRect& own : FRects) {
    if (own.Top >= r.Bottom) break;
    if (!own.Intersect(r).IsEmpty()) return true;
  }
  return false;
}

TRegion TRegion::Union(const TRegion& o) const { return Combine(o, TRegionOp::Or); }
TRegion TRegion::Intersect(const TRegion& o) const { return Combine(o, TRegionOp::And); }
TRegion TRegion::Subtract(const TRegion& o) const { return Combine(o, TRegionOp::Diff); }
TRegion TRegion::Xor(const TRegion& o) const { return Combine(o, TRegionOp::Xor); }

TRegion TRegion::Combine(const TRegion& o, TRegionOp op) const {
  if (op == TRegionOp::Copy) return o;
  TRegion result;
  result.FRects = CombineRegionRects(FRects, o.FRects, op);
  return result;
}

TRegion TRegion::Offset(int dx, int dy) const {
  TRegion result = *this;
  for (TRect& r : result.FRects) r = r.Offset(dx, dy);
  return result;
}
