/*
 * Runs each image reader (BMP at 32, 16 and 8 bits, icon, animated cursor, PNG) against damaged
 * copies of a sample it accepts. Every shortened copy must throw EImageError. Every copy with one
 * overwritten byte must either decode or throw EImageError. Two tables then build files with a
 * single known fault, one for bitmap headers and one for icon directories, and require the error
 * text to contain a given phrase. Formats() rebuilds the samples on each call, so a test can
 * change its copies freely.
 */
#include "ImageFixtures.h"

#include "platform/image/AnimatedCursor.h"
#include "platform/image/BmpFile.h"
#include "platform/image/IconFile.h"
#include "platform/image/ImageError.h"
#include "platform/image/PngFile.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using TReader = std::function<void(std::span<const uint8_t>)>;

// One row of the table: a name that goes into failure messages, an adapter that calls the reader
// and drops its result, and a sample the reader accepts.
struct TFormat {
  const char* Name;
  TReader Read;
  std::vector<uint8_t> Sample;
};

// Most samples come from the library's own writers. bmp8 comes from BuildBmp, so the palette path
// is covered as well; its two-entry palette indexes 0 and 1 in 3x2 rows.
std::vector<TFormat> Formats() {
  const TSurface pixels = PatternSurface(5, 3, 7);
  const TIconImage frame{pixels, {1, 2}};
  return {
      {"bmp32", [](auto d) { ReadBmp(d); }, WriteBmp(pixels)},
      {"bmp16", [](auto d) { ReadBmp(d); }, WriteBmp(pixels, TBmpFormat::Rgb555)},
      {"bmp8", [](auto d) { ReadBmp(d); },
       BuildBmp({.Width = 3, .Height = 2, .BitCount = 8, .ColorsUsed = 2, .Palette = {1, 2}, .Rows = {{0, 1, 0}, {1, 0, 1}}})},
      {"ico", [](auto d) { ReadIconFile(d); }, WriteIconFile({TIconKind::Icon, {frame, frame}})},
      {"ani", [](auto d) { ReadAnimatedCursor(d); }, WriteAnimatedCursor({{frame, frame}, {1, 2, 3}, {0, 1, 0}})},
      {"png", [](auto d) { ReadPng(d); }, WritePng(pixels)},
  };
}

// Tries every proper prefix, from the empty file up to one byte short, for each format.
TEST(CorruptInput, EveryCutShortFileIsAnError) {
  for (const TFormat& f : Formats()) {
    // The untouched sample must read without error; otherwise every cut throwing would prove
    // nothing.
    ASSERT_NO_THROW(f.Read(f.Sample)) << f.Name;
    for (size_t length = 0; length < f.Sample.size(); ++length) {
      // A copy of exactly `length` bytes, so the sanitizer sees any read past it.
      const std::vector<uint8_t> cut(f.Sample.begin(), f.Sample.begin() + std::ptrdiff_t(length));
      EXPECT_THROW(f.Read(cut), EImageError) << f.Name << " cut to " << length << " bytes";
    }
  }
}

// There is no explicit assertion: the test passes unless a read crashes or throws something other
// than EImageError, which would escape the empty catch and fail the test.
TEST(CorruptInput, OverwrittenBytesGiveAnImageOrAnErrorButNeverACrash) {
  for (const TFormat& f : Formats()) {
    for (size_t at = 0; at < f.Sample.size(); ++at) {
      for (const uint8_t value : {0x00, 0x7F, 0xFF}) {
        std::vector<uint8_t> damaged = f.Sample;
        // Each position gets the three values 0x00, 0x7F and 0xFF in turn, always on a fresh copy
        // of the sample.
        damaged[at] = value;
        try {
          f.Read(damaged);
        } catch (const EImageError&) {
        }
      }
    }
  }
}

