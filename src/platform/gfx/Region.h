// TRegion: an area made of rectangles, kept as a y-x banded list of
// non-overlapping rectangles (sorted by top, then left) so that equal areas
// compare equal and point tests can stop early.
#pragma once

#include "platform/gfx/Geometry.h"

#include <vector>

enum class TRegionOp { And, Or, Diff, Xor, Copy };  // RGN_AND, RGN_OR, RGN_DIFF, RGN_XOR, RGN_COPY

class TRegion {
public:
  TRegion() = default;
  explicit TRegion(const TRect& r);
  // The union of any list of rectangles (they may overlap; empty ones are ignored).
  static TRegion FromRects(const std::vector<TRect>& rects);

  bool IsEmpty() const { return FRects.empty(); }
  const std::vector<TRect>& Rects() const { return FRects; }
  TRect Bounds() const;
  bool Contains(TPoint p) const;
  bool Intersects(const TRect& r) const;

  TRegion Union(const TRegion& o) const;
  TRegion Intersect(const TRegion& o) const;
  TRegion Subtract(const TRegion& o) const;
  TRegion Xor(const TRegion& o) const;
  TRegion Combine(const TRegion& o, TRegionOp op) const;
  TRegion Offset(int dx, int dy) const;

  friend bool operator==(const TRegion&, const TRegion&) = default;

private:
  std::vector<TRect> FRects;
};
