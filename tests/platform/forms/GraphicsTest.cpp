// Font, canvas, bitmap, icon and picture.
#include "GlyphInk.h"
#include "platform/forms/Graphic.h"
#include "platform/image/ImageError.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Uses the TColor value directly as a COLORREF, without the ResolveColor step that ScreenPixel
// applies.
TPixel Rgb(TColor color) { return PixelFromColorRef(COLORREF(color)); }

std::filesystem::path TempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

}  // namespace

TEST(FontTest, SizeAndHeightConvertAt96PixelsPerInch) {
  struct TCase {
    int Height;
    int Size;
  } cases[] = {{-11, 8}, {-13, 9}, {-15, 11}, {-16, 12}, {0, 0}};
  for (const TCase& c : cases) {
    TFont font;
    font.SetHeight(c.Height);
    EXPECT_EQ(font.GetSize(), c.Size) << c.Height;
  }
  TFont font;
  font.SetSize(9);
  // Nine points is 9 × 96 / 72 = 12 pixels, while eight points is 10.67 pixels and is expected as
  // 11.
  EXPECT_EQ(font.GetHeight(), -12);
  font.SetSize(8);
  EXPECT_EQ(font.GetHeight(), -11);
  // An out-of-range height throws and leaves the earlier height in place.
  EXPECT_THROW(font.SetHeight(-100000), Exception);
  EXPECT_EQ(font.GetHeight(), -11);
}

TEST(FontTest, ChangesFireOnceAndOnlyWhenSomethingChanged) {
  TFont font;
  int changes = 0;
  font.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  // Setting the value the font already has fires no OnChange.
  font.SetName("MS Sans Serif");  // the default already
  EXPECT_EQ(changes, 0);
  TFont other;
  other.SetName("\xD3\xD7\xD4\xB2");  // GBK
  other.SetHeight(-15);
  other.SetStyle({fsBold, fsItalic});
  other.SetCharset(TFontCharset(134));
  // Copying several changed properties at once fires OnChange a single time.
  font.Assign(&other);
  EXPECT_EQ(changes, 1);
  // Assigning identical properties again changes nothing, so no event fires.
  font.Assign(&other);
  EXPECT_EQ(changes, 1);
  TLogFont logFont = font.LogFont();
  EXPECT_EQ(logFont.FaceName, "\xE5\xB9\xBC\xE5\x9C\x86");  // the same name in UTF-8
  EXPECT_EQ(logFont.Height, -15);
  EXPECT_EQ(logFont.Weight, FW_BOLD);
  EXPECT_TRUE(logFont.Italic);
  EXPECT_EQ(logFont.CharSet, 134);
  EXPECT_TRUE(font.Handle());
}

TEST(CanvasTest, ShapesAndTextUseThePenBrushAndFont) {
  TBitmap bitmap;
  bitmap.SetSize(40, 20);
  TCanvas& canvas = bitmap.Canvas();
  canvas.Brush().Color = clWhite;
  canvas.FillRect({0, 0, 40, 20});
  canvas.Brush().Color = clYellow;
  canvas.Pen().Color = clBlue;
  canvas.Rectangle({2, 2, 10, 10});
  // The pen draws the outline at the edge (2, 2), and the brush fills the interior, as at (5, 5).
  EXPECT_EQ(canvas.GetPixel(2, 2), clBlue);
  EXPECT_EQ(canvas.GetPixel(5, 5), clYellow);

  canvas.Font().SetColor(clRed);
  // A clear brush lets the text draw without a background box.
  canvas.Brush().Style = bsClear;
  canvas.TextOut(12, 2, "H");
  // The glyph the font has, in red, and nothing else: no box behind it with a clear brush.
  const HFONT font = canvas.Font().Handle();
  EXPECT_TRUE(ShowsGlyphs(bitmap.Surface(), {12, 2}, font, u"H", PixelFromColorRef(clRed), PixelFromColorRef(clWhite)));
  const TSize extent = canvas.TextExtent("H");
  // The extent is the glyph's advance by the font's line height.
  EXPECT_EQ(extent, (TSize{font->Glyph(U'H').Advance, font->Metrics().Height()}));
  int inkOutside = 0;
  // Counts non-white pixels in columns 10–29, to the right of the rectangle drawn at {2, 2, 10,
  // 10}, that fall outside the text's box starting at (12, 2).
  for (int y = 0; y < 20; ++y)
    for (int x = 10; x < 30; ++x)
      inkOutside += canvas.GetPixel(x, y) != clWhite && !TRect::FromSize(12, 2, extent.cx, extent.cy).Contains({x, y});
  EXPECT_EQ(inkOutside, 0) << "text spilled beyond its extent";

  canvas.Brush().Style = bsSolid;
  canvas.Brush().Color = clLime;
  // The drawing is clipped to columns 30–33, so column 34 stays white, and the whole rectangle is
  // filled with the brush, even below the text.
  canvas.TextRect({30, 0, 34, 20}, 30, 2, "WWWW");
  EXPECT_EQ(canvas.GetPixel(34, 5), clWhite);  // clipped to the rectangle
  EXPECT_EQ(canvas.GetPixel(30, 18), clLime);  // which is filled with the brush
}

