/*
 * Reads a whole regular file into memory and writes a byte span to a file. Failures throw
 * EImageError with the path prefixed and, when errno was set, the system's reason.
 */
#include "platform/image/FileBytes.h"

#include "platform/image/ImageError.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

[[noreturn]] void ThrowFileError(const std::filesystem::path& path, const std::string& what) {
  throw EImageError(path.string() + ": " + what);
}

std::string SystemReason() {
  return errno != 0 ? std::string(" (") + std::strerror(errno) + ")" : std::string();
}

}  // namespace

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) ThrowFileError(path, "no such file");
  // Only regular files: a device or pipe could feed us bytes forever.
  if (!std::filesystem::is_regular_file(path, ec)) ThrowFileError(path, "not a regular file");
  // errno is cleared first so that a value left over from earlier calls is not appended as the
  // reason.
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) ThrowFileError(path, "cannot open file" + SystemReason());
  in.seekg(0, std::ios::end);
  // tellg returns -1 on failure, which the next check turns into an error before anything is
  // allocated.
  const std::streamoff size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size < 0) ThrowFileError(path, "cannot read file" + SystemReason());
  std::vector<uint8_t> bytes(static_cast<size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) ThrowFileError(path, "cannot read file" + SystemReason());
  return bytes;
}

void WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  errno = 0;
  // trunc replaces any earlier content of the file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) ThrowFileError(path, "cannot create file" + SystemReason());
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  // Flushing before the state check makes buffered write failures show up here instead of being
  // lost when the stream closes.
  out.flush();
  if (!out) ThrowFileError(path, "cannot write file" + SystemReason());
}
