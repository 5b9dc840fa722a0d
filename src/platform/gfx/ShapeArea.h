// TShapeArea: gathers the pixels of a shape as rectangles in logical
// coordinates, keeping only what lies inside a limit rectangle, so a huge shape
// costs no more than its visible part. A rectangle that continues the previous
// one along the same rows is joined to it as it arrives.
#pragma once

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"

#include <vector>

class TShapeArea {
public:
  explicit TShapeArea(const TRect& limit) : FLimit(limit) {}

  const TRect& Limit() const { return FLimit; }

  void Add(const TRect& r) {
    const TRect c = r.Intersect(FLimit);
    if (c.IsEmpty()) return;
    if (!FRects.empty()) {
      TRect& last = FRects.back();
      if (last.Top == c.Top && last.Bottom == c.Bottom && c.Left <= last.Right && c.Right >= last.Left) {
        last = last.Union(c);
        return;
      }
    }
    FRects.push_back(c);
  }
  void AddRow(int y, int left, int right) { Add({left, y, right, y + 1}); }

  TRegion ToRegion() const { return TRegion::FromRects(FRects); }

private:
  TRect FLimit;
  std::vector<TRect> FRects;
};
