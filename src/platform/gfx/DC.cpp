/*
 * Keeps a context's drawing state and clipping. The state lives in FState; SaveDC pushes copies
 * onto FSaved and RestoreDC returns to one of them. The drawable region, in surface coordinates,
 * is rebuilt by UpdateDrawable from the fixed visible region and the optional clip, which is kept
 * in device coordinates. Every clip call ends by rebuilding it and reporting its kind. The setters
 * swap in the new value and return the old one; the background and mix modes reject unknown
 * values.
 */
#include "platform/gfx/DC.h"

#include "platform/gfx/RasterOps.h"

#include <stdexcept>
#include <string>
#include <utility>

TDC::TDC(TSurface& target) : TDC(target, {0, 0}, TRegion(target.Bounds()), TPixelAccess::Direct) {}

TDC::TDC(TSurface& target, TPoint origin, const TRegion& visible, TPixelAccess access)
    : FTarget(&target), FOrigin(origin), FVisible(visible.Intersect(TRegion(target.Bounds()))), FAccess(access) {
  // Drawable has to be valid before the first drawing call.
  UpdateDrawable();
}

// --- state stack

int TDC::SaveDC() {
  FSaved.push_back(FState);
  return int(FSaved.size());
}

bool TDC::RestoreDC(int level) {
  const int depth = int(FSaved.size());
  // Negative levels count back from the top: with depth 3, -1 gives 3 and -3 gives 1. The chosen
  // state and every later save are dropped, leaving depth target - 1.
  const int target = level < 0 ? depth + level + 1 : level;
  if (level == 0 || target < 1 || target > depth) return false;
  FState = std::move(FSaved[size_t(target - 1)]);
  FSaved.resize(size_t(target - 1));
  return true;
}

// --- coordinates

TPoint TDC::SetViewportOrg(TPoint p) {
  return std::exchange(FState.ViewportOrg, p);
}

TPoint TDC::OffsetViewportOrg(int dx, int dy) {
  return SetViewportOrg(FState.ViewportOrg + TPoint{dx, dy});
}

TRect TDC::ToSurface(const TRect& logical) const {
  return logical.Offset(SurfaceOffset());
}

TRect TDC::LogicalLimit(int margin) const {
  const TPoint offset = SurfaceOffset();
  return FState.Drawable.Bounds().Offset(-offset.X, -offset.Y).Inflate(margin, margin);
}

// --- clipping

void TDC::UpdateDrawable() {
  // The clip is in device coordinates, so only the origin is added to reach the surface; the
  // viewport origin plays no part.
  FState.Drawable = FState.HasClip ? FVisible.Intersect(FState.Clip.Offset(FOrigin.X, FOrigin.Y)) : FVisible;
}

int TDC::ClipKind() const {
  const size_t count = FState.Drawable.Rects().size();
  // The kind comes from the rectangle count: 0 for NULLREGION, 1 for SIMPLEREGION, more for
  // COMPLEXREGION.
  return count == 0 ? NULLREGION : count == 1 ? SIMPLEREGION : COMPLEXREGION;
}

TRegion TDC::DeviceClip() const {
  // Without a clip, combining starts from the visible region moved into device coordinates.
  return FState.HasClip ? FState.Clip : FVisible.Offset(-FOrigin.X, -FOrigin.Y);
}

int TDC::IntersectClipRect(const TRect& r) {
  // A logical rectangle becomes device coordinates by adding the viewport origin.
  const TRegion kept(r.Offset(FState.ViewportOrg));
  return ExtSelectClipRgn(&kept, TRegionOp::And);
}

int TDC::ExcludeClipRect(const TRect& r) {
  const TRegion excluded(r.Offset(FState.ViewportOrg));
  return ExtSelectClipRgn(&excluded, TRegionOp::Diff);
}

int TDC::SelectClipRgn(const TRegion* rgn) {
  return ExtSelectClipRgn(rgn, TRegionOp::Copy);
}

int TDC::ExtSelectClipRgn(const TRegion* rgn, TRegionOp op) {
  if (!rgn) {
    // A null region can only remove the clip (Copy); any other operation fails and leaves the
    // state unchanged.
    if (op != TRegionOp::Copy) return RGN_ERROR;
    FState.HasClip = false;
  } else {
    // The result replaces the clip, and Drawable is rebuilt from it below.
    FState.Clip = DeviceClip().Combine(*rgn, op);
    FState.HasClip = true;
  }
  UpdateDrawable();
  return ClipKind();
}

int TDC::GetClipBox(TRect& logical) const {
  const TPoint offset = SurfaceOffset();
  logical = FState.Drawable.Bounds().Offset(-offset.X, -offset.Y);
  return ClipKind();
}

bool TDC::PtVisible(TPoint logical) const {
  return FState.Drawable.Contains(ToSurface(logical));
}

bool TDC::RectVisible(const TRect& logical) const {
  return FState.Drawable.Intersects(ToSurface(logical));
}

// --- drawing objects and modes

TLogPen TDC::SelectPen(const TLogPen& pen) {
  return std::exchange(FState.Pen, pen);
}

TLogBrush TDC::SelectBrush(const TLogBrush& brush) {
  return std::exchange(FState.Brush, brush);
}

HFONT TDC::SelectFont(HFONT font) {
  return std::exchange(FState.Font, std::move(font));
}

COLORREF TDC::SetTextColor(COLORREF c) {
  return std::exchange(FState.TextColor, c);
}

COLORREF TDC::SetBkColor(COLORREF c) {
  return std::exchange(FState.BkColor, c);
}

int TDC::SetBkMode(int mode) {
  if (mode != TRANSPARENT && mode != OPAQUE)
    throw std::invalid_argument("SetBkMode: unknown background mode " + std::to_string(mode));
  return std::exchange(FState.BkMode, mode);
}

int TDC::SetROP2(int mode) {
  if (!IsValidRop2(mode)) throw std::invalid_argument("SetROP2: unknown mix mode " + std::to_string(mode));
  return std::exchange(FState.Rop2, mode);
}