TEST(CanvasTest, DrawingWithoutAContextFails) {
  TCanvas canvas;
  // A canvas with no device context behind it throws on drawing.
  EXPECT_THROW(canvas.FillRect({0, 0, 1, 1}), Exception);
}

TEST(CanvasTest, CopyRectScalesBetweenCanvases) {
  TBitmap source, target;
  source.SetSize(2, 2);
  source.Canvas().SetPixel(0, 0, clRed);
  source.Canvas().SetPixel(1, 0, clLime);
  source.Canvas().SetPixel(0, 1, clBlue);
  source.Canvas().SetPixel(1, 1, clWhite);
  target.SetSize(4, 4);
  // Each source pixel covers a 2×2 block of the target, so (1, 1) comes from (0, 0) and (3, 0)
  // comes from (1, 0).
  target.Canvas().CopyRect({0, 0, 4, 4}, source.Canvas(), {0, 0, 2, 2});
  EXPECT_EQ(target.Surface().GetPixel(1, 1), Rgb(clRed));
  EXPECT_EQ(target.Surface().GetPixel(3, 0), Rgb(clLime));
  EXPECT_EQ(target.Surface().GetPixel(0, 3), Rgb(clBlue));
  EXPECT_EQ(target.Surface().GetPixel(3, 3), Rgb(clWhite));
}

TEST(BitmapTest, DrawingChangesTheBitmapAndTellsItsPicture) {
  TPicture picture;
  int changes = 0;
  picture.OnChange = TNotifyEvent([&](TObject*) { ++changes; });
  TBitmap& bitmap = picture.Bitmap();
  // Merely asking the picture for its bitmap already counts as one change.
  EXPECT_EQ(changes, 1);
  bitmap.SetSize(5, 5);
  bitmap.Canvas().SetPixel(1, 1, clRed);
  // SetSize and SetPixel each add one change to the first, making three.
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(picture.Width(), 5);
  // A negative size throws, while 0×0 is accepted and leaves the bitmap empty.
  EXPECT_THROW(bitmap.SetSize(-1, 5), Exception);
  bitmap.SetSize(0, 0);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(BitmapTest, FilesRoundTripAndErrorsNameTheFile) {
  TBitmap bitmap;
  bitmap.SetSize(3, 2);
  bitmap.Canvas().SetPixel(2, 1, clBlue);
  std::filesystem::path path = TempFile("kelvaro-forms-bitmap.bmp");
  bitmap.SaveToFile(path);
  TBitmap loaded;
  loaded.LoadFromFile(path);
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.Surface().GetPixel(2, 1), Rgb(clBlue));

  TPicture picture;
  picture.LoadFromFile(path);
  // A picture loads a .bmp path as a TBitmap.
  EXPECT_NE(dynamic_cast<TBitmap*>(picture.Graphic()), nullptr);
  std::filesystem::remove(path);

  std::filesystem::path missing = TempFile("kelvaro-no-such-play.bmp");
  try {
    loaded.LoadFromFile(missing);
    ADD_FAILURE() << "no error";
  } catch (const EImageError& error) {
    // The error message must contain the full path that failed.
    EXPECT_NE(std::string(error.what()).find(missing.string()), std::string::npos) << error.what();
  }
  // The .gif path fails with an Exception.
  EXPECT_THROW(picture.LoadFromFile(TempFile("picture.gif")), Exception);
}

TEST(BitmapTest, DrawScalesOntoAnotherCanvas) {
  TBitmap small, large;
  small.SetSize(1, 1);
  small.Canvas().SetPixel(0, 0, clFuchsia);
  large.SetSize(6, 6);
  large.Canvas().StretchDraw({1, 1, 5, 5}, small);
  // The 1×1 source is stretched over {1, 1, 5, 5}, so (4, 4) is inside and takes its colour, while
  // (5, 5) lies outside and stays 0.
  EXPECT_EQ(large.Surface().GetPixel(4, 4), Rgb(clFuchsia));
  EXPECT_EQ(large.Surface().GetPixel(5, 5), 0u);
}
