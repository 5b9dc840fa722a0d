#include "frame/effects/Composition.h"

#include <algorithm>
#include <cstring>

namespace {

void SetRowAlpha(TKColor* row, int count, TKColor alphaBits) {
  for (int x = 0; x < count; ++x) row[x] = (row[x] & KColorRGBMask) | alphaBits;
}

// Byte by byte, as BlendPixel's lanes compute them (no lane can carry), so
// that the compiler can multiply sixteen bytes at a time.
void BlendRow(TKColor* row, const TKColor* under, int count, uint32_t alpha) {
  SetRowAlpha(row, count, alpha << 24);
  auto* out = reinterpret_cast<uint8_t*>(row);
  const auto* back = reinterpret_cast<const uint8_t*>(under);
  const uint16_t a = uint16_t(alpha), rest = uint16_t(255 - alpha);
  for (int k = 0; k < 4 * count; ++k)
    out[k] = uint8_t((uint16_t(out[k] * a + 128) >> 8) + (uint16_t(back[k] * rest + 128) >> 8));
}

// One row part with the capture behind it; the opacity picks the loop once.
void ComposeRow(TKColor* row, const TKColor* under, int count, uint8_t value) {
  if (value == 0)
    std::memcpy(row, under, size_t(count) * sizeof(TKColor));
  else if (value == 255)
    SetRowAlpha(row, count, 0xFF000000);
  else
    BlendRow(row, under, count, value);
}

// Fills as a plain store, whatever the bitmap's own blending says.
void StoreFill(TLuBitmap& image, const TRect& rect, TKColor color) {
  const TRect area = rect.Intersect(image.Bounds());
  if (area.IsEmpty()) return;
  for (int y = area.Top; y < area.Bottom; ++y) std::fill_n(image.GetPixelPtr(area.Left, y), area.Width(), color);
}

TKColor ShadowPixel(uint8_t alpha) { return ShadowColor | (TKColor(alpha) << 24); }

// Which sides of a shadow part fade out: the right or the left, the top or the bottom.
struct TFadeSides {
  bool Right;
  bool Top;
};

// The shadow body with its three fading outer pixels on the given sides; the
// pixel at the fading corner is set one level fainter so the corner rounds.
void FadedBand(TLuBitmap& image, TRect r, TFadeSides sides) {
  auto corner = [&](uint8_t alpha) {
    image.SetPixel(sides.Right ? r.Right - 1 : r.Left, sides.Top ? r.Top : r.Bottom - 1, ShadowPixel(alpha));
  };
  auto shrink = [&] {
    (sides.Right ? r.Right : r.Left) += sides.Right ? -1 : 1;
    (sides.Top ? r.Top : r.Bottom) += sides.Top ? 1 : -1;
  };
  constexpr uint8_t cornerAlphas[] = {ShadowAlphas[0], ShadowAlphas[0], ShadowAlphas[1]};
  for (int level = 0; level < 3; ++level) {
    StoreFill(image, r, ShadowPixel(ShadowAlphas[level]));
    corner(cornerAlphas[level]);
    shrink();
  }
  StoreFill(image, r, ShadowPixel(ShadowAlphas[3]));
}

}  // namespace

void ComposeTranslucent(TLuBitmap& image, const TRect& rect, const TLuBitmap& capture, TPoint offset, uint8_t value) {
  const TRect area = rect.Intersect(image.Bounds());
  if (area.IsEmpty()) return;
  // The part of the area with captured pixels behind it.
  const TRect behind = area.Intersect(capture.Bounds().Offset(-offset.X, -offset.Y));
  const TKColor alphaBits = TKColor(value) << 24;
  for (int y = area.Top; y < area.Bottom; ++y) {
    TKColor* row = image.GetPixelPtr(0, y);
    if (behind.IsEmpty() || y < behind.Top || y >= behind.Bottom) {
      SetRowAlpha(row + area.Left, area.Width(), alphaBits);
      continue;
    }
    SetRowAlpha(row + area.Left, behind.Left - area.Left, alphaBits);
    ComposeRow(row + behind.Left, capture.GetPixelPtr(behind.Left + offset.X, y + offset.Y), behind.Width(), value);
    SetRowAlpha(row + behind.Right, area.Right - behind.Right, alphaBits);
  }
}

void ComposeFrameTranslucency(TLuBitmap& image, TSize frame, const TRect& client, const TLuBitmap& capture,
                              uint8_t value) {
  const int w = frame.cx, h = frame.cy;
  const TRect parts[] = {{0, 0, w, client.Top},
                         {0, client.Bottom, w, h},
                         {0, client.Top, client.Left, client.Bottom},
                         {client.Right, client.Top, w, client.Bottom}};
  for (const TRect& part : parts) ComposeTranslucent(image, part, capture, {0, 0}, value);
}

void PaintShadow(TLuBitmap& image, const TRect& client, int size, const TLuBitmap& capture) {
  if (size <= 0) return;
  const int W = image.Width(), H = image.Height();
  const int w = W - size;
  const TRect& b = client;
  StoreFill(image, {b.Right, 0, W, size}, ckTransparent);
  FadedBand(image, {b.Right, size, W, b.Bottom}, {true, true});
  image.MergeDraw(capture, b.Right, 0, {b.Right, 0, W, H});
  StoreFill(image, {0, b.Bottom, size, H}, ckTransparent);
  FadedBand(image, {size, b.Bottom, w, H}, {false, false});
  image.MergeDraw(capture, 0, b.Bottom, {0, b.Bottom, b.Right, H});
  FadedBand(image, {b.Right, b.Bottom, W, H}, {true, false});
  image.MergeDraw(capture, b.Right, b.Bottom, {b.Right, b.Bottom, W, H});
}
