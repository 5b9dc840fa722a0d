/*
 * TStream builds whole-buffer reads and writes, size probing and chunked copying on the Read,
 * Write and Seek each stream kind supplies. TMemoryStream keeps its bytes in a vector with its own
 * position, TFileStream wraps a POSIX file descriptor, and TStringStream is a memory stream
 * preloaded with text. Failures raise the EStreamError family, with the system's reason added for
 * files.
 */
#include "platform/framework/Stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

std::string SystemReason() { return std::strerror(errno); }

// The position a seek asks for, or an error when it lies before the start.
int64_t SeekTarget(int64_t offset, TSeekOrigin origin, int64_t current, int64_t size) {
  // The offset counts from 0, the current position or the size; soCurrent at 10 with offset -4
  // gives 6. A target past the end is allowed.
  int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? current : size;
  int64_t target = base + offset;
  if (target < 0) throw EStreamError("Stream seek error");
  return target;
}

}  // namespace

void TStream::ReadBuffer(void* buffer, int64_t count) {
  // A negative count or any short read is an error, so callers get every byte or an exception.
  if (count < 0 || Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, int64_t count) {
  if (count < 0 || Write(buffer, count) != count) throw EWriteError("Stream write error");
}

// Finds the size by seeking to the end, then restores the caller's position.
int64_t TStream::Size() {
  int64_t position = Position();
  int64_t size = Seek(0, soEnd);
  Seek(position, soBeginning);
  return size;
}

void TStream::SetSize(int64_t) { throw EStreamError("Stream size cannot be changed"); }

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
  // A count of zero means the whole source, copied from its start.
  if (count == 0) {
    source.SetPosition(0);
    count = source.Size();
  }
  constexpr int64_t ChunkSize = 64 * 1024;
  // The buffer holds at most 64 KiB; a 100 KiB copy runs as 64 KiB, then 36 KiB.
  std::vector<uint8_t> chunk(size_t(std::min(count, ChunkSize)));
  for (int64_t left = count; left > 0;) {
    int64_t n = std::min(left, ChunkSize);
    source.ReadBuffer(chunk.data(), n);
    WriteBuffer(chunk.data(), n);
    left -= n;
  }
  return count;
}

// ---- TMemoryStream

int64_t TMemoryStream::Read(void* buffer, int64_t count) {
  // Reads are clipped to the bytes left, so at or past the end it returns 0.
  int64_t available = std::max<int64_t>(0, Size() - FPosition);
  int64_t n = std::clamp<int64_t>(count, 0, available);
  if (n > 0) std::memcpy(buffer, FData.data() + FPosition, size_t(n));
  FPosition += n;
  return n;
}

int64_t TMemoryStream::Write(const void* buffer, int64_t count) {
  if (count <= 0) return 0;
  // Writing past the end grows the buffer; after a seek beyond the size, the resize zero-fills the
  // gap.
  if (FPosition + count > Size()) FData.resize(size_t(FPosition + count));
  std::memcpy(FData.data() + FPosition, buffer, size_t(count));
  FPosition += count;
  return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
  FPosition = SeekTarget(offset, origin, FPosition, Size());
  return FPosition;
}

void TMemoryStream::SetSize(int64_t size) {
  if (size < 0) throw EStreamError("Stream size cannot be negative");
  FData.resize(size_t(size));
  FPosition = std::min(FPosition, size);
}

void TMemoryStream::Clear() {
  FData.clear();
  FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
  source.SetPosition(0);
  int64_t size = source.Size();
  SetSize(size);
  source.ReadBuffer(FData.data(), size);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const std::filesystem::path& fileName) {
  TFileStream file(fileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(file);
}

void TMemoryStream::SaveToStream(TStream& target) { target.WriteBuffer(FData.data(), Size()); }

void TMemoryStream::SaveToFile(const std::filesystem::path& fileName) {
  TFileStream file(fileName, fmCreate);
  SaveToStream(file);
}

// ---- TFileStream

TFileStream::TFileStream(const std::filesystem::path& fileName, uint32_t mode) : FFileName(fileName) {
  // fmCreate creates or truncates the file for reading and writing; other modes open an existing
  // file.
  if (mode == fmCreate) {
    FHandle = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (FHandle < 0)
      throw EFCreateError("Cannot create file \"" + fileName.string() + "\": " + SystemReason());
    return;
  }
  // Only the low two bits of the mode select the access.
  int access = (mode & 3) == fmOpenWrite ? O_WRONLY : (mode & 3) == fmOpenReadWrite ? O_RDWR : O_RDONLY;
  FHandle = ::open(fileName.c_str(), access | O_CLOEXEC);
  if (FHandle < 0) throw EFOpenError("Cannot open file \"" + fileName.string() + "\": " + SystemReason());
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

int64_t TFileStream::Read(void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::read(FHandle, static_cast<uint8_t*>(buffer) + done, size_t(count - done));
    // An interrupted read is retried; end of file or an error ends the loop with the shorter
    // count, which ReadBuffer turns into EReadError.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Write(const void* buffer, int64_t count) {
  int64_t done = 0;
  while (done < count) {
    ssize_t n = ::write(FHandle, static_cast<const uint8_t*>(buffer) + done, size_t(count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
  static constexpr int Whence[] = {SEEK_SET, SEEK_CUR, SEEK_END};
  off_t result = ::lseek(FHandle, off_t(offset), Whence[origin]);
  if (result < 0) throw EStreamError("Stream seek error in \"" + FFileName.string() + "\": " + SystemReason());
  return result;
}

void TFileStream::SetSize(int64_t size) {
  if (::ftruncate(FHandle, off_t(size)) != 0)
    throw EStreamError("Cannot resize file \"" + FFileName.string() + "\": " + SystemReason());
  // Truncating below the position moves it to the new end.
  if (Position() > size) SetPosition(size);
}

// ---- TStringStream

TStringStream::TStringStream(std::string_view data) {
  // Rewinds after writing so reading starts at the first byte.
  Write(data.data(), int64_t(data.size()));
  SetPosition(0);
}

std::string TStringStream::DataString() const {
  return std::string(reinterpret_cast<const char*>(Memory()), Bytes().size());
}
