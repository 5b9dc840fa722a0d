/*
 * Reads and writes animated cursors. The reader first accepts a plain icon or cursor file;
 * otherwise it parses the RIFF form, sorts its chunks, derives one frame index and one rate per
 * step, decodes each frame and validates the whole result. The writer validates first, then emits
 * anih, rate, seq and a fram list in that order, always writing both per-step chunks.
 * CheckAnimatedCursor is the shared rule both directions keep.
 */
#include "platform/image/AnimatedCursor.h"

#include "platform/image/ByteReader.h"
#include "platform/image/ByteWriter.h"
#include "platform/image/FileBytes.h"
#include "platform/image/IconFile.h"
#include "platform/image/ImageError.h"
#include "platform/image/RiffChunks.h"

#include <limits>
#include <numeric>
#include <optional>
#include <string>

namespace {

constexpr uint32_t AnihSize = 36;
// anih flags: frames are icon/cursor data, and a "seq " chunk is present.
constexpr uint32_t AF_ICON = 1;
constexpr uint32_t AF_SEQUENCE = 2;

struct TAniHeader {
  uint32_t Frames = 0;
  uint32_t Steps = 0;
  uint32_t DisplayRate = 0;
};

// Fields are read in file order and total the 36 bytes of AnihSize; the leading size field is not
// checked.
TAniHeader ReadAniHeader(std::span<const uint8_t> data) {
  TByteReader reader(data);
  reader.ReadU32();  // header size
  TAniHeader h;
  h.Frames = reader.ReadU32();
  h.Steps = reader.ReadU32();
  reader.Skip(16);  // width, height, bit count, planes: frames carry their own
  h.DisplayRate = reader.ReadU32();
  reader.ReadU32();  // flags: the chunks present say the same
  if (h.Frames == 0) throw EImageError("animated cursor has no frames");
  if (h.Steps == 0) throw EImageError("animated cursor has no steps");
  return h;
}

// A "rate" or "seq " chunk: one 32-bit value per step.
std::vector<uint32_t> ReadStepValues(const TRiffChunk& chunk, uint32_t steps) {
  // Dividing the size, rather than multiplying steps by 4, keeps the test free of overflow. For 3
  // steps at least 12 bytes are needed, and any bytes past the last step are ignored.
  if (chunk.Data.size() / 4 < steps)
    throw EImageError("\"" + chunk.Id + "\" chunk holds fewer than " + std::to_string(steps) + " steps");
  TByteReader reader(chunk.Data);
  std::vector<uint32_t> values(steps);
  for (uint32_t& v : values) v = reader.ReadU32();
  return values;
}

struct TAniChunks {
  std::optional<TAniHeader> Header;
  const TRiffChunk* Rates = nullptr;
  const TRiffChunk* Sequence = nullptr;
  std::vector<TRiffChunk> Frames;
};

// Rates and Sequence point into `chunks`, which must outlive the result. A repeated chunk replaces
// an earlier one, frames from several fram lists are appended in order, and list entries other
// than "icon" are skipped.
TAniChunks SortChunks(const std::vector<TRiffChunk>& chunks) {
  TAniChunks sorted;
  for (const TRiffChunk& chunk : chunks) {
    if (chunk.Id == "anih")
      sorted.Header = ReadAniHeader(chunk.Data);
    else if (chunk.Id == "rate")
      sorted.Rates = &chunk;
    else if (chunk.Id == "seq ")
      sorted.Sequence = &chunk;
    else if (chunk.Id == "LIST" && ListType(chunk) == "fram")
      for (TRiffChunk& frame : ReadListChunks(chunk))
        if (frame.Id == "icon") sorted.Frames.push_back(std::move(frame));
  }
  if (!sorted.Header) throw EImageError("missing \"anih\" header");
  return sorted;
}

std::vector<uint32_t> StepSequence(const TAniChunks& chunks) {
  const TAniHeader& h = *chunks.Header;
  if (chunks.Sequence) return ReadStepValues(*chunks.Sequence, h.Steps);
  // Without a sequence the steps show the frames in order.
  if (h.Steps != h.Frames)
    throw EImageError(std::to_string(h.Steps) + " steps but " + std::to_string(h.Frames) + " frames and no sequence");
  // Identity order: with 4 frames the sequence is 0, 1, 2, 3.
  std::vector<uint32_t> sequence(h.Steps);
  std::iota(sequence.begin(), sequence.end(), 0u);
  return sequence;
}

TAnimatedCursor ReadAcon(std::span<const uint8_t> data, TSize wanted) {
  const std::vector<TRiffChunk> chunks = ReadRiffForm(data, "ACON");
  // sorted holds pointers into chunks, which stays alive for the rest of this function.
  const TAniChunks sorted = SortChunks(chunks);
  const TAniHeader& h = *sorted.Header;
  if (sorted.Frames.size() != h.Frames)
    throw EImageError("header declares " + std::to_string(h.Frames) + " frames but the file holds " +
                      std::to_string(sorted.Frames.size()));
  TAnimatedCursor cursor;
  cursor.Sequence = StepSequence(sorted);
  // Without a rate chunk, every step shows for the header's display rate.
  cursor.Rates = sorted.Rates ? ReadStepValues(*sorted.Rates, h.Steps) : std::vector<uint32_t>(h.Steps, h.DisplayRate);
  // Each frame is its own icon file; BestIconImage picks its image for `wanted`, and any error
  // names the frame index.
  for (size_t i = 0; i < sorted.Frames.size(); ++i)
    cursor.Frames.push_back(WithErrorContext("frame " + std::to_string(i), [&] {
      const TIconFile file = ReadIconFile(sorted.Frames[i].Data);
      return BestIconImage(file.Images, wanted);
    }));
  // Sequence indices are checked only here, after every frame has been decoded.
  CheckAnimatedCursor(cursor);
  return cursor;
}

TAnimatedCursor ReadStillCursor(std::span<const uint8_t> data, TSize wanted) {
  const TIconFile file = ReadIconFile(data);
  // Frames, Rates and Sequence in member order: one frame, rate 0, step 0.
  return {{BestIconImage(file.Images, wanted)}, {0}, {0}};
}

void WriteValues(TByteWriter& out, const std::vector<uint32_t>& values) {
  for (uint32_t v : values) out.WriteU32(v);
}

void WriteAniHeader(TByteWriter& out, const TAnimatedCursor& cursor) {
  out.WriteU32(AnihSize);
  out.WriteU32(uint32_t(cursor.Frames.size()));
  out.WriteU32(uint32_t(cursor.Sequence.size()));
  out.WriteZeros(16);  // width, height, bit count, planes: unused with icon frames
  // Rates is not empty here, because CheckAnimatedCursor has run and Rates matches the non-empty
  // Sequence.
  out.WriteU32(cursor.Rates.front());
  out.WriteU32(AF_ICON | AF_SEQUENCE);
}

}  // namespace

