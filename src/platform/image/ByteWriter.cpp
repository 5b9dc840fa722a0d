/*
 * Appends little-endian values to a growing vector and overwrites earlier words in place.
 */
#include "platform/image/ByteWriter.h"

#include <stdexcept>

void TByteWriter::WriteU16(uint16_t value) {
  FBytes.push_back(uint8_t(value));
  FBytes.push_back(uint8_t(value >> 8));
}

void TByteWriter::WriteU32(uint32_t value) {
  // Low byte first: 0x11223344 is stored as 44 33 22 11.
  for (int shift = 0; shift < 32; shift += 8) FBytes.push_back(uint8_t(value >> shift));
}

void TByteWriter::WriteTag(std::string_view tag) {
  FBytes.insert(FBytes.end(), tag.begin(), tag.end());
}

void TByteWriter::WriteBytes(std::span<const uint8_t> bytes) {
  FBytes.insert(FBytes.end(), bytes.begin(), bytes.end());
}

void TByteWriter::PatchU32(size_t position, uint32_t value) {
  // The four bytes must already have been written; PatchU32 never grows the buffer.
  if (position + 4 > FBytes.size()) throw std::out_of_range("TByteWriter::PatchU32 past the end");
  for (int i = 0; i < 4; ++i) FBytes[position + i] = uint8_t(value >> (8 * i));
}
