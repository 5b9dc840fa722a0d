/*
 * Encodes values as the tags and little-endian payloads that TValueReader decodes. Integers and
 * strings take the smallest form that holds them. A length above INT32_MAX is refused with
 * EWriteError before any of its bytes are written.
 */
#include "platform/framework/streams/ValueWriter.h"

#include "platform/framework/TypeInfo.h"
#include "platform/text/Encoding.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace {

// UTF-8 has no form for an unpaired surrogate; such text stays UTF-16.
bool HasUnpairedSurrogate(std::u16string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    char16_t unit = text[i];
    bool high = unit >= 0xD800 && unit <= 0xDBFF;
    bool low = unit >= 0xDC00 && unit <= 0xDFFF;
    // A high surrogate followed by a low one is a pair, and both are passed over.
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF)
      ++i;
    else if (high || low)
      return true;
  }
  return false;
}

}  // namespace

template <typename T>
void TValueWriter::WriteLittleEndian(T value) {
  auto bits = std::make_unsigned_t<T>(value);
  uint8_t bytes[sizeof(T)];
  for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = uint8_t(bits >> (8 * i));
  FStream.WriteBuffer(bytes, sizeof(T));
}

void TValueWriter::WriteLength(size_t count) {
  if (count > size_t(std::numeric_limits<int32_t>::max())) throw EWriteError("Value too large for a property stream");
  WriteLittleEndian(int32_t(count));
}

void TValueWriter::WriteSignature() { FStream.WriteBuffer(FilerSignature, 4); }

void TValueWriter::WriteObjectHeader(uint8_t flags, std::optional<int32_t> childPosition, std::string_view className,
                                     std::string_view objectName) {
  // A child position always sets ffChildPos, so the reader knows an integer follows.
  if (childPosition) flags |= ffChildPos;
  // The reader could take a length byte at or above PrefixMark for a prefix. So a prefix is
  // written even with no flags.
  if (flags != 0 || std::min<size_t>(className.size(), 255) >= PrefixMark) {
    uint8_t prefix = PrefixMark | flags;
    FStream.WriteBuffer(&prefix, 1);
    if (childPosition) WriteInteger(*childPosition);
  }
  WriteStr(className);
  WriteStr(objectName);
}

void TValueWriter::WriteValue(TValueType tag) { FStream.WriteBuffer(&tag, 1); }

void TValueWriter::WriteStr(std::string_view text) {
  // Text longer than 255 bytes is cut to its first 255.
  uint8_t length = uint8_t(std::min<size_t>(text.size(), 255));
  FStream.WriteBuffer(&length, 1);
  FStream.WriteBuffer(text.data(), length);
}

void TValueWriter::WriteInteger(int64_t value) {
  // The narrowest tag that holds the value is used: 100 takes vaInt8, 200 vaInt16 and 70000
  // vaInt32.
  if (value >= INT8_MIN && value <= INT8_MAX) {
    WriteValue(vaInt8);
    WriteLittleEndian(int8_t(value));
  } else if (value >= INT16_MIN && value <= INT16_MAX) {
    WriteValue(vaInt16);
    WriteLittleEndian(int16_t(value));
  } else if (value >= INT32_MIN && value <= INT32_MAX) {
    WriteValue(vaInt32);
    WriteLittleEndian(int32_t(value));
  } else {
    WriteValue(vaInt64);
    WriteLittleEndian(value);
  }
}

void TValueWriter::WriteIdent(std::string_view ident) {
  // Case is ignored, so true is written as vaTrue and reads back as True.
  if (SameText(ident, "False"))
    WriteValue(vaFalse);
  else if (SameText(ident, "True"))
    WriteValue(vaTrue);
  else if (SameText(ident, "Null"))
    WriteValue(vaNull);
  else if (SameText(ident, "nil"))
    WriteValue(vaNil);
  else {
    WriteValue(vaIdent);
    WriteStr(ident);
  }
}

void TValueWriter::WriteFloat(double value) { WriteExtended(DoubleToExtended(value)); }

void TValueWriter::WriteExtended(const TExtended80& value) {
  WriteValue(vaExtended);
  FStream.WriteBuffer(value.data(), int64_t(value.size()));
}

void TValueWriter::WriteSingle(float value) {
  WriteValue(vaSingle);
  WriteLittleEndian(std::bit_cast<uint32_t>(value));
}

void TValueWriter::WriteDate(double value) {
  WriteValue(vaDate);
  WriteLittleEndian(std::bit_cast<uint64_t>(value));
}

void TValueWriter::WriteCurrency(int64_t scaledValue) {
  WriteValue(vaCurrency);
  WriteLittleEndian(scaledValue);
}

void TValueWriter::WriteString(std::string_view gbk) { WriteWideString(GbkToUtf16(gbk)); }

void TValueWriter::WriteWideString(std::u16string_view text) {
  std::string utf8 = Utf16ToUtf8(text);
  // When UTF-8 needs two or more bytes per unit, UTF-16 is no larger and is used: two CJK
  // characters take 6 UTF-8 bytes against 4. Empty text also meets the test (0 >= 0) and is
  // written as vaWString of length 0.
  if (utf8.size() >= 2 * text.size() || HasUnpairedSurrogate(text)) {
    WriteValue(vaWString);
    WriteLength(text.size());
    for (char16_t unit : text) WriteLittleEndian(uint16_t(unit));
    return;
  }
  bool ascii = std::all_of(utf8.begin(), utf8.end(), [](char c) { return uint8_t(c) < 0x80; });
  // Pure ASCII of up to 255 bytes fits a short vaString; longer ASCII becomes vaLString, and any
  // other text vaUTF8String.
  if (ascii && utf8.size() <= 255) {
    WriteValue(vaString);
    WriteStr(utf8);
    return;
  }
  WriteValue(ascii ? vaLString : vaUTF8String);
  WriteLength(utf8.size());
  FStream.WriteBuffer(utf8.data(), int64_t(utf8.size()));
}

void TValueWriter::WriteChar(char value) {
  WriteValue(vaString);
  WriteStr(std::string_view(&value, 1));
}

void TValueWriter::WriteSet(const std::vector<std::string_view>& members) {
  WriteValue(vaSet);
  for (std::string_view member : members) WriteStr(member);
  // The empty string ends the member list.
  WriteStr("");
}

void TValueWriter::WriteBinary(const std::vector<uint8_t>& bytes) {
  WriteValue(vaBinary);
  WriteLength(bytes.size());
  FStream.WriteBuffer(bytes.data(), int64_t(bytes.size()));
}

void TValueWriter::WriteBinary(const std::function<void(TStream&)>& writeData) {
  // The callback writes into memory first, so the length is known before the bytes are emitted.
  TMemoryStream data;
  writeData(data);
  WriteBinary(data.Bytes());
}
