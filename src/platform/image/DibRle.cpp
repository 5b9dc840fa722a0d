#include "platform/image/DibRle.h"

#include "platform/image/ImageError.h"

#include <utility>

namespace {

// Walks the decoded pixels in stored order; positions are 64-bit so that
// hostile runs cannot overflow them.
class TRleCanvas {
public:
  explicit TRleCanvas(const TDibHeader& h) : FHeader(h), FSurface(h.Width, h.Height) {}

  bool Finished() const { return FRow >= FHeader.Height; }
  void Put(uint8_t index) {
    if (FX < FHeader.Width && FRow < FHeader.Height) {
      const int y = FHeader.TopDown ? int(FRow) : FHeader.Height - 1 - int(FRow);
      FSurface.Row(y)[FX] = FHeader.Palette[index];
    }
    ++FX;
  }
  void NextLine() {
    FX = 0;
    ++FRow;
  }
  void Move(uint8_t dx, uint8_t dy) {
    FX += dx;
    FRow += dy;
  }
  TSurface Take() { return std::move(FSurface); }

private:
  const TDibHeader& FHeader;
  TSurface FSurface;
  int64_t FX = 0;
  int64_t FRow = 0;
};

// RLE4 bytes hold two pixels, the high nibble first.
uint8_t Nibble(uint8_t b, int i) {
  return i % 2 == 0 ? uint8_t(b >> 4) : uint8_t(b & 0x0F);
}

void PutRun(TRleCanvas& canvas, int count, uint8_t value, bool fourBit) {
  for (int i = 0; i < count; ++i) canvas.Put(fourBit ? Nibble(value, i) : value);
}

// Absolute mode: `count` literal pixels, padded to a 16-bit boundary.
void PutLiterals(TRleCanvas& canvas, TByteReader& reader, int count, bool fourBit) {
  const size_t bytes = fourBit ? size_t(count + 1) / 2 : size_t(count);
  const std::span<const uint8_t> data = reader.ReadBytes(bytes);
  for (int i = 0; i < count; ++i) canvas.Put(fourBit ? Nibble(data[i / 2], i) : data[i]);
  if (bytes % 2 != 0 && !reader.AtEnd()) reader.Skip(1);
}

// A byte of RLE data may cover at most 2^13 pixels: that allows a 2-byte
// end-of-line per row for rows of up to 16384 pixels, and deltas skipping 255
// rows at a time for rows of up to 128 pixels. A header promising more than
// that is refused before the pixels are allocated.
void CheckPlausibleSize(const TDibHeader& header, size_t dataSize) {
  constexpr uint64_t MaxPixelsPerByte = 1 << 13;
  if (uint64_t(header.Width) * uint64_t(header.Height) > uint64_t(dataSize) * MaxPixelsPerByte)
    throw EImageError("image size too large for the data");
}

}  // namespace

TSurface ReadDibRle(const TDibHeader& header, TByteReader& reader) {
  enum : uint8_t { EndOfLine = 0, EndOfBitmap = 1, Delta = 2 };
  const bool fourBit = header.Compression == BI_RLE4;
  CheckPlausibleSize(header, reader.Remaining());
  TRleCanvas canvas(header);
  while (!canvas.Finished() && !reader.AtEnd()) {
    const uint8_t count = reader.ReadU8();
    const uint8_t code = reader.ReadU8();
    if (count > 0) {
      PutRun(canvas, count, code, fourBit);
    } else if (code == EndOfLine) {
      canvas.NextLine();
    } else if (code == EndOfBitmap) {
      break;
    } else if (code == Delta) {
      const uint8_t dx = reader.ReadU8();
      canvas.Move(dx, reader.ReadU8());
    } else {
      PutLiterals(canvas, reader, code, fourBit);
    }
  }
  return canvas.Take();
}
