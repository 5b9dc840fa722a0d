/*
 * Implements the bounds-checked reads: every multi-byte read goes through ReadBytes, which checks
 * the length before moving the position.
 */
#include "platform/image/ByteReader.h"

#include "platform/image/ImageError.h"

void TByteReader::Seek(size_t position) {
  // Seeking exactly to the end is allowed and leaves AtEnd() true.
  if (position > FData.size()) throw EImageError("truncated");
  FPosition = position;
}

void TByteReader::Skip(size_t count) {
  ReadBytes(count);
}

std::span<const uint8_t> TByteReader::ReadBytes(size_t count) {
  // Comparing against Remaining() avoids the overflow that FPosition + count could cause with a
  // huge count. On a throw the position is left as it was.
  if (count > Remaining()) throw EImageError("truncated");
  const std::span<const uint8_t> bytes = FData.subspan(FPosition, count);
  FPosition += count;
  return bytes;
}

uint8_t TByteReader::ReadU8() {
  return ReadBytes(1)[0];
}

uint16_t TByteReader::ReadU16() {
  const std::span<const uint8_t> b = ReadBytes(2);
  // Low byte first: bytes 0x34, 0x12 give 0x1234.
  return uint16_t(b[0] | (b[1] << 8));
}

uint32_t TByteReader::ReadU32() {
  const std::span<const uint8_t> b = ReadBytes(4);
  return uint32_t(b[0]) | (uint32_t(b[1]) << 8) | (uint32_t(b[2]) << 16) | (uint32_t(b[3]) << 24);
}

int32_t TByteReader::ReadI32() {
  // Reinterprets the bits, so 0xFFFFFFFF gives -1; BMP heights use this sign for top-down rows.
  return int32_t(ReadU32());
}

std::string TByteReader::ReadTag() {
  const std::span<const uint8_t> b = ReadBytes(4);
  return std::string(b.begin(), b.end());
}
