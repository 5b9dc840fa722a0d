// Placing a rectangle of a skin bitmap into a skin object's rectangle, shared
// by the picture objects of both families: a whole picture or one piece with a
// tile style, the nine pieces that keep a picture's borders at any size, and
// the window region a painted picture covers.
// All drawing goes through TLuBitmap's one scaled-copy and tiling path.
#pragma once

#include "platform/framework/TypeInfo.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"

#include <array>
#include <optional>

class TDC;
class TLuBitmap;
class TLuSkinObject;

// Ordinals are stored in skins: keep the order.
enum TscTileStyle : int { tsTile, tsStretch, tsCenter };
DECLARE_ENUM_INFO(TscTileStyle);

// `source` of `image` onto `dest` (both absolute): tsTile repeats it,
// tsStretch scales it, tsCenter draws it unscaled, centred in `bounds` (the
// object's rectangle) by its own size, halves truncating toward zero. Keyed
// drawing leaves the key colour out. Nothing for a source without area.
void DrawPicturePiece(TDC& canvas, const TLuBitmap& image, const TRect& source, const TRect& dest,
                      const TRect& bounds, TscTileStyle style, bool keyed);

enum class TNineSlicePart { Centre, Edge, Corner };

struct TNineSlicePiece {
  TRect Source;  // in the bitmap
  TRect Dest;    // absolute, like the object's rectangle
  TNineSlicePart Part;
};

// The nine pieces of the picture `link` (a rectangle of its bitmap) with
// `margins` (left, top, right and bottom widths) over `bounds`, in painting
// order: centre; top, bottom, left and right edges; then the top-left,
// top-right, bottom-left and bottom-right corners, whose destinations have
// their source's size.
std::array<TNineSlicePiece, 9> NineSlicePieces(const TRect& link, const TRect& margins, const TRect& bounds);

// The region of the pixels `object` paints (its virtual Draw, so the picture
// of its current state) that are not the key colour, in the object's
// coordinates. The object is painted at the origin of a scratch bitmap and
// put back in place afterwards, also when painting fails.
std::optional<TRegion> PaintedRegion(TLuSkinObject& object);
