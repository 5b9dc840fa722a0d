#include "platform/image/DibPixels.h"

#include "platform/image/DibRle.h"
#include "platform/image/ImageError.h"

namespace {

using TRowDecoder = void (*)(const TDibHeader&, const uint8_t*, TPixel*);

TPixel Opaque(uint8_t r, uint8_t g, uint8_t b) {
  return 0xFF000000 | (TPixel(r) << 16) | (TPixel(g) << 8) | b;
}

void DecodeIndexedRow(const TDibHeader& h, const uint8_t* src, TPixel* dst) {
  const int bits = h.BitCount;
  const int perByte = 8 / bits;
  const unsigned mask = (1u << bits) - 1;
  for (int x = 0; x < h.Width; ++x) {
    const int shift = 8 - bits * (x % perByte + 1);  // leftmost pixel in the high bits
    dst[x] = h.Palette[(src[x / perByte] >> shift) & mask];
  }
}

TPixel FromMasks(const TDibHeader& h, uint32_t value) {
  return (TPixel(h.Alpha.Extract(value, 255)) << 24) | (TPixel(h.Red.Extract(value, 0)) << 16) |
         (TPixel(h.Green.Extract(value, 0)) << 8) | h.Blue.Extract(value, 0);
}

// A channel of at most 8 bits (5-5-5 and 5-6-5 files) has few values: a row
// looks them up instead of dividing for every pixel. Wider ones divide.
class TChannelTable {
public:
  TChannelTable(const TDibChannel& channel, uint8_t absent) : FChannel(channel), FAbsent(absent) {
    if (channel.Max > 255) return;
    for (uint32_t v = 0; v <= channel.Max; ++v) FValues[v] = channel.Extract(v << channel.Shift, absent);
  }
  TPixel operator()(uint32_t pixel) const {
    if (FChannel.Max > 255) return FChannel.Extract(pixel, FAbsent);
    return FValues[(pixel & FChannel.Mask) >> FChannel.Shift];
  }

private:
  const TDibChannel& FChannel;
  uint8_t FAbsent;
  uint8_t FValues[256] = {};
};

void DecodeRow16(const TDibHeader& h, const uint8_t* src, TPixel* dst) {
  const TChannelTable alpha(h.Alpha, 255), red(h.Red, 0), green(h.Green, 0), blue(h.Blue, 0);
  for (int x = 0; x < h.Width; ++x, src += 2) {
    const uint32_t value = uint32_t(src[0] | (src[1] << 8));
    dst[x] = (alpha(value) << 24) | (red(value) << 16) | (green(value) << 8) | blue(value);
  }
}

void DecodeRow24(const TDibHeader& h, const uint8_t* src, TPixel* dst) {
  for (int x = 0; x < h.Width; ++x, src += 3) dst[x] = Opaque(src[2], src[1], src[0]);
}

void DecodeRow32(const TDibHeader& h, const uint8_t* src, TPixel* dst) {
  for (int x = 0; x < h.Width; ++x, src += 4) {
    const uint32_t value = uint32_t(src[0]) | (uint32_t(src[1]) << 8) | (uint32_t(src[2]) << 16) |
                           (uint32_t(src[3]) << 24);
    dst[x] = FromMasks(h, value);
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
  const TRowDecoder decode = RowDecoderFor(h.BitCount);
  for (int row = 0; row < h.Height; ++row) {
    const int y = h.TopDown ? row : h.Height - 1 - row;
    decode(h, data.data() + size_t(row) * stride, image.Pixels.Row(y));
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
