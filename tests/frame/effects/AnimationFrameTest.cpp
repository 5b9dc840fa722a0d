// One transition frame against the plain loop over tiles and mask cells, for
// every direction, resolution and tile count, and its pixel rule.
#include "RandomBitmaps.h"

#include "frame/effects/AnimationFrame.h"

#include <gtest/gtest.h>

namespace {

// Tiles by column then row, cells by column then row, every pixel of a cell's
// block inside the bitmap written; the later write wins.
void ReferenceFrame(TLuBitmap& work, const TLuBitmap& image, const TLuBitmap& background,
                    const std::vector<uint8_t>& mask, int resolution, int tiles, TLuDirection direction) {
  const int width = background.Width(), height = background.Height();
  const int mw = width / resolution / tiles + 1, mh = height / resolution / tiles + 1;
  const int tw = width / tiles + 1, th = height / tiles + 1;
  for (int b = 0; b < tiles; ++b)
    for (int c = 0; c < tiles; ++c)
      for (int i = 0; i < mw; ++i)
        for (int j = 0; j < mh; ++j) {
          int index = i + j * mw;
          if (direction == kdRotate90) index = j + mh * (mw - 1 - i);
          if (direction == kdRotate180) index = (mw - 1 - i) + (mh - 1 - j) * mw;
          if (direction == kdRotate270) index = (mh - 1 - j) + i * mh;
          const uint8_t o = mask[size_t(index)];
          for (int dy = 0; dy < resolution; ++dy)
            for (int dx = 0; dx < resolution; ++dx) {
              const int x = b * tw + i * resolution + dx, y = c * th + j * resolution + dy;
              if (x >= width || y >= height) continue;
              const TKColor s = image.GetPixel(x, y), g = background.GetPixel(x, y);
              TKColor out = s;
              if (IsKeyColor(s) || o == 0) out = g;
              else if (o != 255) out = BlendPixel((s & KColorRGBMask) | (TKColor(o) << 24), g);
              work.SetPixel(x, y, out);
            }
        }
}

}  // namespace

TEST(AnimationFrameTest, MatchesThePlainLoop) {
  std::mt19937 random(3);
  const TSize sizes[] = {{1, 1}, {1, 6}, {7, 1}, {8, 8}, {13, 9}, {31, 17}};
  for (TSize size : sizes)
    for (int direction = kdNone; direction <= kdRotate270; ++direction)
      for (int resolution : {1, 2, 3, 10})
        for (int tiles : {1, 2, 3, 20}) {
          auto image = RandomBitmap(random, size.cx, size.cy);
          auto background = RandomBitmap(random, size.cx, size.cy);
          for (int k = 0; k < size.cx * size.cy / 5; ++k)
            image->SetPixel(int(random() % size.cx), int(random() % size.cy), ckTransparent | (random() << 24));
          TAnimationFrame frame(size.cx, size.cy, resolution, tiles, TLuDirection(direction));
          for (uint8_t& cell : frame.Mask()) cell = uint8_t(random() % 3 == 0 ? 0 : random() % 2 ? 255 : random());
          auto work = RandomBitmap(random, size.cx, size.cy);
          auto expected = RandomBitmap(random, size.cx, size.cy);
          frame.Compose(*work, *image, *background);
          ReferenceFrame(*expected, *image, *background, frame.Mask(), resolution, tiles, TLuDirection(direction));
          ASSERT_EQ(PixelsOf(*work), PixelsOf(*expected))
              << size.cx << "x" << size.cy << " direction " << direction << " resolution " << resolution
              << " tiles " << tiles;
        }
}

TEST(AnimationFrameTest, QuarterTurnsHandTheProcedureTheMaskTurned) {
  TAnimationFrame frame(20, 8, 1, 1, kdRotate90);
  const TEffectMask mask = frame.ClearedMask();
  EXPECT_EQ(mask.Width, 9);
  EXPECT_EQ(mask.Height, 21);
  TAnimationFrame upright(20, 8, 2, 2, kdRotate180);
  EXPECT_EQ(upright.ClearedMask().Width, 6);
  EXPECT_EQ(upright.ClearedMask().Height, 3);
}

// One pixel, one cell: the background at 0 or under a key-colour window
// pixel, the window pixel itself at 255, a blend at the alpha between.
TEST(AnimationFrameTest, PixelRule) {
  constexpr TKColor window = 0x20204060, behind = 0xFF80A0C0;
  struct TCase {
    TKColor Image;
    uint8_t Cell;
    TKColor Expected;
  };
  // At 128 each byte is (w * 128 + 128) / 256 + (b * 127 + 128) / 256, the
  // alpha byte too: the window's alpha is 128 by then, so 64 + 127 = 0xBF.
  const TCase cases[] = {{window, 0, behind},
                         {window, 255, window},
                         {ckTransparent | 0xFF000000, 255, behind},
                         {ckTransparent, 128, behind},
                         {window, 128, 0xBF506F8F}};
  TAnimationFrame frame(1, 1, 1, 1, kdNone);
  TLuBitmap image, background, work;
  for (TLuBitmap* bitmap : {&image, &background, &work}) bitmap->SetSize(1, 1);
  background.SetPixel(0, 0, behind);
  for (const TCase& c : cases) {
    image.SetPixel(0, 0, c.Image);
    frame.ClearedMask().Cells[0] = c.Cell;
    frame.Compose(work, image, background);
    EXPECT_EQ(work.GetPixel(0, 0), c.Expected) << std::hex << c.Image << " at " << int(c.Cell);
  }
}
