#include "platform/image/DibPixels.h"

#include "platform/image/DibRle.h"
#include "platform/image/ImageError.h"

#include <optional>
#include <vector>

namespace {

TPixel Opaque(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000 | (TPixel(r) << 16) | (TPixel(g) << 8) | b;
}

TPixel FromMasks(const TDibHeader& h, uint32_t value) {
  return (TPixel(h.Alpha.Extract(value, 255)) << 24) | (TPixel(h.Red.Extract(value, 0)) << 16) |
         (TPixel(h.Green.Extract(value, 0)) << 8) | h.Blue.Extract(value, 0);
}

// Where one channel of a 16-bit pixel is looked up. A row copies these into
// locals so that the pixel stores cannot make the compiler reload them.
struct TChannelLookup {
  const TPixel* Values;
  uint32_t Mask;
  int Shift;
  TPixel operator()(uint32_t pixel) const { return Values[(pixel & Mask) >> Shift]; }
};

// A 16-bit pixel has at most 65536 values per channel, so each channel is
// looked up, already scaled and moved into place, instead of divided.
class TChannelTable {
public:
  TChannelTable(const TDibChannel& channel, uint8_t absent, int place) : FChannel(channel) {
    const uint32_t last = (channel.Mask & 0xFFFF) >> channel.Shift;
    FValues.resize(size_t(last) + 1);
    for (uint32_t v = 0; v <= last; ++v) FValues[v] = TPixel(channel.Extract(v << channel.Shift, absent)) << place;
  }
  TChannelLookup Lookup() const { return {FValues.data(), FChannel.Mask, FChannel.Shift}; }

private:
  const TDibChannel& FChannel;
  std::vector<TPixel> FValues;
};

struct TBitFieldTables {
  explicit TBitFieldTables(const TDibHeader& h)
      : Alpha(h.Alpha, 255, 24), Red(h.Red, 0, 16), Green(h.Green, 0, 8), Blue(h.Blue, 0, 0) {}
  TChannelTable Alpha, Red, Green, Blue;
};

// What a row decoder needs besides the row: the header and, for 16-bit
// pixels, the bit-field tables built once for the whole image.
struct TRowContext {
  const TDibHeader& Header;
  std::optional<TBitFieldTables> BitFields;  // 16-bit pixels only
};

using TRowDecoder = void (*)(const TRowContext&, const uint8_t*, TPixel*);

void DecodeIndexedRow(const TRowContext& c, const uint8_t* src, TPixel* dst) {
  const TDibHeader& h = c.Header;
  const int bits = h.BitCount;
  const int perByte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  for (int x = 0; x < h.Width; ++x) {
    const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
    dst[x] = h.Palette[(src[x / perByte] >> shift) & mask];
  }
}

void DecodeRow16(const TRowContext& c, const uint8_t* src, TPixel* dst) {
  const TChannelLookup alpha = c.BitFields->Alpha.Lookup(), red = c.BitFields->Red.Lookup(),
                       green = c.BitFields->Green.Lookup(), blue = c.BitFields->Blue.Lookup();
  const int width = c.Header.Width;
  for (int x = 0; x < width; ++x, src += 2) {
    const uint32_t value = uint32_t(src[0] | (src[1] << 8));
    dst[x] = alpha(value) | red(value) | green(value) | blue(value);
  }
}

void DecodeRow24(const TRowContext& c, const uint8_t* src, TPixel* dst) {
  for (int x = 0; x < c.Header.Width; ++x, src += 3) dst[x] = Opaque(src[2], src[1], src[0]);
}

void DecodeRow32(const TRowContext& c, const uint8_t* src, TPixel* dst) {
  for (int x = 0; x < c.Header.Width; ++x, src += 4) {
    const uint32_t value = uint32_t(src[0]) | (uint32_t(src[1]) << 8) | (uint32_t(src[2]) << 16) |
                           (uint32_t(src[3]) << 24);
    dst[x] = FromMasks(c.Header, value);
  }
}

TRowDecoder RowDecoderFor(int bitCount) {
  switch (bitCount) {
    case 16: return DecodeRow16;
    case 24: return DecodeRow24;
    case 32: return DecodeRow32;
    default: return DecodeIndexedRow;
  }
}

bool AllAlphaZero(const TSurface& s) {
  const TPixel* p = s.Pixels();
  const size_t count = size_t(s.Width()) * size_t(s.Height());
  for (size_t i = 0; i < count; ++i)
    if ((p[i] >> 24) != 0) return false;
  return true;
}

void MakeOpaque(TSurface& s) {
  TPixel* p = s.Pixels();
  const size_t count = size_t(s.Width()) * size_t(s.Height());
  for (size_t i = 0; i < count; ++i) p[i] |= 0xFF000000;
}

// Many writers leave the fourth byte of 32-bit pixels zero; such an image
// means to be opaque, not invisible.
TDibAlpha SettleAlpha(const TDibHeader& h, TSurface& s) {
  if (h.Alpha.Mask == 0) return TDibAlpha::Opaque;
  if (!h.AlphaIsExplicit && AllAlphaZero(s)) {
    MakeOpaque(s);
    return TDibAlpha::Opaque;
  }
  return TDibAlpha::FromFile;
}

TDibImage ReadUncompressed(const TDibHeader& h, TByteReader& reader) {
  const uint64_t stride = DibStride(h.Width, h.BitCount);
  if (stride * uint64_t(h.Height) > reader.Remaining()) throw EImageError("truncated");
  const std::span<const uint8_t> data = reader.ReadBytes(size_t(stride * uint64_t(h.Height)));
  TDibImage image{TSurface(h.Width, h.Height), TDibAlpha::Opaque};
  TRowContext context{h, std::nullopt};
  if (h.BitCount == 16) context.BitFields.emplace(h);
  const TRowDecoder decode = RowDecoderFor(h.BitCount);
  for (int row = 0; row < h.Height; ++row) {
    const int y = h.TopDown ? row : h.Height - 1 - row;
    decode(context, data.data() + size_t(row) * stride, image.Pixels.Row(y));
  }
  image.Alpha = SettleAlpha(h, image.Pixels);
  return image;
}

}  // namespace

TDibImage ReadDibPixels(const TDibHeader& header, TByteReader& reader) {
  if (header.Compression == BI_RLE8 || header.Compression == BI_RLE4)
    return {ReadDibRle(header, reader), TDibAlpha::FromFile};
  return ReadUncompressed(header, reader);
}
