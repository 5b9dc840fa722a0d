/*
 * Draws icon images by composing the icon's whole pixel surface into a target rectangle whose
 * top-left is (x, y).
 */
#include "platform/gfx/DC.h"

#include "platform/gfx/Blit.h"
#include "platform/gfx/Icon.h"

void TDC::DrawIcon(int x, int y, const TIconImage& icon) {
  DrawIconEx(x, y, icon, 0, 0);
}

void TDC::DrawIconEx(int x, int y, const TIconImage& icon, int w, int h) {
  if (w < 0 || h < 0) return;
  const TSurface& pixels = icon.Pixels;
  // A zero width or height takes the icon's own.
  const TRect to = TRect::FromSize(x, y, w ? w : pixels.Width(), h ? h : pixels.Height());
  ComposeSurface(*this, to, pixels, pixels.Bounds());
}
