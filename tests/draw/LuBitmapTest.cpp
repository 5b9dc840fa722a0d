/*
 * Tests TLuBitmap, a 32-bit pixel store with a device context, a name and several pixel passes.
 * Sizing makes a zero-filled store, and a failed size leaves the bitmap empty. GetPixel and
 * SetPixel ignore coordinates outside the store. SetAlpha, FillRect, PerformTransparent and the
 * hue and brightness passes change pixels in place. SaveToStream and LoadFromStream write and read
 * a record made of name length, name, width, height and pixels, all little-endian.
 */
#include "draw/LuBitmap.h"

#include "BitmapFixtures.h"
#include "draw/LuBitmapError.h"
#include "draw/LuBitmapLink.h"

#include "platform/framework/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

#include <unistd.h>

namespace {

// Cuts each int to its low byte, so that records can be written as readable lists.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  std::vector<uint8_t> bytes;
  for (int v : values) bytes.push_back(uint8_t(v));
  return bytes;
}

// Writes at the stream's current position. Callers rewind with SetPosition(0) before loading.
void Append(TMemoryStream& stream, const std::vector<uint8_t>& bytes) {
  stream.Write(bytes.data(), int64_t(bytes.size()));
}

}  // namespace

// There is no context until a store exists.
TEST(LuBitmapTest, SetSizeMakesAZeroFilledStoreWithAContext) {
  TLuBitmap bitmap;
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.DC(), nullptr);
  bitmap.SetSize(-3, 2);  // sizes are taken by absolute value
  ASSERT_FALSE(bitmap.Empty());
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 2);
  EXPECT_EQ(bitmap.GetPixel(2, 1), 0u);
  ASSERT_NE(bitmap.DC(), nullptr);

  // What the platform draws through the context lands in the pixels, opaque.
  bitmap.DC()->FillRect({1, 0, 2, 1}, RGB(0x11, 0x22, 0x33));
  // A colour drawn through the context lands in the pixel's RGB bytes with alpha FF, although the
  // store started at alpha 0.
  EXPECT_EQ(bitmap.GetPixel(1, 0), 0xFF112233u);
}

// Setting the same size, or any size with a zero side, keeps the store and its red pixels. A real
// change, from height 2 to 3 here, replaces the store with a zero-filled one and loses the old
// content.
TEST(LuBitmapTest, SetSizeKeepsTheStoreForZeroOrTheSameSize) {
  TLuBitmap bitmap;
  bitmap.SetSize(2, 2);
  bitmap.Clear(ckRed);
  bitmap.SetSize(2, 2);
  bitmap.SetSize(0, 5);
  bitmap.SetWidth(0);
  EXPECT_EQ(bitmap.Width(), 2);
  EXPECT_EQ(bitmap.GetPixel(1, 1), ckRed);

  bitmap.SetHeight(3);
  EXPECT_EQ(bitmap.Height(), 3);
  EXPECT_EQ(bitmap.GetPixel(1, 1), 0u);  // a new store starts zero-filled
}

// A 100000 x 100000 request throws, and the old 4x4 store is not kept either: the bitmap ends
// empty with no context. INT32_MIN has no positive counterpart in int32, and it must throw too.
TEST(LuBitmapTest, AbsurdSizeFailsAndLeavesTheBitmapEmpty) {
  TLuBitmap bitmap;
  bitmap.SetSize(4, 4);
  try {
    bitmap.SetSize(100000, 100000);
    FAIL() << "no error";
  } catch (const ELuBitmapError& e) {
    EXPECT_STREQ(e.what(), "Can't allocate the DIB handle");
  }
  EXPECT_TRUE(bitmap.Empty());
  EXPECT_EQ(bitmap.DC(), nullptr);
  EXPECT_THROW(bitmap.SetSize(INT32_MIN, 1), ELuBitmapError);
}

