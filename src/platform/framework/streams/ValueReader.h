// TValueReader: reads the values of a binary property stream from a TStream,
// one tag at a time, straight from the stream (no read-ahead: the stream is
// left just after what was read).
//
// Errors are EReadError: "Invalid stream format" (signature), "Invalid
// property value" (a value of a tag the caller cannot take), "Stream read
// error" (the data ends early, or a length is negative or larger than what is
// left, which is refused before anything is allocated), "Nesting too deep".
#pragma once

#include "platform/framework/Stream.h"
#include "platform/framework/streams/Float80.h"
#include "platform/framework/streams/PropertyStreamFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class TValueReader {
public:
  explicit TValueReader(TStream& stream) : FStream(stream) {}
  TValueReader(const TValueReader&) = delete;
  TValueReader& operator=(const TValueReader&) = delete;

  TStream& Stream() { return FStream; }

  void ReadSignature();
  // The prefix flags (0 without a prefix) and the child position when flagged.
  uint8_t ReadPrefix(std::optional<int32_t>& childPosition);

  // The next tag byte, unchecked (it may be above LastValueType).
  uint8_t NextValue();
  uint8_t ReadValue();
  void CheckValue(TValueType expected);
  bool EndOfList() { return NextValue() == vaNull; }
  void ReadListBegin() { CheckValue(vaList); }
  void ReadListEnd() { CheckValue(vaNull); }

  // A short string (object and class names, property paths, set members).
  std::string ReadStr();

  // Typed values; a value of another tag fails with "Invalid property value".
  int32_t ReadInteger();                  // tags 2..4
  int64_t ReadInt64();                    // tags 2..4, 19
  bool ReadBoolean();                     // tags 8, 9
  std::string ReadIdent();                // tags 0, 7, 8, 9, 13
  double ReadFloat();                     // tags 5, 15, 16, 17 and integers
  std::string ReadString();               // tags 6, 12; 18 and 20 converted to GBK
  std::u16string ReadWideString();        // tags 6, 12 widened from GBK; 18, 20
  char ReadChar();                        // a string of at most one byte
  std::vector<std::string> ReadSetNames(); // tag 11
  std::vector<uint8_t> ReadBinary();      // tag 10
  void SkipValue();

  // Payloads after a tag already read.
  int64_t ReadIntegerPayload(uint8_t tag);
  TExtended80 ReadExtendedPayload();
  float ReadSinglePayload();
  double ReadDoublePayload();
  int64_t ReadCurrencyPayload();
  std::string ReadShortBytes();           // length byte, bytes
  std::string ReadLongBytes();            // 32-bit length, bytes
  std::u16string ReadWideUnits();         // 32-bit count, UTF-16 units

  // Fails with "Nesting too deep" when the guard is one level too many.
  static void CheckNesting(const TNestingGuard& guard);

protected:
  [[noreturn]] static void InvalidValue();

private:
  void ReadBytes(void* buffer, int64_t count) { FStream.ReadBuffer(buffer, count); }
  // A 32-bit length, checked against the data left.
  int64_t ReadLength(int unitSize);
  template <typename T>
  T ReadLittleEndian();

  TStream& FStream;
};
