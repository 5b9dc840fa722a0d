// Fills, pixel access and the area painting the shapes build on.
#include "platform/gfx/DC.h"

#include "platform/gfx/RasterOps.h"
#include "platform/gfx/SurfaceRuns.h"
#include "platform/gfx/SystemColors.h"

#include <algorithm>

// The drawable region always lies on the surface; checking the surface too
// keeps single-pixel access safe even if the store changed under the context.
static bool OnSurface(const TSurface& s, const TRegion& drawable, TPoint p) {
  return drawable.Contains(p) && s.Bounds().Contains(p);
}

static TPixel OpaquePixel(COLORREF c) {
  return PixelFromColorRef(ResolveColor(c));
}

// One pixel inside the edge of r.
static TRegion FrameOf(const TRect& r) {
  return TRegion(r).Subtract(TRegion(r.Inflate(-1, -1)));
}

// The area is in surface coordinates and is clipped to the drawable region first. Every pixel of
// each resulting run gets the same opaque value.
void TDC::FillArea(const TRegion& area, COLORREF color) {
  const TPixel p = OpaquePixel(color);
  ForEachRun(*FTarget, area.Intersect(FState.Drawable),
             [p](TPixel* pixels, int, int, int count) { std::fill_n(pixels, count, p); });
}

void TDC::MixArea(const TRegion& area, COLORREF color, int rop2) {
  // R2_COPYPEN gives the pen colour whatever the destination holds, so it is sent to the plain
  // fill. Every other mode combines the pen with each pixel through MixPen.
  if (rop2 == R2_NOP) return;
  if (rop2 == R2_COPYPEN) return FillArea(area, color);
  const TPixel pen = OpaquePixel(color);
  ForEachRun(*FTarget, area.Intersect(FState.Drawable), [pen, rop2](TPixel* pixels, int, int, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = MixPen(rop2, pen, pixels[i]);
  });
}

void TDC::FillRect(const TRect& r, COLORREF color) {
  FillArea(TRegion(ToSurface(r)), color);
}

void TDC::FillRect(const TRect& r, const TLogBrush& brush) {
  if (brush.Style != BS_NULL) FillRect(r, brush.Color);
}

void TDC::FrameRect(const TRect& r, COLORREF color) {
  FillArea(FrameOf(ToSurface(r)), color);
}

void TDC::InvertRect(const TRect& r) {
  // With R2_NOT each pixel's own colour is inverted.
  MixArea(TRegion(ToSurface(r)), RGB(0, 0, 0), R2_NOT);
}

void TDC::DrawFocusRect(const TRect& r) {
  // The dots follow device coordinates, so a frame drawn through another
  // origin onto the same pixels still meets its own dots.
  const int parity = (FOrigin.X + FOrigin.Y) & 1;
  ForEachRun(*FTarget, FrameOf(ToSurface(r)).Intersect(FState.Drawable),
             [parity](TPixel* pixels, int x, int y, int count) {
               // The first index is picked so that only pixels with x + y + parity even are
               // touched. For example, a run at x = 3, y = 4 with parity 0 starts at i = 1, which
               // is x = 4. Each touched pixel is bit-inverted and then gets the OpaqueAlpha bits
               // set.
               for (int i = ((x + y + parity) & 1); i < count; i += 2) pixels[i] = ~pixels[i] | OpaqueAlpha;
             });
}

// ROPs that read a source fail. A pattern ROP with a null brush draws nothing but still succeeds.
// Negative sizes are normalised, so x = 10, w = -4 covers 6 to 10.
bool TDC::PatBlt(int x, int y, int w, int h, uint32_t rop) {
  if (RopUsesSource(rop)) return false;
  if (RopUsesPattern(rop) && FState.Brush.Style == BS_NULL) return true;
  const TRect r{std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
  const TRegion area = TRegion(ToSurface(r)).Intersect(FState.Drawable);
  const TPixel pattern = OpaquePixel(FState.Brush.Color);
  const uint8_t table = RopTable(rop);
  // With no destination term the result is the same for every pixel, so it is computed once and
  // filled.
  if (!RopUsesDest(rop)) {
    const TPixel fill = ApplyRop3(table, pattern, 0, 0);
    ForEachRun(*FTarget, area, [fill](TPixel* pixels, int, int, int count) { std::fill_n(pixels, count, fill); });
    return true;
  }
  ForEachRun(*FTarget, area, [pattern, table](TPixel* pixels, int, int, int count) {
    for (int i = 0; i < count; ++i) pixels[i] = ApplyRop3(table, pattern, 0, pixels[i]);
  });
  return true;
}

COLORREF TDC::SetPixel(int x, int y, COLORREF c) {
  const TPoint p = ToSurface(TPoint{x, y});
  // Off the drawable region nothing is written and CLR_INVALID is returned. Otherwise the resolved
  // colour that was stored is returned.
  if (!OnSurface(*FTarget, FState.Drawable, p)) return CLR_INVALID;
  FTarget->Row(p.Y)[p.X] = OpaquePixel(c);
  return ResolveColor(c);
}

COLORREF TDC::GetPixel(int x, int y) const {
  const TPoint p = ToSurface(TPoint{x, y});
  if (!OnSurface(*FTarget, FState.Drawable, p)) return CLR_INVALID;
  return ColorRefFromPixel(FTarget->Row(p.Y)[p.X]);
}
