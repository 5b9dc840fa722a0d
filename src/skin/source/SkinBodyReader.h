// TSkinBodyReader: the parts of a skin body, read from a stream whose size is
// known. Counts and picture sizes are checked against the bytes left before
// anything is allocated, so a cut or corrupted body fails with
// ESkinReadError ("<what>: <problem>") instead of reading past its data.
#pragma once

#include "skin/source/SkinReadError.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TLuBitmap;
class TLuSkinObject;
class TStream;

enum class TSkinObjectForm { Text, Binary };

class TSkinBodyReader {
public:
  explicit TSkinBodyReader(TStream& stream) : FStream(stream) {}

  std::string ReadString(const std::string& what);
  // A record count (or length); every record takes at least `minRecordSize` bytes.
  int ReadCount(const std::string& what, int64_t minRecordSize);
  // Exactly `count` bytes.
  std::string ReadBytes(const std::string& what, int count);
  // A TLuBitmap stream record.
  std::unique_ptr<TLuBitmap> ReadBitmap();
  // One object record; null for a class that is not registered (its record
  // is passed over whole).
  std::unique_ptr<TLuSkinObject> ReadObject(TSkinObjectForm form);

  // Smallest records: a string's length word; a bitmap's name, width and
  // height; an object's class name and property length.
  static constexpr int64_t MinStringSize = 4;
  static constexpr int64_t MinBitmapSize = 12;
  static constexpr int64_t MinObjectSize = 8;

private:
  int32_t ReadInt32(const std::string& what);
  void Require(const std::string& what, int64_t count);

  TStream& FStream;
};