// Writes to an empty bitmap are ignored. The four points just past each side show that the bounds
// exclude -1, Width and Height.
TEST(LuBitmapTest, PixelAccessOutsideIsHarmless) {
  TLuBitmap empty;
  EXPECT_EQ(empty.GetPixel(0, 0), ckNone);
  empty.SetPixel(0, 0, ckRed);

  TLuBitmap bitmap;
  bitmap.SetSize(2, 2);
  for (TPoint p : {TPoint{-1, 0}, TPoint{0, -1}, TPoint{2, 0}, TPoint{0, 2}}) {
    EXPECT_EQ(bitmap.GetPixel(p.X, p.Y), ckNone);
    bitmap.SetPixel(p.X, p.Y, ckRed);
  }
  EXPECT_EQ(PixelRows(bitmap), (std::vector<std::vector<TKColor>>{{0, 0}, {0, 0}}));
  bitmap.SetPixel(1, 0, ckRed);
  EXPECT_EQ(*bitmap.GetPixelPtr(1, 0), ckRed);
}

// SetAlpha replaces only the top byte. {1,-5,9,1} clips to column 1 of row 0, so only 0x80445566
// becomes 0x40445566. A rect that misses the bitmap or has zero height changes nothing. With no
// rect given, every pixel is changed.
TEST(LuBitmapTest, SetAlphaKeepsColourBytesAndClipsItsRect) {
  auto bitmap = MakeBitmap({{0x00112233, 0x80445566}, {0xFF778899, 0x10AABBCC}});
  bitmap->SetAlpha(0x40, {1, -5, 9, 1});
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{0x00112233, 0x40445566},
                                                                     {0xFF778899, 0x10AABBCC}}));
  bitmap->SetAlpha(0x40, {5, 5, 9, 9});  // misses the bitmap
  bitmap->SetAlpha(0x40, {1, 1, 1, 2});  // empty
  EXPECT_EQ(bitmap->GetPixel(1, 1), 0x10AABBCCu);
  bitmap->SetAlpha(0xFF);
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{0xFF112233, 0xFF445566},
                                                                     {0xFF778899, 0xFFAABBCC}}));
}

// Without blending, FillRect copies the colour with its alpha into columns 1 and 2 after clipping.
// With SetAlphaBlend(true), half-white over opaque black gives 0x80 per colour channel and alpha
// 0xBF, not 0xFF.
TEST(LuBitmapTest, FillRectCopiesOrBlendsByAlphaBlend) {
  auto bitmap = MakeBitmap({{0xFF000000, 0xFF000000, 0xFF000000}});
  bitmap->FillRect({1, -1, 9, 9}, 0x80FFFFFF);
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{0xFF000000, 0x80FFFFFF, 0x80FFFFFF}}));
  bitmap->Clear(0xFF000000);
  bitmap->SetAlphaBlend(true);
  bitmap->FillRect({0, 0, 2, 1}, 0x80FFFFFF);
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{0xBF808080, 0xBF808080, 0xFF000000}}));
}

// A pixel is keyed when each colour component lies within 5 of the key's. A value 5 away, at any
// alpha, becomes ckTransparent. A value 6 away, the 249 or the 6, stays as it is.
TEST(LuBitmapTest, PerformTransparentKeysColoursWithin5OfTheKey) {
  auto bitmap = MakeBitmap({{MakeKColor(250, 5, 255, 255), MakeKColor(249, 0, 255, 255),
                             MakeKColor(255, 0, 250, 0x10), MakeKColor(255, 6, 255, 255)}});
  bitmap->PerformTransparent(0x00FF00FF);  // the key's alpha does not matter
  EXPECT_EQ(PixelRows(*bitmap),
            (std::vector<std::vector<TKColor>>{{ckTransparent, MakeKColor(249, 0, 255, 255), ckTransparent,
                                                MakeKColor(255, 6, 255, 255)}}));
}

// Pixels with alpha 0 are left alone, ckTransparent and 0x00FF0000 alike. Hue 85 turns half-alpha
// red into ckLime. Brightness -0x40 then takes green FF to BF and grey 0x40 down to 0.
TEST(LuBitmapTest, HueAndBrightnessPassesSkipTransparentPixels) {
  auto bitmap = MakeBitmap({{0x80FF0000, ckTransparent, 0x00FF0000, 0xFF404040}});
  bitmap->ChangeBitmapHue(85);
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{ckLime, ckTransparent, 0x00FF0000, 0xFF404040}}));
  bitmap->ChangeBitmapBrightness(-0x40);
  EXPECT_EQ(PixelRows(*bitmap), (std::vector<std::vector<TKColor>>{{0xFF00BF00, ckTransparent, 0x00FF0000, 0xFF000000}}));
}

