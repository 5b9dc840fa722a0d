/*
 * Reads BMP files into surfaces and writes them as 32-bit V5 or 16-bit 5-5-5 bitmaps. ReadBmp
 * checks the signature, takes the pixel offset from the 14-byte file header and lets ReadDibHeader
 * parse the header, masks and palette. It then jumps to the stored pixel offset and hands the
 * reader to ReadDibPixels. WriteBmp builds the whole file in memory: file header, DIB header, then
 * the rows. The Load and Save functions wrap these two with file reading and writing.
 */
#include "platform/image/BmpFile.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ByteWriter.h"
#include "platform/image/DibFormat.h"
#include "platform/image/DibHeader.h"
#include "platform/image/DibPixels.h"
#include "platform/image/DibWriter.h"
#include "platform/image/FileBytes.h"
#include "platform/image/ImageError.h"

#include <string>

namespace {

// The pixels start right after both headers. For a V5 header that is 14 + 124 = 138, so a 2x2
// 32-bit image (16 bytes of rows) gets a file size field of 154.
void WriteFileHeader(TByteWriter& out, uint32_t headerSize, uint32_t imageSize) {
  const uint32_t pixelOffset = BITMAPFILEHEADER_SIZE + headerSize;
  out.WriteTag("BM");
  out.WriteU32(pixelOffset + imageSize);
  out.WriteU32(0);  // reserved
  out.WriteU32(pixelOffset);
}

}  // namespace

TSurface ReadBmp(std::span<const uint8_t> data) {
  TByteReader reader(data);
  // The signature is tested on the raw span, so a buffer shorter than two bytes is refused before
  // the reader is used. Skip(10) then lands on the pixel offset at byte 10.
  if (data.size() < 2 || data[0] != 'B' || data[1] != 'M') throw EImageError("not a bitmap file");
  reader.Skip(10);  // signature, file size, reserved
  const uint32_t pixelOffset = reader.ReadU32();
  const TDibHeader header = ReadDibHeader(reader);
  // Zero is what some writers leave there; the pixels then follow the palette.
  if (pixelOffset != 0) {
    // With an info header, any offset below 14 + 40 = 54 would point back into the headers. An
    // offset past the end of the data makes Seek throw "truncated".
    if (pixelOffset < BITMAPFILEHEADER_SIZE + header.HeaderSize)
      throw EImageError("pixel data offset " + std::to_string(pixelOffset) + " lies inside the header");
    reader.Seek(pixelOffset);
  }
  // The decoder's alpha classification is dropped here; callers only get the surface.
  return ReadDibPixels(header, reader).Pixels;
}

std::vector<uint8_t> WriteBmp(const TSurface& surface, TBmpFormat format) {
  // Refused before any bytes are produced.
  if (surface.IsEmpty()) throw EImageError("cannot write an empty image");
  TByteWriter out;
  if (format == TBmpFormat::Argb32) {
    // Throws for oversized images before any header is written, so the header size fields never
    // hold a truncated value.
    const uint32_t imageSize = DibImageSize(surface, 32);
    WriteFileHeader(out, BITMAPV5HEADER_SIZE, imageSize);
    WriteBitmapV5Header(out, surface.Width(), surface.Height(), imageSize);
    WritePixelRows32(out, surface);
  } else {
    const uint32_t imageSize = DibImageSize(surface, 16);
    WriteFileHeader(out, BITMAPINFOHEADER_SIZE, imageSize);
    // The positive height marks the rows as bottom-up, which is the order WritePixelRows555 writes
    // them in.
    WriteBitmapInfoHeader(out, surface.Width(), surface.Height(), 16, imageSize);
    WritePixelRows555(out, surface);
  }
  return out.Take();
}

TSurface LoadBmpFile(const std::filesystem::path& path) {
  return DecodeFile(path, ReadBmp);
}

void SaveBmpFile(const std::filesystem::path& path, const TSurface& surface, TBmpFormat format) {
  // The whole file is encoded in memory first, so an encoding error throws before the target file
  // is opened or truncated.
  const std::vector<uint8_t> bytes = WithErrorContext(path.string(), [&] { return WriteBmp(surface, format); });
  WriteFileBytes(path, bytes);
}
