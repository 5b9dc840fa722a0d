/*
 * Reads and writes the little-endian 32-bit counts and length-prefixed byte blocks of skin
 * records. Reads go through ReadChunks in 4 KiB pieces, so a count is never allocated up front.
 */
#include "skin/SkinStrings.h"

#include "platform/framework/Stream.h"

#include <algorithm>

namespace {

constexpr uint32_t ChunkSize = 64 * 1024;

// Reads `count` bytes chunk by chunk, handing each chunk to `take`.
template <class TTake>
void ReadChunks(TStream& stream, uint32_t count, TTake&& take) {
  char chunk[4096];
  while (count > 0) {
    // A count of 10000 is taken as 4096, 4096 and 1808 bytes.
    uint32_t part = std::min<uint32_t>(count, sizeof(chunk));
    stream.ReadBuffer(chunk, part);
    take(chunk, part);
    count -= part;
  }
}

}  // namespace

void WriteUInt32(TStream& stream, uint32_t value) {
  // Lowest byte first: 0x12345678 is written as 78 56 34 12.
  uint8_t bytes[4] = {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
  stream.WriteBuffer(bytes, 4);
}

uint32_t ReadUInt32(TStream& stream) {
  uint8_t bytes[4];
  stream.ReadBuffer(bytes, 4);
  return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

void WriteString(TStream& stream, std::string_view text) {
  WriteUInt32(stream, uint32_t(text.size()));
  stream.WriteBuffer(text.data(), int64_t(text.size()));
}

std::string ReadString(TStream& stream) { return ReadBytes(stream, ReadUInt32(stream)); }

std::string ReadBytes(TStream& stream, uint32_t count) {
  std::string bytes;
  // The reservation is capped at ChunkSize, so a corrupt count costs at most 64 KiB before the
  // short read fails.
  bytes.reserve(std::min(count, ChunkSize));
  ReadChunks(stream, count, [&](const char* chunk, uint32_t size) { bytes.append(chunk, size); });
  return bytes;
}

void SkipBytes(TStream& stream, uint32_t count) {
  ReadChunks(stream, count, [](const char*, uint32_t) {});
}
