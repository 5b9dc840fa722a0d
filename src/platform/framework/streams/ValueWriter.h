// TValueWriter: writes the values of a binary property stream to a TStream.
//
// Integers take the smallest of tags 2, 3, 4 that holds them, tag 19 beyond
// 32 bits. Identifiers False, True, nil and Null (any letter case) become
// tags 8, 9, 13 and 0. Text is stored by one rule (WriteWideString): with U
// its UTF-8 form and n its UTF-16 length, when U is shorter than 2n the text
// is written as tag 6 (up to 255 bytes) or 12 if it is pure ASCII, else as
// tag 20 with U; otherwise (and for text with an unpaired surrogate, which
// UTF-8 cannot hold) as tag 18. 8-bit (GBK) text is widened first.
// Short strings keep at most their first 255 bytes.
#pragma once

#include "platform/framework/Stream.h"
#include "platform/framework/streams/Float80.h"
#include "platform/framework/streams/PropertyStreamFormat.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class TValueWriter {
public:
  explicit TValueWriter(TStream& stream) : FStream(stream) {}
  TValueWriter(const TValueWriter&) = delete;
  TValueWriter& operator=(const TValueWriter&) = delete;

  TStream& Stream() { return FStream; }

  void WriteSignature();
  // The prefix (when a flag is set or a child position is given), the class
  // name and the object name. A class name of 240 bytes or more would read
  // as a prefix byte, so it always gets one (0xF0 when no flag is set).
  void WriteObjectHeader(uint8_t flags, std::optional<int32_t> childPosition, std::string_view className,
                         std::string_view objectName);
  void WriteValue(TValueType tag);
  void WriteListBegin() { WriteValue(vaList); }
  void WriteListEnd() { WriteValue(vaNull); }
  void WriteStr(std::string_view text);

  void WriteInteger(int64_t value);
  void WriteBoolean(bool value) { WriteValue(value ? vaTrue : vaFalse); }
  void WriteIdent(std::string_view ident);
  void WriteFloat(double value);
  void WriteExtended(const TExtended80& value);
  void WriteSingle(float value);
  void WriteDate(double value);
  // The stored currency integer (the value x 10000).
  void WriteCurrency(int64_t scaledValue);
  void WriteString(std::string_view gbk);
  void WriteWideString(std::u16string_view text);
  // A single 8-bit character as a one-byte tag 6 string, without conversion.
  void WriteChar(char value);
  void WriteSet(const std::vector<std::string_view>& members);
  void WriteBinary(const std::vector<uint8_t>& bytes);
  // Runs `writeData` on a memory stream and stores what it wrote as tag 10.
  void WriteBinary(const std::function<void(TStream&)>& writeData);

private:
  template <typename T>
  void WriteLittleEndian(T value);
  void WriteLength(size_t count);

  TStream& FStream;
};
