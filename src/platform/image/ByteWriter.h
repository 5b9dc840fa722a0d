// TByteWriter: builds a little-endian byte buffer, with back-patching of sizes
// that are only known once the data behind them has been written.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

class TByteWriter {
public:
  size_t Position() const { return FBytes.size(); }

  void WriteU8(uint8_t value) { FBytes.push_back(value); }
  void WriteU16(uint16_t value);
  void WriteU32(uint32_t value);
  void WriteI32(int32_t value) { WriteU32(uint32_t(value)); }
  // Writes the characters as they stand (four-character codes, signatures).
  void WriteTag(std::string_view tag);
  void WriteBytes(std::span<const uint8_t> bytes);
  void WriteZeros(size_t count) { FBytes.insert(FBytes.end(), count, 0); }

  // Overwrites four bytes written earlier at `position`.
  void PatchU32(size_t position, uint32_t value);

  std::vector<uint8_t> Take() { return std::move(FBytes); }

private:
  std::vector<uint8_t> FBytes;
};
