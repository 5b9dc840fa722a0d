/*
 * Parses a DIB header of any supported generation. The size field picks the core or info reader,
 * and then the reader is moved to the end of the declared header. After that the bit count,
 * compression and size are validated, the channel masks are set from the header, a separate mask
 * block or the defaults, and the palette is read. The resulting TDibChannel values are what the
 * pixel decoders use to turn raw pixels into 0..255 channels.
 */
#include "platform/image/DibHeader.h"

#include "platform/image/ImageError.h"
#include "platform/image/ImageLimits.h"

#include <bit>
#include <optional>
#include <string>

namespace {

struct TMasks {
  uint32_t Red = 0, Green = 0, Blue = 0, Alpha = 0;
};

// What a pixel means when the file gives no masks of its own.
TMasks DefaultMasks(int bitCount) {
  // The 16-bit default is 5-5-5 with no alpha; the 32-bit default includes an alpha mask, which is
  // why AlphaIsExplicit must tell the two apart.
  if (bitCount == 16) return {0x7C00, 0x03E0, 0x001F, 0};
  return {0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
}

bool IsBitFields(uint32_t compression) {
  return compression == BI_BITFIELDS || compression == BI_ALPHABITFIELDS;
}

// Each compression value allows only certain bit counts; any other value, including JPEG and PNG,
// is refused.
void CheckFormat(const TDibHeader& h) {
  const std::string bits = std::to_string(h.BitCount);
  switch (h.Compression) {
    case BI_RGB:
      if (h.BitCount == 1 || h.BitCount == 4 || h.BitCount == 8 || h.BitCount == 16 || h.BitCount == 24 ||
          h.BitCount == 32)
        return;
      throw EImageError("unsupported bit count " + bits);
    case BI_RLE8:
    case BI_RLE4: {
      const int needed = h.Compression == BI_RLE8 ? 8 : 4;
      if (h.BitCount == needed) return;
      throw EImageError("compression " + std::to_string(h.Compression) + " with " + bits + " bits per pixel");
    }
    case BI_BITFIELDS:
    case BI_ALPHABITFIELDS:
      if (h.BitCount == 16 || h.BitCount == 32) return;
      throw EImageError("bit fields with " + bits + " bits per pixel");
    default:
      throw EImageError("unsupported compression " + std::to_string(h.Compression));
  }
}

TDibChannel CheckedChannel(uint32_t mask, int bitCount) {
  // A 16-bit pixel with mask 0x10000 gives 0x10000 >> 16 = 1 and is refused. The shift is skipped
  // for 32 bits, where shifting by the full width would be undefined.
  if (bitCount < 32 && (mask >> bitCount) != 0) throw EImageError("bit mask wider than the pixel");
  return TDibChannel::FromMask(mask);
}

void SetMasks(TDibHeader& h, const TMasks& m) {
  h.Red = CheckedChannel(m.Red, h.BitCount);
  h.Green = CheckedChannel(m.Green, h.BitCount);
  h.Blue = CheckedChannel(m.Blue, h.BitCount);
  h.Alpha = CheckedChannel(m.Alpha, h.BitCount);
}

// V2 headers and BI_BITFIELDS blocks carry three masks; V3 and later headers and BI_ALPHABITFIELDS
// blocks carry four.
TMasks ReadMasks(TByteReader& reader, bool withAlpha) {
  TMasks m;
  m.Red = reader.ReadU32();
  m.Green = reader.ReadU32();
  m.Blue = reader.ReadU32();
  if (withAlpha) m.Alpha = reader.ReadU32();
  return m;
}

// The core header has unsigned 16-bit sizes and no compression field, so Compression stays BI_RGB
// and rows are always bottom-up.
void ReadCoreHeader(TByteReader& reader, TDibHeader& h) {
  h.Width = reader.ReadU16();
  h.Height = reader.ReadU16();
  reader.ReadU16();  // planes
  h.BitCount = reader.ReadU16();
}

// What the info header family (40 bytes and up) says beyond the header itself.
struct TInfoExtras {
  uint32_t ColorsUsed = 0;
  std::optional<TMasks> Masks;  // V2 and later headers carry them
};

TInfoExtras ReadInfoHeader(TByteReader& reader, TDibHeader& h) {
  const int32_t width = reader.ReadI32();
  const int32_t height = reader.ReadI32();
  reader.ReadU16();  // planes
  h.BitCount = reader.ReadU16();
  h.Compression = reader.ReadU32();
  reader.Skip(12);  // image size, horizontal and vertical resolution
  TInfoExtras extras;
  extras.ColorsUsed = reader.ReadU32();
  reader.ReadU32();  // important colours
  // INT32_MIN is refused because negating it would overflow. A negative height means the rows are
  // stored top row first.
  if (width <= 0 || height == 0 || height == INT32_MIN)
    throw EImageError("invalid image size " + std::to_string(width) + "x" + std::to_string(height));
  h.Width = width;
  h.Height = height < 0 ? -height : height;
  h.TopDown = height < 0;
  // At this point 40 bytes of the header have been read, which is where V2+ headers keep their
  // masks.
  if (h.HeaderSize >= BITMAPV2INFOHEADER_SIZE)
    extras.Masks = ReadMasks(reader, h.HeaderSize >= BITMAPV3INFOHEADER_SIZE);
  return extras;
}

void ReadPalette(TByteReader& reader, TDibHeader& h, uint32_t colorsUsed) {
  // Core palettes store blue, green, red; later ones add a fourth, reserved byte.
  const size_t entrySize = h.HeaderSize == BITMAPCOREHEADER_SIZE ? 3 : 4;
  // For example, 8 bits give 256 entries. Pixels of 16 bits or more keep no palette, but any
  // declared colours are still read past.
  const uint32_t fullSize = h.BitCount <= 8 ? 1u << h.BitCount : 0;
  const uint32_t count = colorsUsed != 0 ? colorsUsed : fullSize;
  // Division keeps count * entrySize from overflowing, and the check runs before anything is
  // allocated.
  if (count > reader.Remaining() / entrySize) throw EImageError("truncated");
  // Pixels may index past a short palette; those show black.
  h.Palette.assign(fullSize, 0xFF000000);
  for (uint32_t i = 0; i < count; ++i) {
    const std::span<const uint8_t> e = reader.ReadBytes(entrySize);
    // Entries beyond 2^BitCount are read but dropped. The stored byte order is blue, green, red.
    if (i < fullSize) h.Palette[i] = 0xFF000000 | (TPixel(e[2]) << 16) | (TPixel(e[1]) << 8) | e[0];
  }
}

}  // namespace

TDibChannel TDibChannel::FromMask(uint32_t mask) {
  TDibChannel c;
  if (mask == 0) return c;
  c.Mask = mask;
  // For example, mask 0x03E0 gives Shift 5 and Max 31.
  c.Shift = std::countr_zero(mask);
  c.Max = mask >> c.Shift;
  // Max & (Max + 1) is zero only for 2^n - 1. Mask 0x0500 gives Max 5, and 5 & 6 = 4, so it is
  // refused.
  if ((c.Max & (c.Max + 1)) != 0) throw EImageError("bit mask is not contiguous");
  return c;
}

uint8_t TDibChannel::Extract(uint32_t pixel, uint8_t absent) const {
  if (Max == 0) return absent;
  const uint64_t value = (pixel & Mask) >> Shift;
  // The value is rounded to the nearest of 0..255, and 64-bit math keeps value * 255 in range for
  // a full 32-bit Max. With Max 31, value 16 gives (4080 + 15) / 31 = 132.
  return uint8_t((value * 255 + Max / 2) / Max);
}

TDibHeader ReadDibHeader(TByteReader& reader) {
  const size_t start = reader.Position();
  TDibHeader h;
  h.HeaderSize = reader.ReadU32();
  TInfoExtras extras;
  switch (h.HeaderSize) {
    case BITMAPCOREHEADER_SIZE:
      ReadCoreHeader(reader, h);
      break;
    case BITMAPINFOHEADER_SIZE:
    case BITMAPV2INFOHEADER_SIZE:
    case BITMAPV3INFOHEADER_SIZE:
    case BITMAPV4HEADER_SIZE:
    case BITMAPV5HEADER_SIZE:
      extras = ReadInfoHeader(reader, h);
      break;
    default:
      throw EImageError("unsupported header size " + std::to_string(h.HeaderSize));
  }
  // Skips the unread tail of V4/V5 headers (colour space and so on), and throws "truncated" if the
  // declared size runs past the data.
  reader.Seek(start + h.HeaderSize);
  // Validation comes after the whole header is consumed, so errors name the declared values.
  CheckFormat(h);
  CheckImageSize(h.Width, h.Height);

  if (IsBitFields(h.Compression)) {
    // A plain info header keeps its masks in a block of their own after it.
    if (!extras.Masks) extras.Masks = ReadMasks(reader, h.Compression == BI_ALPHABITFIELDS);
    SetMasks(h, *extras.Masks);
    // Only a non-zero alpha mask from the file counts as explicit; SettleAlpha may treat the
    // 32-bit default's all-zero alpha as opaque.
    h.AlphaIsExplicit = extras.Masks->Alpha != 0;
  } else if (h.BitCount == 16 || h.BitCount == 32) {
    // Masks in a V2+ header only count when the compression says bit fields.
    SetMasks(h, DefaultMasks(h.BitCount));
  }
  // The palette comes after any separate mask block, which is the stored order in a BMP.
  ReadPalette(reader, h, extras.ColorsUsed);
  return h;
}

uint64_t DibStride(int width, int bitCount) {
  // Width 3 at 24 bits gives 72 bits, so (72 + 31) / 32 * 4 = 12 bytes. 64-bit math keeps large
  // widths from overflowing.
  return (uint64_t(width) * uint64_t(bitCount) + 31) / 32 * 4;
}