TAnimatedCursor ReadAnimatedCursor(std::span<const uint8_t> data, TSize wanted) {
  if (IsIconFile(data)) return ReadStillCursor(data, wanted);
  if (!IsRiffForm(data, "ACON")) throw EImageError("not a cursor file");
  return ReadAcon(data, wanted);
}

std::vector<uint8_t> WriteAnimatedCursor(const TAnimatedCursor& cursor) {
  CheckAnimatedCursor(cursor);
  // The seq and rate payloads take 4 bytes per step, so this bound keeps their size within a
  // 32-bit chunk length; Rates has the same size after the check.
  if (cursor.Sequence.size() > std::numeric_limits<uint32_t>::max() / 4) throw EImageError("too many steps");
  TByteWriter out;
  WriteRiffChunk(out, "RIFF", [&] {
    out.WriteTag("ACON");
    WriteRiffChunk(out, "anih", [&] { WriteAniHeader(out, cursor); });
    WriteRiffChunk(out, "rate", [&] { WriteValues(out, cursor.Rates); });
    WriteRiffChunk(out, "seq ", [&] { WriteValues(out, cursor.Sequence); });
    WriteRiffChunk(out, "LIST", [&] {
      out.WriteTag("fram");
      for (const TIconImage& frame : cursor.Frames)
        WriteRiffChunk(out, "icon", [&] { out.WriteBytes(WriteIconFile({TIconKind::Cursor, {frame}})); });
    });
  });
  return out.Take();
}

void CheckAnimatedCursor(const TAnimatedCursor& cursor) {
  if (cursor.Frames.empty()) throw EImageError("animated cursor has no frames");
  if (cursor.Sequence.empty()) throw EImageError("animated cursor has no steps");
  if (cursor.Rates.size() != cursor.Sequence.size())
    throw EImageError(std::to_string(cursor.Rates.size()) + " rates for " + std::to_string(cursor.Sequence.size()) +
                      " steps");
  for (size_t step = 0; step < cursor.Sequence.size(); ++step)
    if (cursor.Sequence[step] >= cursor.Frames.size())
      throw EImageError("step " + std::to_string(step) + " shows frame " + std::to_string(cursor.Sequence[step]) +
                        " of " + std::to_string(cursor.Frames.size()));
}

TAnimatedCursor LoadAnimatedCursorFile(const std::filesystem::path& path, TSize wanted) {
  return DecodeFile(path, [&](std::span<const uint8_t> data) { return ReadAnimatedCursor(data, wanted); });
}

void SaveAnimatedCursorFile(const std::filesystem::path& path, const TAnimatedCursor& cursor) {
  // Encoding finishes before anything is written, so a failing cursor leaves the file untouched
  // and its error carries the path.
  const std::vector<uint8_t> bytes = WithErrorContext(path.string(), [&] { return WriteAnimatedCursor(cursor); });
  WriteFileBytes(path, bytes);
}
