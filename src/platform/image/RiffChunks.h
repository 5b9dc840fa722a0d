// RIFF containers: a "RIFF" header with a form type, then chunks of a
// four-character id, a 32-bit little-endian size and the data, padded to an
// even length. "LIST" chunks hold a list type and sub-chunks of their own.
#pragma once

#include "platform/image/ByteWriter.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TRiffChunk {
  std::string Id;
  std::span<const uint8_t> Data;
};

// True when `data` is a RIFF container of the given form type (e.g. "ACON").
bool IsRiffForm(std::span<const uint8_t> data, std::string_view formType);
// The chunks of a RIFF form. A header size past the end of the data is taken as
// "up to the end" (writers often get it wrong); a chunk cut short is "truncated".
std::vector<TRiffChunk> ReadRiffForm(std::span<const uint8_t> data, std::string_view formType);
// The list type of a "LIST" chunk and its sub-chunks.
std::string ListType(const TRiffChunk& list);
std::vector<TRiffChunk> ReadListChunks(const TRiffChunk& list);

// Writes a chunk whose data `writeData` produces; the size is patched in
// afterwards and a pad byte added when it is odd.
template <class TWriteData>
void WriteRiffChunk(TByteWriter& out, std::string_view id, TWriteData&& writeData) {
  out.WriteTag(id);
  const size_t sizePosition = out.Position();
  out.WriteU32(0);
  writeData();
  const size_t size = out.Position() - sizePosition - 4;
  out.PatchU32(sizePosition, uint32_t(size));
  if (size % 2 != 0) out.WriteU8(0);
}
