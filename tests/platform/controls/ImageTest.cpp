/*
 * Checks how an image control places its picture, unscaled, stretched, centred or clipped, by
 * comparing screenshots with a generated pattern pixel by pixel. It also shows that changing or
 * swapping the picture repaints, and that mouse events go to the image under the pointer.
 */
#include "ControlsFixture.h"

#include "platform/controls/Image.h"

#include <vector>

namespace {

// The fixture form's background, which shows wherever no picture is drawn.
constexpr COLORREF FormGreen = RGB(0, 128, 0);

// A w x h bitmap whose pixel (x, y) is PatternColor(x, y, seed).
COLORREF PatternColor(int x, int y, int seed) { return RGB(uint8_t(40 * x + seed), uint8_t(60 * y), uint8_t(seed)); }
std::unique_ptr<TBitmap> Pattern(int w, int h, int seed) {
  auto bitmap = std::make_unique<TBitmap>();
  bitmap->SetSize(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) bitmap->Surface().SetPixel(x, y, PixelFromColorRef(PatternColor(x, y, seed)));
  return bitmap;
}

class TImageTest : public TControlsTest {
protected:
  // 10 x 8, larger than the 4 x 3 patterns, so the green around the picture is visible.
  TImage* Image = Make<TImage>(TRect::FromSize(30, 30, 10, 8));
};

TEST_F(TImageTest, DrawsThePictureUnscaledFromTheTopLeft) {
  Image->Picture().Assign(Pattern(4, 3, 7).get());
  TSurface shot = Shot();
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      EXPECT_EQ(ColorAt(shot, *Image, x, y), x < 4 && y < 3 ? PatternColor(x, y, 7) : FormGreen) << x << "," << y;
}

TEST_F(TImageTest, StretchAndCenterPlaceThePicture) {
  // 8 x 6 is exactly twice 4 x 3, so stretching turns each source pixel into a 2 x 2 block; that
  // is why (x / 2, y / 2) is the expected source.
  Image->SetBounds(30, 30, 8, 6);
  Image->Picture().Assign(Pattern(4, 3, 9).get());
  Image->SetStretch(true);
  TSurface stretched = Shot();
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 8; ++x) EXPECT_EQ(ColorAt(stretched, *Image, x, y), PatternColor(x / 2, y / 2, 9));

  Image->SetStretch(false);
  Image->SetCenter(true);
  // Centring offsets the picture by (8 - 4) / 2 = 2 and (6 - 3) / 2 = 1 under integer division.
  EXPECT_EQ(Image->DestRect(), TRect::FromSize(2, 1, 4, 3));
  TSurface centred = Shot();
  EXPECT_EQ(ColorAt(centred, *Image, 2, 1), PatternColor(0, 0, 9));
  EXPECT_EQ(ColorAt(centred, *Image, 1, 1), FormGreen);
}

TEST_F(TImageTest, OversizedPictureStaysInsideTheImage) {
  Image->Picture().Assign(Pattern(20, 20, 3).get());
  TSurface shot = Shot();
  // The 20 x 20 picture is clipped to the 10 x 8 image: pixel (9, 7) shows the pattern and the
  // next row and column show the form.
  EXPECT_EQ(ColorAt(shot, *Image, 9, 7), PatternColor(9, 7, 3));
  EXPECT_EQ(ColorAt(shot, *Image, 10, 7), FormGreen);
  EXPECT_EQ(ColorAt(shot, *Image, 9, 8), FormGreen);
}

TEST_F(TImageTest, SwappingThePictureRepaints) {
  auto play = Pattern(4, 3, 10), hover = Pattern(4, 3, 200);
  Image->Picture().Assign(play.get());
  EXPECT_EQ(ColorAt(Shot(), *Image, 1, 1), PatternColor(1, 1, 10));
  Image->Picture().Assign(hover.get());
  EXPECT_EQ(ColorAt(Shot(), *Image, 1, 1), PatternColor(1, 1, 200));
  // Drawing into the picture's own bitmap must repaint without a new Assign.
  Image->Picture().Bitmap().Canvas().SetPixel(1, 1, TColor(RGB(1, 2, 3)));
  EXPECT_EQ(ColorAt(Shot(), *Image, 1, 1), RGB(1, 2, 3));
  // Assigning `play` again shows play's pixel, not the one just drawn.
  Image->Picture().Assign(play.get());
  EXPECT_EQ(ColorAt(Shot(), *Image, 1, 1), PatternColor(1, 1, 10));
}

// The reading rows swap a hover picture onto the image last moved over.
TEST_F(TImageTest, MouseMoveAndClickReachTheImageThatTheMouseIsOver) {
  auto play = Pattern(4, 3, 10), hover = Pattern(4, 3, 200);
  std::vector<TImage*> rows;
  TImage* hovered = nullptr;
  std::vector<int> clickedTags;
  for (int k = 0; k < 6; ++k) {
    TImage* row = Make<TImage>(TRect::FromSize(200, 10 + 12 * k, 4, 3));
    row->SetTag(k);
    row->Picture().Assign(play.get());
    row->OnMouseMove = TMouseMoveEvent([&](TObject* sender, unsigned, int, int) {
      // Each move puts `play` back on the image hovered before and puts `hover` on the sender, so
      // at most one row shows the hover picture.
      if (hovered) hovered->Picture().Assign(play.get());
      hovered = static_cast<TImage*>(sender);
      hovered->Picture().Assign(hover.get());
    });
    row->OnClick = TNotifyEvent([&](TObject* sender) { clickedTags.push_back(static_cast<TImage*>(sender)->Tag()); });
    rows.push_back(row);
  }
  Driver.MoveMouse(At(*rows[2], 1, 1));
  Driver.MoveMouse(At(*rows[5], 2, 1));
  // No image gets this move, so row 5 stays hovered.
  Driver.MoveMouse(At(*rows[5], 30, 1));  // off every image
  TSurface shot = Shot();
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(ColorAt(shot, *rows[k], 0, 0), PatternColor(0, 0, k == 5 ? 200 : 10)) << "row " << k;

  Driver.Click(At(*rows[3], 1, 1));
  EXPECT_EQ(clickedTags, std::vector<int>{3});
}

}  // namespace