// The hue pass remembers colours it has shifted; it must give exactly what
// shifting every pixel on its own gives, whatever the colours, their order,
// their alpha and the collisions in its table.
TEST(LuBitmapTest, HueShiftMatchesThePlainPerPixelLoop) {
  // The fixed seed keeps the run repeatable. The 6000-colour palette makes colours repeat, which
  // exercises the pass's table of remembered colours.
  std::mt19937 random(20240611);
  std::vector<TKColor> palette(6000);
  for (TKColor& c : palette) c = random();
  // The deltas cover negatives, zero, and values of 256 and beyond.
  for (int delta : {-300, -1, 0, 7, 128, 254, 256}) {
    TLuBitmap bitmap;
    bitmap.SetSize(512, 300);
    for (int y = 0; y < bitmap.Height(); ++y)
      for (int x = 0; x < bitmap.Width(); ++x) {
        // Half the rows repeat a small palette, half are all different colours.
        const TKColor c = y % 2 ? palette[random() % palette.size()] : TKColor(random());
        bitmap.SetPixel(x, y, c);
      }
    // The reference copies the pixels before the pass and shifts each non-transparent one with
    // ChangeHue alone. memcmp then demands a bit-exact match over all 512*300 pixels.
    std::vector<TKColor> expected(bitmap.GetPixelPtr(0, 0), bitmap.GetPixelPtr(0, 0) + 512 * 300);
    for (TKColor& c : expected)
      if (KColorAlpha(c) != 0) c = ChangeHue(c, delta);
    bitmap.ChangeBitmapHue(delta);
    ASSERT_EQ(0, std::memcmp(expected.data(), bitmap.GetPixelPtr(0, 0), expected.size() * sizeof(TKColor)))
        << "delta " << delta;
  }
}