// Each case differs from a valid 1x1 24-bit bitmap in one respect. If a read succeeds, ADD_FAILURE
// reports it; if it fails, the message only has to contain the expected phrase.
TEST(CorruptInput, BitmapHeaderFaultsNameTheProblem) {
  const TDibFixture good{.Width = 1, .Height = 1, .BitCount = 24, .Rows = {{1, 2, 3}}};
  struct TCase {
    const char* Name;
    std::vector<uint8_t> File;
    const char* Message;
  };
  // Copies the good fixture, applies one change and builds it, so no case inherits another's
  // edits.
  const auto with = [&](auto change) {
    TDibFixture f = good;
    change(f);
    return BuildBmp(f);
  };
  std::vector<uint8_t> insideHeader = BuildBmp(good);
  // Byte 10 is the low byte of the pixel-data offset that BuildBmp writes after 'BM', the size and
  // the reserved field; 20 points inside the 14 + 40 header bytes.
  insideHeader[10] = 20;
  const TCase cases[] = {
      {"wrong signature", {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, "not a bitmap file"},
      {"short file", {'B', 'M', 0}, "truncated"},
      {"OS/2 2.x header", with([](TDibFixture& f) { f.HeaderSize = 64; }), "unsupported header size 64"},
      {"JPEG inside", with([](TDibFixture& f) { f.Compression = BI_JPEG; }), "unsupported compression 4"},
      {"two bits per pixel", with([](TDibFixture& f) { f.BitCount = 2; }), "unsupported bit count 2"},
      {"RLE8 at four bits", with([](TDibFixture& f) { f.Compression = BI_RLE8, f.BitCount = 4; }), "compression 1 with 4"},
      {"bit fields at 24 bits", with([](TDibFixture& f) { f.Compression = BI_BITFIELDS, f.Masks = {1, 2, 4}; }),
       "bit fields with 24"},
      {"zero width", with([](TDibFixture& f) { f.Width = 0; }), "invalid image size 0x1"},
      {"most negative height", with([](TDibFixture& f) { f.Height = INT32_MIN; }), "invalid image size"},
      {"huge size", with([](TDibFixture& f) { f.Width = 100000, f.Height = 100000; }), "too large"},
      {"more rows than data", with([](TDibFixture& f) { f.Width = 1000, f.Height = 1000; }), "truncated"},
      {"split mask", with([](TDibFixture& f) { f.BitCount = 16, f.Compression = BI_BITFIELDS, f.Masks = {0x7C01, 0x03E0, 0x001F}; }),
       "not contiguous"},
      {"mask wider than pixel", with([](TDibFixture& f) { f.BitCount = 16, f.Compression = BI_BITFIELDS, f.Masks = {0x1F0000, 0x03E0, 0x001F}; }),
       "wider than the pixel"},
      {"RLE size beyond its data", with([](TDibFixture& f) {
         // With RLE the row bytes cannot be checked against the file length; the expected message
         // shows the claimed 8000x8000 is refused against the two raw bytes themselves.
         f.Width = 8000, f.Height = 8000, f.BitCount = 8, f.Compression = BI_RLE8, f.ColorsUsed = 1,
         f.Palette = {0}, f.Rows = {}, f.Raw = {0, 1};
       }),
       "too large for the data"},
      {"palette past the end", with([](TDibFixture& f) { f.BitCount = 8, f.ColorsUsed = 100000; }), "truncated"},
      {"pixel offset inside header", insideHeader, "inside the header"},
  };
  for (const TCase& c : cases) {
    try {
      ReadBmp(c.File);
      ADD_FAILURE() << c.Name << ": no error";
    } catch (const EImageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Name << ": " << e.what();
    }
  }
}

TEST(CorruptInput, IconDirectoryFaultsNameTheProblem) {
  // One 2x2 icon: a 6-byte header, then a 16-byte entry whose last four bytes hold the image
  // offset.
  std::vector<uint8_t> outside = WriteIconFile({TIconKind::Icon, {{PatternSurface(2, 2, 1), {}}}});
  // Only the low byte of that first entry's offset changes; the test's own message then names
  // image 0.
  outside[6 + 12] = 0xF0;  // image offset far past the end
  struct TCase {
    const char* Name;
    std::vector<uint8_t> File;
    const char* Message;
  };
  // The BMP case fails on its first bytes. {0,0,1,0,0,0} declares zero images. The third case
  // declares two entries but ends after 3 of their bytes.
  const TCase cases[] = {
      {"bitmap given as icon", BuildBmp({.Width = 1, .Height = 1, .Rows = {{0, 0, 0}}}), "not an icon"},
      {"no images", {0, 0, 1, 0, 0, 0}, "no images"},
      {"directory cut short", {0, 0, 1, 0, 2, 0, 1, 2, 3}, "truncated"},
      {"image outside the file", outside, "image 0: truncated"},
  };
  for (const TCase& c : cases) {
    try {
      ReadIconFile(c.File);
      ADD_FAILURE() << c.Name << ": no error";
    } catch (const EImageError& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << c.Name << ": " << e.what();
    }
  }
}

}  // namespace
