// Byte streams: TStream (abstract, with a position and a size), TMemoryStream
// (growable memory), TFileStream (a file on disk) and TStringStream (a memory
// stream seen as text).
//
// Read/Write move at most `count` bytes and answer how many moved; the
// *Buffer variants require all of them and throw EReadError "Stream read error"
// or EWriteError "Stream write error" otherwise. Positions and sizes are byte
// offsets (int64_t); seeking past the end is allowed and a later write fills
// the gap with zeros in memory streams. File errors name the file.
#pragma once

#include "platform/framework/Exceptions.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum TSeekOrigin : int { soBeginning = 0, soCurrent = 1, soEnd = 2 };

class TStream {
public:
  virtual ~TStream() = default;
  TStream() = default;
  TStream(const TStream&) = delete;
  TStream& operator=(const TStream&) = delete;

  virtual int64_t Read(void* buffer, int64_t count) = 0;
  virtual int64_t Write(const void* buffer, int64_t count) = 0;
  virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

  void ReadBuffer(void* buffer, int64_t count);
  void WriteBuffer(const void* buffer, int64_t count);

  int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(int64_t position) { Seek(position, soBeginning); }
  virtual int64_t Size();
  virtual void SetSize(int64_t size);
  int64_t Remaining() { return Size() - Position(); }

  // Copies `count` bytes from the source's current position; count 0 copies
  // the whole source from its beginning. Answers the number of bytes copied.
  int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
public:
  TMemoryStream() = default;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  int64_t Size() override { return int64_t(FData.size()); }
  void SetSize(int64_t size) override;

  uint8_t* Memory() { return FData.data(); }
  const uint8_t* Memory() const { return FData.data(); }
  const std::vector<uint8_t>& Bytes() const { return FData; }
  void Clear();

  void LoadFromStream(TStream& source);
  void LoadFromFile(const std::filesystem::path& fileName);
  void SaveToStream(TStream& target);
  void SaveToFile(const std::filesystem::path& fileName);

private:
  std::vector<uint8_t> FData;
  int64_t FPosition = 0;
};

// Open modes (the low nibble) and sharing flags (accepted and ignored: the
// platform has no mandatory file locks).
enum : uint32_t {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareCompat = 0x0000,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFF00,
};

class TFileStream : public TStream {
public:
  // fmCreate creates or truncates the file (EFCreateError on failure);
  // otherwise the file must exist (EFOpenError). Both messages name the file.
  TFileStream(const std::filesystem::path& fileName, uint32_t mode);
  ~TFileStream() override;

  int64_t Read(void* buffer, int64_t count) override;
  int64_t Write(const void* buffer, int64_t count) override;
  int64_t Seek(int64_t offset, TSeekOrigin origin) override;
  void SetSize(int64_t size) override;

  const std::filesystem::path& FileName() const { return FFileName; }

private:
  std::filesystem::path FFileName;
  int FHandle = -1;
};

// A memory stream built from and read back as text.
class TStringStream : public TMemoryStream {
public:
  explicit TStringStream(std::string_view data = {});
  std::string DataString() const;
};
