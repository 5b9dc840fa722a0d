// TLuBitmap to and from the framework's graphics: bitmaps copy their pixels,
// other graphics are drawn, and the result is always opaque.
#include "draw/LuBitmap.h"

#include "platform/forms/Graphic.h"
#include "platform/image/IconFile.h"

#include <gtest/gtest.h>

namespace {

// SetPixel stores alpha 0 at (2,1). After Assign, the same colour bytes read back with alpha FF,
// so the platform bitmap's alpha is not carried over.
TEST(LuBitmapGraphics, APlatformBitmapCopiesItsPixelsAndBecomesOpaque) {
  TBitmap source;
  source.SetSize(3, 2);
  source.Surface().SetPixel(2, 1, 0x00123456);  // alpha 0 in the platform bitmap
  TLuBitmap bitmap;
  bitmap.Assign(source);
  ASSERT_EQ(bitmap.Width(), 3);
  ASSERT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.GetPixel(2, 1), 0xFF123456u);
}

// The icon is built in memory with WriteIconFile and LoadFromBytes, then drawn through the picture
// onto a 4x4 store. (1,1) lies inside the filled square and keeps its green. (0,0) is outside it
// and reads as opaque black.
TEST(LuBitmapGraphics, AnIconIsDrawnAtItsOwnSize) {
  TIconImage image;
  image.Pixels = TSurface(4, 4);
  image.Pixels.Fill({1, 1, 3, 3}, 0xFF00FF00);  // a green square in a transparent icon
  TIconFile file;
  file.Images.push_back(image);
  TIcon icon;
  icon.LoadFromBytes(WriteIconFile(file));

  TPicture picture;
  picture.SetGraphic(&icon);
  TLuBitmap bitmap;
  bitmap.Assign(picture);
  ASSERT_EQ(bitmap.Width(), 4);
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(bitmap.GetPixel(0, 0), 0xFF000000u) << "uncovered pixels stay black, made opaque";
}

// An empty picture leaves the 5x5 store and its cleared colour unchanged.
TEST(LuBitmapGraphics, AnEmptyPictureKeepsTheStoreLikeAZeroSize) {
  TLuBitmap bitmap;
  bitmap.SetSize(5, 5);
  bitmap.Clear(0xFF010203);
  bitmap.Assign(TPicture());
  EXPECT_EQ(bitmap.Width(), 5);
  EXPECT_EQ(bitmap.GetPixel(4, 4), 0xFF010203u);
}

// In the opposite direction alpha is not forced, so the 0x80 pixel keeps its alpha in the platform
// bitmap.
TEST(LuBitmapGraphics, AssignToSizesThePlatformBitmapAndCopiesThePixels) {
  TLuBitmap bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Clear(0xFFAABBCC);
  bitmap.SetPixel(1, 0, 0x80010203);
  TPicture picture;
  bitmap.AssignTo(picture);
  TBitmap& target = picture.Bitmap();
  ASSERT_EQ(target.Width(), 2);
  EXPECT_EQ(target.Surface().GetPixel(0, 1), 0xFFAABBCCu);
  EXPECT_EQ(target.Surface().GetPixel(1, 0), 0x80010203u) << "a plain copy keeps all four bytes";
}

}  // namespace
