/*
 * Implements the picture helpers shared by both object families. DrawPicturePiece maps a tile
 * style onto TLuBitmap's tiled, scaled and unscaled draws. NineSlicePieces computes each piece's
 * source and destination from the margins. PaintedRegion paints an object into a scratch bitmap
 * and turns the pixels that are not the key colour into a region.
 */
#include "skin/objects/PicturePieces.h"

#include "skin/objects/SkinObject.h"

#include "draw/LuBitmap.h"

DEFINE_ENUM_INFO(TscTileStyle, tsTile, tsStretch, tsCenter)

void DrawPicturePiece(TDC& canvas, const TLuBitmap& image, const TRect& source, const TRect& dest,
                      const TRect& bounds, TscTileStyle style, bool keyed) {
  // Zero-area sources, such as the edge of a zero margin, are skipped before any style runs.
  if (source.Width() <= 0 || source.Height() <= 0) return;
  switch (style) {
    case tsTile: return image.DrawTile(canvas, dest, source, keyed);
    case tsStretch: return image.Draw(canvas, dest, source, keyed);
    case tsCenter:
      // Example: bounds 100 wide at Left 10 with a 35-wide source give 10 + (100 - 35) / 2 = 10 +
      // 32 = 42.
      return image.Draw(canvas, bounds.Left + (bounds.Width() - source.Width()) / 2,
                        bounds.Top + (bounds.Height() - source.Height()) / 2, source, keyed);
  }
}

std::array<TNineSlicePiece, 9> NineSlicePieces(const TRect& link, const TRect& margins, const TRect& bounds) {
  const int mL = margins.Left, mT = margins.Top, mR = margins.Right, mB = margins.Bottom;
  const int L = link.Left, T = link.Top, R = link.Right, B = link.Bottom;
  const int W = bounds.Width(), H = bounds.Height();
  // Turns offsets within bounds into absolute rectangles.
  auto at = [&](int left, int top, int right, int bottom) {
    return TRect{bounds.Left + left, bounds.Top + top, bounds.Left + right, bounds.Top + bottom};
  };
  using enum TNineSlicePart;
  // Example: link {0,0,30,30}, margins of 5 and bounds 100x50 at the origin: the centre maps
  // {5,5,25,25} onto {5,5,95,45}, and the top-left corner maps {0,0,5,5} onto {0,0,5,5}.
  return {{
      {{L + mL, T + mT, R - mR, B - mB}, at(mL, mT, W - mR, H - mB), Centre},
      {{L + mL, T, R - mR, T + mT}, at(mL, 0, W - mR, mT), Edge},
      {{L + mL, B - mB, R - mR, B}, at(mL, H - mB, W - mR, H), Edge},
      {{L, T + mT, L + mL, B - mB}, at(0, mT, mL, H - mB), Edge},
      {{R - mR, T + mT, R, B - mB}, at(W - mR, mT, W, H - mB), Edge},
      {{L, T, L + mL, T + mT}, at(0, 0, mL, mT), Corner},
      {{R - mR, T, R, T + mT}, at(W - mR, 0, W, mT), Corner},
      {{L, B - mB, L + mL, B}, at(0, H - mB, mL, H), Corner},
      {{R - mR, B - mB, R, B}, at(W - mR, H - mB, W, H), Corner},
  }};
}

std::optional<TRegion> PaintedRegion(TLuSkinObject& object) {
  const TRect bounds = object.BoundsRect();
  TLuBitmap painted;
  painted.SetSize(bounds.Width(), bounds.Height());
  // The scratch bitmap starts as the key colour, so unpainted pixels stay out of the region.
  painted.Clear(ckTransparent);
  // Moving the object to the origin lets Draw, which paints at the object's bounds, land inside
  // the scratch bitmap.
  object.SetBoundsRect({0, 0, bounds.Width(), bounds.Height()});
  struct TPutBack {
    TLuSkinObject& Object;
    TRect Bounds;
    ~TPutBack() { Object.SetBoundsRect(Bounds); }
  } putBack{object, bounds};
  object.Draw(*painted.DC());
  // The region of the scratch bitmap is offset by the object's original top-left corner.
  return CreateRegionFromBitmap(painted, bounds.Left, bounds.Top);
}
