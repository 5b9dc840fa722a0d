// The length-prefixed strings and byte blocks of skin records: a 32-bit
// little-endian byte count, then the bytes (no terminator).
//
// Reading never trusts a count: bytes are taken in bounded chunks as the
// stream delivers them, so a corrupted count fails with EReadError
// "Stream read error" at the end of the data instead of allocating what it
// claims. This works on streams that cannot seek (decompression).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TStream;

void WriteString(TStream& stream, std::string_view text);
std::string ReadString(TStream& stream);

void WriteUInt32(TStream& stream, uint32_t value);
uint32_t ReadUInt32(TStream& stream);
// `count` bytes of the stream, read in bounded chunks.
std::string ReadBytes(TStream& stream, uint32_t count);
// Passes over `count` bytes (EReadError when fewer are left).
void SkipBytes(TStream& stream, uint32_t count);
