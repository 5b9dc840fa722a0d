// Lines and closed shapes: each shape becomes a region of pen pixels and one
// of brush pixels that do not overlap, so every pixel is mixed exactly once
// (an XOR outline drawn twice restores).
#include "platform/gfx/DC.h"

#include "platform/gfx/ShapeArea.h"
#include "platform/gfx/ShapeRaster.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <utility>

// Wider pens draw as this wide: already far beyond any surface, and small
// enough that pen arithmetic on coordinates cannot overflow.
static constexpr int MaxPenWidth = 1 << 24;

static int PenWidth(const TLogPen& pen) {
  return pen.Style == PS_NULL ? 0 : std::clamp(pen.Width, 1, MaxPenWidth);
}

static bool IsDashStyle(int style) {
  return style == PS_DASH || style == PS_DOT || style == PS_DASHDOT || style == PS_DASHDOTDOT;
}

static TRect Normalized(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right), std::max(top, bottom)};
}

TDC::TStroke TDC::Stroke(const std::vector<TPoint>& pts, bool closed) const {
  const int width = PenWidth(FState.Pen);
  if (width == 0 || pts.size() < 2 || FState.Drawable.IsEmpty()) return {};
  const bool dashed = width == 1 && IsDashStyle(FState.Pen.Style);
  // A w-wide pen is a w x w square whose top-left sits w / 2 above and left of the path.
  const int lead = width / 2;
  const TRect limit = LogicalLimit(width);
  TShapeArea dashes(limit), gaps(limit);
  int64_t walked = 0;
  const size_t segments = closed ? pts.size() : pts.size() - 1;
  for (size_t i = 0; i < segments; ++i) {
    const TPoint a = pts[i], b = pts[(i + 1) % pts.size()];
    ForEachLinePixel(a, b, limit, [&](int x, int y, int step) {
      TShapeArea& target = DashOn(dashed ? FState.Pen.Style : PS_SOLID, walked + step) ? dashes : gaps;
      target.Add({x - lead, y - lead, x - lead + width, y - lead + width});
    });
    walked += std::max(std::llabs(int64_t(b.X) - a.X), std::llabs(int64_t(b.Y) - a.Y));
  }
  const TPoint offset = SurfaceOffset();
  const TRegion dashArea = dashes.ToRegion();
  // Where a path crosses itself a pixel may be both; the dash wins.
  return {dashArea.Offset(offset.X, offset.Y), gaps.ToRegion().Subtract(dashArea).Offset(offset.X, offset.Y)};
}

void TDC::PaintStroke(const TStroke& stroke) {
  MixArea(stroke.Dashes, FState.Pen.Color, FState.Rop2);
  if (FState.BkMode == OPAQUE) MixArea(stroke.Gaps, FState.BkColor, FState.Rop2);
}

void TDC::PaintInterior(const TRegion& area) {
  if (FState.Brush.Style != BS_NULL) MixArea(area, FState.Brush.Color, FState.Rop2);
}

TPoint TDC::MoveTo(int x, int y) {
  return std::exchange(FState.PenPos, TPoint{x, y});
}

void TDC::LineTo(int x, int y) {
  PaintStroke(Stroke({FState.PenPos, {x, y}}, false));
  FState.PenPos = {x, y};
}

void TDC::Polyline(const std::vector<TPoint>& pts) {
  PaintStroke(Stroke(pts, false));
}

void TDC::Polygon(const std::vector<TPoint>& pts) {
  if (pts.size() < 2 || FState.Drawable.IsEmpty()) return;
  const TStroke outline = Stroke(pts, true);
  TShapeArea fill(LogicalLimit(0));
  RasterPolygonFill(pts, fill);
  const TPoint offset = SurfaceOffset();
  // Gaps of a dashed outline left transparent show the fill beneath.
  const TRegion covered = FState.BkMode == OPAQUE ? outline.Dashes.Union(outline.Gaps) : outline.Dashes;
  PaintInterior(fill.ToRegion().Offset(offset.X, offset.Y).Subtract(covered));
  PaintStroke(outline);
}

void TDC::Rectangle(int left, int top, int right, int bottom) {
  const TRect box = Normalized(left, top, right, bottom);
  if (box.IsEmpty()) return;
  if (PenWidth(FState.Pen) != 1 || !IsDashStyle(FState.Pen.Style)) return DrawRoundedBox(box, 0, 0);
  // A dotted or dashed outline walks the edge as one closed path.
  const TStroke outline = Stroke({{box.Left, box.Top}, {box.Right - 1, box.Top}, {box.Right - 1, box.Bottom - 1},
                                  {box.Left, box.Bottom - 1}},
                                 true);
  PaintInterior(TRegion(ToSurface(box.Inflate(-1, -1))));
  PaintStroke(outline);
}

void TDC::RoundRect(int left, int top, int right, int bottom, int ellipseW, int ellipseH) {
  const TRect box = Normalized(left, top, right, bottom);
  const auto corner = [](int size) { return int(std::min<int64_t>(std::llabs(size), INT_MAX)); };
  DrawRoundedBox(box, corner(ellipseW), corner(ellipseH));
}

void TDC::Ellipse(int left, int top, int right, int bottom) {
  // Corners at least as large as the box; the box caps them.
  DrawRoundedBox(Normalized(left, top, right, bottom), INT_MAX, INT_MAX);
}

void TDC::DrawRoundedBox(const TRect& box, int cornerW, int cornerH) {
  if (box.IsEmpty() || FState.Drawable.IsEmpty()) return;
  const int width = PenWidth(FState.Pen);
  TRect outer = box;
  if (width > 1 && FState.Pen.Style != PS_INSIDEFRAME) {
    // Centred on the edge: the pen's square reaches width / 2 out on the
    // left and top and (width - 1) / 2 out on the right and bottom.
    const int lead = width / 2, trail = (width - 1) / 2;
    outer = {box.Left - lead, box.Top - lead, box.Right + trail, box.Bottom + trail};
    if (cornerW > 0 && cornerH > 0) {
      cornerW = int(std::min<int64_t>(int64_t(cornerW) + lead + trail, INT_MAX));
      cornerH = int(std::min<int64_t>(int64_t(cornerH) + lead + trail, INT_MAX));
    }
  }
  const TRect limit = LogicalLimit(0);
  TShapeArea outline(limit), interior(limit);
  RasterRoundedBox(TRoundedBox(outer, cornerW, cornerH), width, outline, interior);
  const TPoint offset = SurfaceOffset();
  PaintInterior(interior.ToRegion().Offset(offset.X, offset.Y));
  MixArea(outline.ToRegion().Offset(offset.X, offset.Y), FState.Pen.Color, FState.Rop2);
}
