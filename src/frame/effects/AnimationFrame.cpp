#include "frame/effects/AnimationFrame.h"

#include <algorithm>

TAnimationFrame::TAnimationFrame(int width, int height, int resolution, int tileCount, TLuDirection direction)
    : FWidth(width), FHeight(height), FResolution(resolution), FTileCount(tileCount), FDirection(direction),
      FMaskWidth(width / resolution / tileCount + 1), FMaskHeight(height / resolution / tileCount + 1),
      FTileWidth(width / tileCount + 1), FTileHeight(height / tileCount + 1),
      FMask(size_t(FMaskWidth) * size_t(FMaskHeight), 0), FColumnIndex(size_t(width)), FRowIndex(size_t(height)) {
  const int mw = FMaskWidth, mh = FMaskHeight;
  // The last tile to cover a pixel wins, so its tile is the last one starting
  // at or before it; every tile reaches at least to the next one's start.
  for (int x = 0; x < width; ++x) {
    const int tile = std::min(tileCount - 1, x / FTileWidth);
    const int i = (x - tile * FTileWidth) / resolution;
    switch (direction) {
      case kdRotate90: FColumnIndex[size_t(x)] = mh * (mw - 1 - i); break;
      case kdRotate180: FColumnIndex[size_t(x)] = mw - 1 - i; break;
      case kdRotate270: FColumnIndex[size_t(x)] = i * mh; break;
      default: FColumnIndex[size_t(x)] = i; break;
    }
  }
  for (int y = 0; y < height; ++y) {
    const int tile = std::min(tileCount - 1, y / FTileHeight);
    const int j = (y - tile * FTileHeight) / resolution;
    switch (direction) {
      case kdRotate90: FRowIndex[size_t(y)] = j; break;
      case kdRotate180: FRowIndex[size_t(y)] = (mh - 1 - j) * mw; break;
      case kdRotate270: FRowIndex[size_t(y)] = mh - 1 - j; break;
      default: FRowIndex[size_t(y)] = j * mw; break;
    }
  }
}

TEffectMask TAnimationFrame::ClearedMask() {
  std::fill(FMask.begin(), FMask.end(), uint8_t(0));
  const bool turned = FDirection == kdRotate90 || FDirection == kdRotate270;
  return {FMask.data(), turned ? FMaskHeight : FMaskWidth, turned ? FMaskWidth : FMaskHeight};
}

void TAnimationFrame::Compose(TLuBitmap& work, const TLuBitmap& image, const TLuBitmap& background) const {
  const int* columns = FColumnIndex.data();
  for (int y = 0; y < FHeight; ++y) {
    const uint8_t* maskRow = FMask.data() + FRowIndex[size_t(y)];
    const TKColor* s = image.GetPixelPtr(0, y);
    const TKColor* g = background.GetPixelPtr(0, y);
    TKColor* out = work.GetPixelPtr(0, y);
    for (int x = 0; x < FWidth; ++x) out[x] = AnimationPixel(s[x], g[x], maskRow[columns[x]]);
  }
}
