/*
 * Splits RIFF containers into chunks without copying: each chunk's Data views the caller's buffer,
 * which must outlive it. ReadRiffForm checks the header and clips the body to the stated size or
 * the end of the data. ReadChunks walks id, size and data records, skipping pad bytes. ListType
 * and ReadListChunks handle a LIST chunk's type and nested chunks the same way.
 */
#include "platform/image/RiffChunks.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ImageError.h"

#include <algorithm>

namespace {

constexpr size_t RiffHeaderSize = 12;

std::vector<TRiffChunk> ReadChunks(std::span<const uint8_t> body) {
  TByteReader reader(body);
  std::vector<TRiffChunk> chunks;
  while (!reader.AtEnd()) {
    TRiffChunk chunk;
    chunk.Id = reader.ReadTag();
    const uint32_t size = reader.ReadU32();
    chunk.Data = reader.ReadBytes(size);
    // The pad byte after an odd chunk may be missing at the very end.
    if (size % 2 != 0 && !reader.AtEnd()) reader.Skip(1);
    chunks.push_back(std::move(chunk));
  }
  return chunks;
}

}  // namespace

bool IsRiffForm(std::span<const uint8_t> data, std::string_view formType) {
  return data.size() >= RiffHeaderSize && std::equal(data.begin(), data.begin() + 4, "RIFF") &&
         std::equal(data.begin() + 8, data.begin() + 12, formType.begin(), formType.end());
}

std::vector<TRiffChunk> ReadRiffForm(std::span<const uint8_t> data, std::string_view formType) {
  if (!IsRiffForm(data, formType)) throw EImageError("not a RIFF " + std::string(formType) + " file");
  TByteReader reader(data);
  reader.Skip(4);
  const uint32_t size = reader.ReadU32();
  // The size counts the form type and the chunks.
  const size_t end = std::min<uint64_t>(uint64_t(size) + 8, data.size());
  // A size field below 4 would end the form inside the header; max makes the body empty instead.
  return ReadChunks(data.subspan(RiffHeaderSize, std::max(end, RiffHeaderSize) - RiffHeaderSize));
}

std::string ListType(const TRiffChunk& list) {
  TByteReader reader(list.Data);
  return reader.ReadTag();
}

std::vector<TRiffChunk> ReadListChunks(const TRiffChunk& list) {
  // A list needs its 4-byte type before any sub-chunks.
  if (list.Data.size() < 4) throw EImageError("truncated");
  return ReadChunks(list.Data.subspan(4));
}
