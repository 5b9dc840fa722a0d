// Streams over zlib (RFC 1950 streams: window 15 bits, memory level 8,
// default strategy), the adapter between the skin filters and the library.
//
// TCompressionStream is write-only: every Write deflates into an 8192-byte
// buffer and hands each full buffer to the target. Finish() flushes the rest
// and the stream's trailer; a stream destroyed unfinished is abandoned (its
// target holds an incomplete stream, as it would after any error).
//
// TDecompressionStream is read-only: it reads its source in blocks of up to
// 8192 bytes and inflates into the caller's buffer; a read answers fewer
// bytes than asked only when the compressed data has ended (Finished() then
// tells a complete stream from one cut short). It only seeks forward.
//
// Reading a compression stream or writing a decompression stream fails with
// "Invalid stream operation"; damaged data fails with EDecompressionError,
// a zlib that cannot start with ECompressionError / EDecompressionError.
#pragma once

#include "platform/framework/Stream.h"

#include <array>
#include <cstdint>
#include <memory>

class EZlibError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class ECompressionError : public EZlibError {
public:
  using EZlibError::EZlibError;
};
class EDecompressionError : public EZlibError {
public:
  using EZlibError::EZlibError;
};

// Mapped to the zlib levels 0, 1, Z_DEFAULT_COMPRESSION and 9. Scoped: the
// colour constants already name a clNone and a clDefault.
enum class TCompressionLevel : int { clNone, clFastest, clDefault, clMax };

constexpr int ZlibBufferSize = 8192;

class TCompressionStream : public TStream {
public:
  TCompressionStream(TCompressionLevel level, TStream& target);
  ~TCompressionStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Only tells the position (the bytes written so far).
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void Finish();

private:
  struct TState;
  void FlushBuffer();
  TStream& FTarget;
  std::unique_ptr<TState> FState;
  std::array<uint8_t, ZlibBufferSize> FBuffer;
  bool FFinished = false;
};

class TDecompressionStream : public TStream {
public:
  explicit TDecompressionStream(TStream& source);
  ~TDecompressionStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  // Tells the position; moves forward by reading and discarding.
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  // The compressed data ended with its trailer (its checksum verified).
  bool Finished() const { return FFinished; }

private:
  struct TState;
  TStream& FSource;
  std::unique_ptr<TState> FState;
  std::array<uint8_t, ZlibBufferSize> FBuffer;
  bool FFinished = false;
};
