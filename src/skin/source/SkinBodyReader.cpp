#include "skin/source/SkinBodyReader.h"

#include "skin/SkinStrings.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/SkinObjectStreaming.h"

#include "draw/LuBitmap.h"
#include "platform/framework/Stream.h"

#include <limits>

namespace {

// Every failure message has the form "<what>: <problem>".
[[noreturn]] void Fail(const std::string& what, const std::string& problem) {
  throw ESkinReadError(what + ": " + problem);
}

}  // namespace

void TSkinBodyReader::Require(const std::string& what, int64_t count) {
  const int64_t left = FStream.Remaining();
  // For example, Require("width", 4) with 2 bytes left fails with "width: needs 4 bytes, the data
  // ends after 2".
  if (count > left)
    Fail(what, "needs " + std::to_string(count) + " bytes, the data ends after " + std::to_string(left));
}

int32_t TSkinBodyReader::ReadInt32(const std::string& what) {
  Require(what, 4);
  return int32_t(ReadUInt32(FStream));
}

std::string TSkinBodyReader::ReadString(const std::string& what) {
  std::string text;
  // The library read runs through ReadInContext with `what`, so its failures are tied to the part
  // being read.
  ReadInContext(what, [&] { text = ::ReadString(FStream); });
  return text;
}

int TSkinBodyReader::ReadCount(const std::string& what, int64_t minRecordSize) {
  const int32_t count = ReadInt32(what);
  // Rejecting negatives keeps the following size check meaningful.
  if (count < 0) Fail(what, "negative count " + std::to_string(count));
  // The product stays within int64: at most 2^31 - 1 times a small record size. For example, 1000
  // strings need at least 4000 bytes.
  Require(what, count * minRecordSize);
  return count;
}

std::string TSkinBodyReader::ReadBytes(const std::string& what, int count) {
  Require(what, count);
  return ::ReadBytes(FStream, uint32_t(count));
}

// The record is checked whole first, then read by the bitmap itself.
std::unique_ptr<TLuBitmap> TSkinBodyReader::ReadBitmap() {
  // The start is kept so the whole record can be handed to the bitmap afterwards.
  const int64_t start = FStream.Position();
  ReadString("name");
  const int32_t width = ReadInt32("width");
  const int32_t height = ReadInt32("height");
  if (width < 0 || height < 0) Fail("size", "negative size " + std::to_string(width) + "x" + std::to_string(height));
  // Up to 2^62 pixels: counting their bytes could overflow.
  const int64_t pixels = int64_t(width) * height;
  constexpr int64_t Most = std::numeric_limits<int64_t>::max();
  // For example, a 100x50 picture needs 20000 bytes. A product beyond Most/4 asks for Most bytes,
  // which no stream holds, so it fails.
  Require("pixels", pixels > Most / 4 ? Most : pixels * 4);
  // Back to the name, so LoadFromStream reads the record from its beginning.
  FStream.SetPosition(start);
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->LoadFromStream(FStream);
  return bitmap;
}

std::unique_ptr<TLuSkinObject> TSkinBodyReader::ReadObject(TSkinObjectForm form) {
  // The object has no owner, so the unique_ptr owns it. A null from an unregistered class passes
  // through as an empty pointer.
  return std::unique_ptr<TLuSkinObject>(form == TSkinObjectForm::Text ? LoadSkinObject(FStream, nullptr)
                                                                      : LoadSkinObjectBinary(FStream, nullptr));
}