// The name length 4 comes first, as four little-endian bytes, then the name bytes, then width 2
// and height 1 as four bytes each. Each pixel follows with its low byte first, so 0x80112233 is
// written 33 22 11 80. An empty bitmap writes three zero words.
TEST(LuBitmapTest, StreamRecordLayout) {
  auto bitmap = MakeBitmap({{0x80112233, 0xFF445566}});
  bitmap->SetName("Form");
  TMemoryStream stream;
  bitmap->SaveToStream(stream);
  EXPECT_EQ(stream.Bytes(), Bytes({4, 0, 0, 0, 'F', 'o', 'r', 'm', 2, 0, 0, 0, 1, 0, 0, 0,  //
                                   0x33, 0x22, 0x11, 0x80, 0x66, 0x55, 0x44, 0xFF}));

  TLuBitmap empty;
  TMemoryStream emptyStream;
  empty.SaveToStream(emptyStream);
  EXPECT_EQ(emptyStream.Bytes(), Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Two records written back to back must load in turn. Each load consumes exactly its own bytes, so
// none remain.
TEST(LuBitmapTest, StreamRoundTrip) {
  auto original = MakeCoordinateBitmap(5, 3);
  original->SetName("Sheet");
  TMemoryStream stream;
  original->SaveToStream(stream);
  original->SaveToStream(stream);
  stream.SetPosition(0);
  for (int copy = 0; copy < 2; ++copy) {
    TLuBitmap loaded;
    loaded.LoadFromStream(stream);
    EXPECT_EQ(loaded.Name(), "Sheet");
    EXPECT_EQ(PixelRows(loaded), PixelRows(*original));
  }
  EXPECT_EQ(stream.Remaining(), 0);
}

TEST(LuBitmapTest, LoadingWidthZeroKeepsTheOldPicture) {
  auto bitmap = MakeCoordinateBitmap(2, 2);
  TMemoryStream stream;
  // The record holds name "x", width 0 and height 3. The name is taken, but the pixels stay as
  // they were, and reading stops after the 13 header bytes, leaving AA BB unread.
  Append(stream, Bytes({1, 0, 0, 0, 'x', 0, 0, 0, 0, 3, 0, 0, 0, 0xAA, 0xBB}));
  stream.SetPosition(0);
  bitmap->LoadFromStream(stream);
  EXPECT_EQ(bitmap->Name(), "x");
  EXPECT_EQ(PixelRows(*bitmap), PixelRows(*MakeCoordinateBitmap(2, 2)));
  EXPECT_EQ(stream.Position(), 13);  // no pixel bytes read
}

// Loading stops quietly at the end of the stream. With pixels cut short, 01 02 03 04 becomes
// 0x04030201 and the lone 05 becomes 0x00000005. A name length of 200 with only two bytes present
// yields "ab" and no size. A width of -2 gives a 2x1 store, but no pixel bytes are read into it.
TEST(LuBitmapTest, ShortRecordsLoadWhatIsThere) {
  struct TCase {
    const char* What;
    std::vector<uint8_t> Record;
    std::string Name;
    int Width, Height;
    std::vector<std::vector<TKColor>> Pixels;
  } cases[] = {
      {"pixels cut short", Bytes({0, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 2, 3, 4, 5}), "", 2, 1,
       {{0x04030201, 0x00000005}}},
      {"name longer than the stream", Bytes({200, 0, 0, 0, 'a', 'b'}), "ab", 0, 0, {}},
      {"negative size reads no pixels", Bytes({0, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 9, 9, 9, 9}), "", 2,
       1, {{0, 0}}},
  };
  for (const TCase& c : cases) {
    TMemoryStream stream;
    Append(stream, c.Record);
    stream.SetPosition(0);
    TLuBitmap bitmap;
    bitmap.LoadFromStream(stream);
    EXPECT_EQ(bitmap.Name(), c.Name) << c.What;
    EXPECT_EQ(bitmap.Width(), c.Width) << c.What;
    EXPECT_EQ(bitmap.Height(), c.Height) << c.What;
    EXPECT_EQ(PixelRows(bitmap), c.Pixels) << c.What;
  }
}

// Width and height of 0x7FFFFFFF cannot be allocated. The load throws ELuBitmapError and leaves
// the bitmap empty.
TEST(LuBitmapTest, CorruptSizeInARecordIsAClearError) {
  TMemoryStream stream;
  Append(stream, Bytes({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}));
  stream.SetPosition(0);
  TLuBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromStream(stream), ELuBitmapError);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(LuBitmapTest, FileRoundTripAndMissingFile) {
  // The process id in the file name keeps parallel runs apart. Once the file is removed, loading
  // it throws EFOpenError.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("lubitmap-" + std::to_string(::getpid()) + ".bin");
  auto original = MakeCoordinateBitmap(3, 2);
  original->SaveToFile(path);
  TLuBitmap loaded;
  loaded.LoadFromFile(path);
  std::filesystem::remove(path);
  EXPECT_EQ(PixelRows(loaded), PixelRows(*original));
  EXPECT_THROW(loaded.LoadFromFile(path), EFOpenError);
}

// Assign from a surface forces alpha FF. AssignTo a surface sizes it and copies the now-opaque
// pixels.
TEST(LuBitmapTest, AssignTakesPlatformPixelsOpaque) {
  TSurface surface(2, 1);
  surface.SetPixel(0, 0, 0x00112233);
  surface.SetPixel(1, 0, 0x80445566);
  TLuBitmap bitmap;
  bitmap.Assign(surface);
  EXPECT_EQ(PixelRows(bitmap), (std::vector<std::vector<TKColor>>{{0xFF112233, 0xFF445566}}));

  TSurface copy;
  bitmap.AssignTo(copy);
  EXPECT_EQ(copy.Width(), 2);
  EXPECT_EQ(copy.GetPixel(1, 0), 0xFF445566u);
}

// The link points at this bitmap and carries its name and the given rect. No classification has
// run, so all three flags are false.
TEST(LuBitmapTest, GetBitmapLinkCarriesNameAndRect) {
  TLuBitmap bitmap;
  bitmap.SetName("Form");
  const auto link = bitmap.GetBitmapLink({1, 2, 3, 4});
  EXPECT_EQ(link->Image(), &bitmap);
  EXPECT_EQ(link->Name(), "Form");
  EXPECT_EQ(link->Rect(), (TRect{1, 2, 3, 4}));
  EXPECT_FALSE(link->Masked() || link->MaskedBorder() || link->MaskedAngles());
}
