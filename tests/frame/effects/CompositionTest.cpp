// Translucency against a plain per-pixel loop on random pixels, and the drop
// shadow of a tiny window against a picture.
#include "RandomBitmaps.h"

#include "frame/effects/Composition.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// A pixel of `rect` takes the opacity; a captured pixel behind it then shows
// through as the alpha says.
void ReferenceTranslucent(TLuBitmap& image, const TRect& rect, const TLuBitmap& capture, TPoint offset,
                          uint8_t value) {
  for (int y = rect.Top; y < rect.Bottom; ++y)
    for (int x = rect.Left; x < rect.Right; ++x) {
      if (x < 0 || y < 0 || x >= image.Width() || y >= image.Height()) continue;
      TKColor pixel = (image.GetPixel(x, y) & KColorRGBMask) | (TKColor(value) << 24);
      const int cx = x + offset.X, cy = y + offset.Y;
      if (cx >= 0 && cy >= 0 && cx < capture.Width() && cy < capture.Height()) {
        const TKColor under = capture.GetPixel(cx, cy);
        if (value == 0) pixel = under;
        else if (value != 255) pixel = BlendPixel(pixel, under);
      }
      image.SetPixel(x, y, pixel);
    }
}

}  // namespace

TEST(CompositionTest, TranslucencyMatchesThePlainLoop) {
  std::mt19937 random(12);
  const TSize sizes[] = {{0, 0}, {1, 1}, {1, 7}, {7, 1}, {3, 3}, {17, 5}, {64, 9}, {33, 33}};
  const int values[] = {0, 1, 128, 150, 254, 255};
  for (TSize size : sizes)
    for (int value : values)
      for (int round = 0; round < 4; ++round) {
        auto image = RandomBitmap(random, size.cx, size.cy);
        auto capture = RandomBitmap(random, size.cx + int(random() % 5), size.cy + int(random() % 5));
        const int left = int(random() % 5) - 2, top = int(random() % 5) - 2;
        const TRect rect{left, top, left + size.cx + int(random() % 4), top + size.cy + int(random() % 4)};
        const TPoint offset{int(random() % 7) - 3, int(random() % 7) - 3};
        auto expected = RandomBitmap(random, size.cx, size.cy);
        if (!image->Empty()) std::copy(image->Pixels().begin(), image->Pixels().end(), expected->Pixels().begin());
        ReferenceTranslucent(*expected, rect, *capture, offset, uint8_t(value));
        ComposeTranslucent(*image, rect, *capture, offset, uint8_t(value));
        ASSERT_EQ(PixelsOf(*image), PixelsOf(*expected))
            << size.cx << "x" << size.cy << " value " << value << " offset " << offset.X << "," << offset.Y;
      }
}

TEST(CompositionTest, FrameTranslucencyLeavesTheClientAlone) {
  std::mt19937 random(5);
  auto image = RandomBitmap(random, 21, 15);
  auto capture = RandomBitmap(random, 21, 15);
  auto expected = RandomBitmap(random, 21, 15);
  std::copy(image->Pixels().begin(), image->Pixels().end(), expected->Pixels().begin());
  const TRect client{3, 5, 16, 11};
  const TSize frame{18, 12};  // a shadow of 3 beyond it
  for (int y = 0; y < frame.cy; ++y)
    for (int x = 0; x < frame.cx; ++x)
      if (x < client.Left || x >= client.Right || y < client.Top || y >= client.Bottom)
        ReferenceTranslucent(*expected, {x, y, x + 1, y + 1}, *capture, {0, 0}, 99);
  ComposeFrameTranslucency(*image, frame, client, *capture, 99);
  EXPECT_EQ(PixelsOf(*image), PixelsOf(*expected));
}

// A 9 x 8 frame with a 3-pixel shadow (a 12 x 11 window), client (1, 2, 8, 7),
// over a plain captured background 'c'. The digits are the shadow colour at
// alphas 8, 58, 108 and 128 over the background; '.' is still unpainted (the
// frame covers it later). The right band fades at its top and right, the
// bottom band at its left and bottom, and the corners round off.
TEST(CompositionTest, ShadowOfATinyWindow) {
  constexpr TKColor background = 0xFFC0D0E0;
  TLuBitmap image, capture;
  image.SetSize(12, 11);
  capture.SetSize(12, 11);
  capture.Clear(background);
  PaintShadow(image, {1, 2, 8, 7}, 3, capture);

  std::map<TKColor, char> legend = {{0, '.'}, {background, 'c'}};
  const char digits[] = "1234";
  for (int level = 0; level < 4; ++level)
    legend[BlendPixel(0x003F3F3F | (TKColor(ShadowAlphas[level]) << 24), background)] = digits[level];
  std::string picture;
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      const auto it = legend.find(image.GetPixel(x, y));
      picture += it == legend.end() ? '?' : it->second;
    }
    picture += '\n';
  }
  EXPECT_EQ(picture,
            "........cccc\n"
            "........cccc\n"
            "........cccc\n"
            "........1111\n"
            "........2211\n"
            "........3221\n"
            "........4321\n"
            "ccc123444321\n"
            "ccc122333221\n"
            "ccc112222211\n"
            "ccc111111111\n");
}

TEST(CompositionTest, NoShadowWithoutWidth) {
  TLuBitmap image, capture;
  image.SetSize(6, 6);
  capture.SetSize(6, 6);
  capture.Clear(ckWhite);
  for (int size : {0, -2}) {
    PaintShadow(image, {1, 1, 4, 4}, size, capture);
    for (TKColor pixel : image.Pixels()) EXPECT_EQ(pixel, 0u) << size;
  }
}
