/*
 * Reads and writes icon and cursor files, which hold a 6-byte directory header, one 16-byte entry
 * per image, and then the image data at the offsets those entries give. ReadIconFile checks the
 * header, reads each entry and passes the entry's byte range to ReadImage. ReadImage decodes that
 * range as a PNG, or as a bitmap whose AND mask it applies when ReadDibPixels reports the alpha as
 * Opaque. WriteIconFile validates the file with CheckWritable and encodes every image as a 32-bit
 * bitmap with a mask. It then writes the directory with running offsets and appends the encoded
 * images in the same order.
 */
#include "platform/image/IconFile.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ByteWriter.h"
#include "platform/image/DibHeader.h"
#include "platform/image/DibPixels.h"
#include "platform/image/DibWriter.h"
#include "platform/image/FileBytes.h"
#include "platform/image/ImageError.h"
#include "platform/image/PngFile.h"

#include <limits>
#include <string>

namespace {

// The header is three 16-bit fields: a zero reserved word, the kind (1 or 2) and the image count,
// as WriteIconFile writes them.
constexpr size_t DirectoryHeaderSize = 6;
// An entry is four single bytes, two 16-bit fields and two 32-bit fields, as ReadEntry and
// WriteEntry lay them out.
constexpr size_t DirectoryEntrySize = 16;

// Holds only the entry fields the reader uses. The hot spot is read for icons too, but ReadImage
// uses it only for cursors.
struct TIconEntry {
  TPoint HotSpot;  // cursors keep it where icons keep planes and bit count
  uint32_t Size = 0;
  uint32_t Offset = 0;
};

TIconEntry ReadEntry(TByteReader& reader) {
  TIconEntry e;
  reader.Skip(4);  // width, height, colour count, reserved: the image data says better
  e.HotSpot.X = reader.ReadU16();
  e.HotSpot.Y = reader.ReadU16();
  e.Size = reader.ReadU32();
  e.Offset = reader.ReadU32();
  return e;
}

// Where the AND mask is set the pixel is transparent.
void ApplyAndMask(TSurface& pixels, const TDibHeader& h, TByteReader& reader) {
  // Mask rows hold one bit per pixel, padded to the DIB stride. The size product is taken in 64
  // bits.
  const uint64_t stride = DibStride(h.Width, 1);
  const std::span<const uint8_t> mask = reader.ReadBytes(size_t(stride * uint64_t(h.Height)));
  for (int row = 0; row < h.Height; ++row) {
    const uint8_t* bits = mask.data() + size_t(row) * stride;
    // DIB rows are stored bottom-up unless the header says top-down, so mask row 0 then lands on
    // the surface's last row.
    TPixel* dst = pixels.Row(h.TopDown ? row : h.Height - 1 - row);
    // Pixel x is bit 7 - x%8 of byte x/8; for example, x = 10 tests byte 1 against 0x20. A set bit
    // clears the pixel's top byte and keeps the other three.
    for (int x = 0; x < h.Width; ++x)
      if (bits[x / 8] & (0x80 >> (x % 8))) dst[x] &= 0x00FFFFFF;
  }
}

TSurface ReadBitmapImage(std::span<const uint8_t> data) {
  TByteReader reader(data);
  TDibHeader header = ReadDibHeader(reader);
  // The stored height covers the colour rows and the mask rows.
  header.Height /= 2;
  // For example, a stored height of 64 gives 32 rows of colour and 32 of mask. A stored height of
  // 1 halves to 0 and is refused here.
  if (header.Height == 0) throw EImageError("invalid icon height");
  TDibImage image = ReadDibPixels(header, reader);
  // Images whose alpha is not Opaque keep their own alpha, and their mask bytes are left unread
  // inside the subspan.
  if (image.Alpha == TDibAlpha::Opaque) ApplyAndMask(image.Pixels, header, reader);
  return std::move(image.Pixels);
}

TIconImage ReadImage(std::span<const uint8_t> file, const TIconEntry& entry, TIconKind kind) {
  // Once Offset <= size holds, the comparison against size - Offset cannot overflow the way Offset
  // + Size could.
  if (entry.Offset > file.size() || entry.Size > file.size() - entry.Offset) throw EImageError("truncated");
  const std::span<const uint8_t> data = file.subspan(entry.Offset, entry.Size);
  TIconImage image;
  image.Pixels = IsPng(data) ? ReadPng(data) : ReadBitmapImage(data);
  // An icon's centre rounds down: a 31x31 image gets (15, 15).
  image.HotSpot = kind == TIconKind::Cursor ? entry.HotSpot
                                            : TPoint{image.Pixels.Width() / 2, image.Pixels.Height() / 2};
  return image;
}

std::vector<uint8_t> EncodeImage(const TSurface& pixels) {
  TByteWriter out;
  const uint32_t colorSize = DibImageSize(pixels, 32);
  const uint32_t maskSize = DibImageSize(pixels, 1);
  // The height field is doubled because the colour rows are followed by as many mask rows. The
  // image size counts both parts.
  WriteBitmapInfoHeader(out, pixels.Width(), pixels.Height() * 2, 32, colorSize + maskSize);
  WritePixelRows32(out, pixels);
  WriteMaskRows(out, pixels);
  return out.Take();
}

// Checks every limit that WriteIconFile's fixed-width fields impose, before anything is encoded.
void CheckWritable(const TIconFile& file) {
  if (file.Images.empty()) throw EImageError("an icon file needs at least one image");
  // The count goes into a 16-bit directory field.
  if (file.Images.size() > std::numeric_limits<uint16_t>::max()) throw EImageError("too many icon images");
  for (const TIconImage& image : file.Images) {
    if (image.Pixels.IsEmpty()) throw EImageError("cannot write an empty icon image");
    // Icons need twice the height in the 32-bit height field of their bitmap.
    if (image.Pixels.Height() > std::numeric_limits<int32_t>::max() / 2) throw EImageError("icon image too large");
    const auto fits16 = [](int v) { return v >= 0 && v <= std::numeric_limits<uint16_t>::max(); };
    // Cursor hot spots go into the two 16-bit entry fields, so the casts in WriteEntry keep their
    // values.
    if (file.Kind == TIconKind::Cursor && !(fits16(image.HotSpot.X) && fits16(image.HotSpot.Y)))
      throw EImageError("cursor hot spot out of range");
  }
}

// The directory stores sizes in a byte, with 0 meaning 256 (or more).
uint8_t EntrySize(int size) {
  // For example, 48 stays 48, while 256 and 512 both become 0. Readers take the true size from the
  // image data.
  return size >= 256 ? 0 : uint8_t(size);
}

void WriteEntry(TByteWriter& out, const TIconFile& file, const TIconImage& image, size_t size, size_t offset) {
  out.WriteU8(EntrySize(image.Pixels.Width()));
  out.WriteU8(EntrySize(image.Pixels.Height()));
  out.WriteU8(0);  // colour count: not a palette image
  out.WriteU8(0);  // reserved
  // The same two 16-bit fields hold either the hot spot or, for icons, 1 plane and 32 bits, which
  // matches EncodeImage's output.
  const bool cursor = file.Kind == TIconKind::Cursor;
  out.WriteU16(uint16_t(cursor ? image.HotSpot.X : 1));   // planes for icons
  out.WriteU16(uint16_t(cursor ? image.HotSpot.Y : 32));  // bit count for icons
  out.WriteU32(uint32_t(size));
  out.WriteU32(uint32_t(offset));
}

}  // namespace

