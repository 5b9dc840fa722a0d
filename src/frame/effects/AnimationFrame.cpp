#include "frame/effects/AnimationFrame.h"

#include <algorithm>
#include <cstdint>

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
  FCellPerPixel = resolution == 1 && tileCount == 1 && (direction == kdNone || direction == kdNoRotate);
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

// Three passes per row so that the two long ones vectorise: each pixel's
// weight (0 for key-colour pixels) and the window pixel carrying it as alpha;
// the blend byte by byte as BlendPixel's lanes compute it; then weights 0 and
// 255 take the background or the window pixel unchanged.
void TAnimationFrame::Compose(TLuBitmap& work, const TLuBitmap& image, const TLuBitmap& background) const {
  // Locals: the byte stores below may alias anything, members included.
  const int width = FWidth, height = FHeight;
  std::vector<uint32_t> weights(size_t(width), 0);
  uint32_t* weight = weights.data();
  const int* columns = FColumnIndex.data();
  for (int y = 0; y < height; ++y) {
    const uint8_t* maskRow = FMask.data() + FRowIndex[size_t(y)];
    const TKColor* s = image.GetPixelPtr(0, y);
    const TKColor* g = background.GetPixelPtr(0, y);
    TKColor* out = work.GetPixelPtr(0, y);
    auto weigh = [&](auto maskAt) {
      for (int x = 0; x < width; ++x) {
        const uint32_t cell = maskAt(x), window = s[x];
        const uint32_t o = IsKeyColor(window) ? 0 : cell;
        weight[x] = o | (o << 8) | (o << 16) | (o << 24);
        out[x] = (window & KColorRGBMask) | (o << 24);
      }
    };
    if (FCellPerPixel)
      weigh([maskRow](int x) { return uint32_t(maskRow[x]); });
    else
      weigh([maskRow, columns](int x) { return uint32_t(maskRow[columns[x]]); });
    auto* fore = reinterpret_cast<uint8_t*>(out);
    const auto* back = reinterpret_cast<const uint8_t*>(g);
    const auto* bytes = reinterpret_cast<const uint8_t*>(weight);
    for (int k = 0; k < 4 * width; ++k) {
      const uint16_t a = bytes[k];
      fore[k] = uint8_t((uint16_t(fore[k] * a + 128) >> 8) + (uint16_t(back[k] * uint16_t(255 - a) + 128) >> 8));
    }
    for (int x = 0; x < width; ++x) {
      const uint32_t w = weight[x];
      const TKColor window = s[x], behind = g[x], blended = out[x];
      out[x] = w == 0 ? behind : w == 0xFFFFFFFFu ? window : blended;
    }
  }
}
