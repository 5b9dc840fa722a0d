/*
 * Wraps zlib as forward-only streams. TCompressionStream deflates written data into a buffer and
 * flushes the buffer to the target each time it fills. TDecompressionStream refills a buffer from
 * its source and inflates into the caller's memory. Requests reach zlib in slices of at most 1 GiB
 * because its counters are unsigned int, and the compressing side needs Finish before destruction,
 * which only releases zlib's state.
 */
#include "skin/source/ZlibStreams.h"

#include <zlib.h>

#include <algorithm>
#include <string>

namespace {

constexpr int ZlibLevels[] = {0, 1, Z_DEFAULT_COMPRESSION, 9};
// zlib counts in unsigned int; larger requests go in slices of this size.
constexpr int64_t MaxSlice = int64_t(1) << 30;

std::string ZlibReason(const z_stream& stream, int code) {
  if (stream.msg) return stream.msg;
  return zError(code);
}

template <class TError>
[[noreturn]] void InvalidOperation() {
  throw TError("Invalid stream operation");
}

}  // namespace

struct TCompressionStream::TState {
  z_stream Z{};
};

struct TDecompressionStream::TState {
  z_stream Z{};
};

// ---- TCompressionStream

TCompressionStream::TCompressionStream(TCompressionLevel level, TStream& target)
    : FTarget(target), FState(std::make_unique<TState>()) {
  z_stream& z = FState->Z;
  // The level's ordinal, clamped into 0..3, picks the zlib level from ZlibLevels.
  const int code = deflateInit(&z, ZlibLevels[std::clamp(int(level), 0, 3)]);
  if (code != Z_OK) throw ECompressionError("zlib cannot start compressing: " + ZlibReason(z, code));
  z.next_out = FBuffer.data();
  z.avail_out = ZlibBufferSize;
}

TCompressionStream::~TCompressionStream() { deflateEnd(&FState->Z); }

int64_t TCompressionStream::Read(void*, int64_t) { InvalidOperation<ECompressionError>(); }

int64_t TCompressionStream::Write(const void* buffer, int64_t count) {
  if (FFinished) InvalidOperation<ECompressionError>();
  z_stream& z = FState->Z;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  for (int64_t left = std::max<int64_t>(count, 0); left > 0;) {
    const int64_t slice = std::min(left, MaxSlice);
    z.next_in = const_cast<Bytef*>(bytes);
    z.avail_in = uInt(slice);
    while (z.avail_in > 0) {
      const int code = deflate(&z, Z_NO_FLUSH);
      // Z_BUF_ERROR only means no progress was possible yet; the loop flushes a full output buffer
      // and goes on.
      if (code != Z_OK && code != Z_BUF_ERROR) throw ECompressionError("zlib cannot compress: " + ZlibReason(z, code));
      if (z.avail_out == 0) FlushBuffer();
    }
    bytes += slice;
    left -= slice;
  }
  return std::max<int64_t>(count, 0);
}

int64_t TCompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t position = int64_t(FState->Z.total_in);
  // Only the current position may be asked for, either as an offset of 0 from the current place or
  // as the position itself from the start; anything else throws.
  if ((origin == soCurrent && offset == 0) || (origin == soBeginning && offset == position)) return position;
  InvalidOperation<ECompressionError>();
}

void TCompressionStream::Finish() {
  if (FFinished) return;
  z_stream& z = FState->Z;
  z.next_in = nullptr;
  z.avail_in = 0;
  // Z_FINISH returns Z_OK while the output buffer is too small for what remains, so each full
  // buffer is flushed and deflate is called again until Z_STREAM_END.
  for (;;) {
    const int code = deflate(&z, Z_FINISH);
    if (code == Z_STREAM_END) break;
    if (code != Z_OK && code != Z_BUF_ERROR) throw ECompressionError("zlib cannot compress: " + ZlibReason(z, code));
    FlushBuffer();
  }
  // The last partial buffer, holding the end of the stream, is written here.
  FlushBuffer();
  FFinished = true;
}

void TCompressionStream::FlushBuffer() {
  z_stream& z = FState->Z;
  const int64_t filled = ZlibBufferSize - int64_t(z.avail_out);
  if (filled > 0) FTarget.WriteBuffer(FBuffer.data(), filled);
  z.next_out = FBuffer.data();
  z.avail_out = ZlibBufferSize;
}

// ---- TDecompressionStream

TDecompressionStream::TDecompressionStream(TStream& source) : FSource(source), FState(std::make_unique<TState>()) {
  z_stream& z = FState->Z;
  z.next_in = FBuffer.data();
  z.avail_in = 0;
  const int code = inflateInit(&z);
  if (code != Z_OK) throw EDecompressionError("zlib cannot start decompressing: " + ZlibReason(z, code));
}

TDecompressionStream::~TDecompressionStream() { inflateEnd(&FState->Z); }

int64_t TDecompressionStream::Read(void* buffer, int64_t count) {
  z_stream& z = FState->Z;
  auto* bytes = static_cast<uint8_t*>(buffer);
  int64_t done = 0;
  while (done < count && !FFinished) {
    if (z.avail_in == 0) {
      const int64_t got = FSource.Read(FBuffer.data(), ZlibBufferSize);
      // An exhausted source ends the read short; callers detect truncation through Finished().
      if (got <= 0) break;
      z.next_in = FBuffer.data();
      z.avail_in = uInt(got);
    }
    const int64_t slice = std::min(count - done, MaxSlice);
    z.next_out = bytes + done;
    z.avail_out = uInt(slice);
    const int code = inflate(&z, Z_NO_FLUSH);
    // Counts what inflate wrote into this slice, since avail_out shrinks by the bytes produced.
    done += slice - int64_t(z.avail_out);
    if (code == Z_STREAM_END)
      FFinished = true;
    else if (code != Z_OK && code != Z_BUF_ERROR)
      throw EDecompressionError("Compressed data is damaged: " + ZlibReason(z, code));
  }
  return done;
}

int64_t TDecompressionStream::Write(const void*, int64_t) { InvalidOperation<EDecompressionError>(); }

int64_t TDecompressionStream::Seek(int64_t offset, TSeekOrigin origin) {
  const int64_t position = int64_t(FState->Z.total_out);
  // Seeking from the end yields -1, which is below any position and throws.
  const int64_t target = origin == soCurrent ? position + offset : origin == soBeginning ? offset : -1;
  if (target < position) InvalidOperation<EDecompressionError>();
  std::array<uint8_t, ZlibBufferSize> discard;
  // Forward seeks read and drop output in buffer-sized pieces and stop early if the data ends; the
  // returned position then shows how far the seek got.
  for (int64_t left = target - position; left > 0;) {
    const int64_t got = Read(discard.data(), std::min<int64_t>(left, ZlibBufferSize));
    if (got == 0) break;
    left -= got;
  }
  return int64_t(FState->Z.total_out);
}