bool IsIconFile(std::span<const uint8_t> data) {
  // The kind bytes must read 1 or 2 with a zero high byte, so the TIconKind cast in ReadIconFile
  // gets only Icon or Cursor.
  return data.size() >= DirectoryHeaderSize && data[0] == 0 && data[1] == 0 && (data[2] == 1 || data[2] == 2) &&
         data[3] == 0;
}

TIconFile ReadIconFile(std::span<const uint8_t> data) {
  if (!IsIconFile(data)) throw EImageError("not an icon or cursor file");
  TByteReader reader(data);
  reader.Skip(2);
  TIconFile file;
  file.Kind = TIconKind(reader.ReadU16());
  const uint16_t count = reader.ReadU16();
  if (count == 0) throw EImageError("icon file holds no images");
  // For example, 3 images need 48 bytes after the header. Dividing instead of multiplying avoids
  // overflow.
  if (count > reader.Remaining() / DirectoryEntrySize) throw EImageError("truncated");
  for (uint16_t i = 0; i < count; ++i) {
    const TIconEntry entry = ReadEntry(reader);
    // Errors read like "image 2: truncated", and LoadIconFile adds the path in front of that.
    file.Images.push_back(WithErrorContext("image " + std::to_string(i), [&] { return ReadImage(data, entry, file.Kind); }));
  }
  return file;
}

