// One frame of a show transition: the window image laid over the background
// through the effect's mask. Each mask cell covers a Resolution x Resolution
// block of a tile, the same mask repeats over TileCount x TileCount tiles, and
// the direction turns the mask. Where neighbouring tiles overlap, the later
// tile (by column, then by row) wins. A key-colour window pixel never
// covers the background; a mask value of 255 shows the window pixel, 0 the
// background, and values between blend the window over it at that alpha.
#pragma once

#include "draw/LuBitmap.h"
#include "frame/effects/Animation.h"
#include "frame/effects/EffectMasks.h"

#include <cstdint>
#include <vector>

class TAnimationFrame {
public:
  TAnimationFrame(int width, int height, int resolution, int tileCount, TLuDirection direction);

  // The mask as the effect procedure sees it (width and height exchanged for
  // a quarter turn), cleared.
  TEffectMask ClearedMask();
  // The frame into `work` from the mask, with `image` over `background`; all
  // three bitmaps have the frame's size.
  void Compose(TLuBitmap& work, const TLuBitmap& image, const TLuBitmap& background) const;

  int MaskWidth() const { return FMaskWidth; }
  int MaskHeight() const { return FMaskHeight; }
  int TileWidth() const { return FTileWidth; }
  int TileHeight() const { return FTileHeight; }
  std::vector<uint8_t>& Mask() { return FMask; }

private:
  int FWidth, FHeight;
  int FResolution, FTileCount;
  TLuDirection FDirection;
  int FMaskWidth, FMaskHeight;
  int FTileWidth, FTileHeight;
  std::vector<uint8_t> FMask;
  // A pixel's mask index is its column's part plus its row's part.
  std::vector<int> FColumnIndex, FRowIndex;
  // The default settings: pixel x of a row reads mask cell x of its row.
  bool FCellPerPixel = false;
};
