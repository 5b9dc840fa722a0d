// Whole-file reading and writing for the image formats, which all work on byte
// buffers. Failures throw EImageError naming the path and the reason.
#pragma once

#include "platform/image/ImageError.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

std::vector<uint8_t> ReadFileBytes(const std::filesystem::path& path);
// Replaces the file's content; an existing file is truncated first.
void WriteFileBytes(const std::filesystem::path& path, std::span<const uint8_t> bytes);

// Reads the file at `path` and decodes it with `decode(bytes)`; format errors get
// the path in front of their message.
template <class TDecode>
auto DecodeFile(const std::filesystem::path& path, TDecode&& decode) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  return WithErrorContext(path.string(), [&] { return decode(std::span<const uint8_t>(bytes)); });
}