std::vector<uint8_t> WriteIconFile(const TIconFile& file) {
  CheckWritable(file);
  std::vector<std::vector<uint8_t>> images;
  // Every image is encoded first, because each directory entry needs the byte size of its image.
  for (const TIconImage& image : file.Images) images.push_back(EncodeImage(image.Pixels));

  TByteWriter out;
  out.WriteU16(0);
  out.WriteU16(uint16_t(file.Kind));
  out.WriteU16(uint16_t(images.size()));
  // The first image follows the directory; with two images it starts at 6 + 32 = 38.
  size_t offset = DirectoryHeaderSize + DirectoryEntrySize * images.size();
  for (size_t i = 0; i < images.size(); ++i) {
    // Offsets and sizes are stored as 32-bit values, so the end of each image must fit before its
    // entry is written.
    if (offset + images[i].size() > std::numeric_limits<uint32_t>::max()) throw EImageError("icon file too large");
    WriteEntry(out, file, file.Images[i], images[i].size(), offset);
    offset += images[i].size();
  }
  for (const std::vector<uint8_t>& image : images) out.WriteBytes(image);
  return out.Take();
}

const TIconImage& BestIconImage(std::span<const TIconImage> images, TSize wanted) {
  if (images.empty()) throw EImageError("no icon images to choose from");
  const auto area = [](const TIconImage& i) { return int64_t(i.Pixels.Width()) * i.Pixels.Height(); };
  const auto largeEnough = [&](const TIconImage& i) {
    return i.Pixels.Width() >= wanted.cx && i.Pixels.Height() >= wanted.cy;
  };
  const TIconImage* best = &images[0];
  // An image large enough beats one that is not. Among large-enough images, a smaller area wins;
  // among too-small ones, a larger area wins. Strict comparisons keep the earlier image on ties.
  // For example, with a wanted size of 32x32 and images of 16, 48 and 32 pixels square, 48
  // replaces 16 and then 32 replaces 48.
  for (const TIconImage& candidate : images.subspan(1)) {
    const bool bestFits = largeEnough(*best);
    const bool candidateFits = largeEnough(candidate);
    if (candidateFits != bestFits) {
      if (candidateFits) best = &candidate;
    } else if (candidateFits ? area(candidate) < area(*best) : area(candidate) > area(*best)) {
      best = &candidate;
    }
  }
  return *best;
}

TIconFile LoadIconFile(const std::filesystem::path& path) {
  return DecodeFile(path, ReadIconFile);
}

void SaveIconFile(const std::filesystem::path& path, const TIconFile& file) {
  // The file is touched only after encoding succeeds, and encoding errors also carry the path.
  const std::vector<uint8_t> bytes = WithErrorContext(path.string(), [&] { return WriteIconFile(file); });
  WriteFileBytes(path, bytes);
}
