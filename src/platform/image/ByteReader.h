// TByteReader: bounds-checked little-endian reading from a byte buffer.
// Every read that would pass the end of the buffer throws EImageError
// "truncated" and leaves the position unchanged; nothing is ever read outside.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class TByteReader {
public:
  explicit TByteReader(std::span<const uint8_t> data) : FData(data) {}

  size_t Size() const { return FData.size(); }
  size_t Position() const { return FPosition; }
  size_t Remaining() const { return FData.size() - FPosition; }
  bool AtEnd() const { return FPosition == FData.size(); }

  // Moves to an absolute position; a position past the end is "truncated".
  void Seek(size_t position);
  void Skip(size_t count);

  uint8_t ReadU8();
  uint16_t ReadU16();
  uint32_t ReadU32();
  int32_t ReadI32();
  // A four-character code such as "RIFF" (RIFF chunk ids, signatures).
  std::string ReadTag();
  // A view of the next `count` bytes, which are then skipped.
  std::span<const uint8_t> ReadBytes(size_t count);

private:
  std::span<const uint8_t> FData;
  size_t FPosition = 0;
};
