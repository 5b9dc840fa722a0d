/*
 * Decodes the tags and payloads of the binary property stream straight from the stream. Each typed
 * reader reads one tag byte and checks it against the tags it accepts. It then hands off to a
 * payload reader, which assembles the little-endian bytes regardless of host order.
 * Length-prefixed data goes through ReadLength, which checks the length against the data left
 * before anything is allocated. Lists and collections end with a vaNull tag, which EndOfList peeks
 * for without consuming.
 */
#include "platform/framework/streams/ValueReader.h"

#include "platform/text/Encoding.h"

#include <bit>
#include <cstring>

namespace {

bool IsIntegerTag(uint8_t tag) { return tag == vaInt8 || tag == vaInt16 || tag == vaInt32; }

}  // namespace

void TValueReader::InvalidValue() { throw EReadError("Invalid property value"); }

void TValueReader::CheckNesting(const TNestingGuard& guard) {
  if (guard.TooDeep()) throw EReadError("Nesting too deep");
}

template <typename T>
T TValueReader::ReadLittleEndian() {
  uint8_t bytes[sizeof(T)];
  ReadBytes(bytes, sizeof(T));
  // The bytes are combined in the unsigned type so that shifts never touch a sign bit; the final
  // cast restores the sign. Example: the bytes 0xFE, 0xFF read as int16_t give -2.
  std::make_unsigned_t<T> value = 0;
  for (size_t i = 0; i < sizeof(T); ++i) value |= std::make_unsigned_t<T>(bytes[i]) << (8 * i);
  return T(value);
}

int64_t TValueReader::ReadLength(int unitSize) {
  int64_t count = ReadLittleEndian<int32_t>();
  // The product is 64-bit, so it cannot overflow. Example: a count of 10 wide units needs 20 bytes
  // left.
  if (count < 0 || count * unitSize > FStream.Remaining()) throw EReadError("Stream read error");
  return count;
}

void TValueReader::ReadSignature() {
  char signature[4] = {};
  if (FStream.Read(signature, 4) != 4 || std::memcmp(signature, FilerSignature, 4) != 0)
    throw EReadError("Invalid stream format");
}

uint8_t TValueReader::ReadPrefix(std::optional<int32_t>& childPosition) {
  childPosition.reset();
  // A prefix is a byte whose high four bits equal PrefixMark, and its low four bits are the flags.
  // Any other byte is left unread and 0 is returned.
  if ((NextValue() & 0xF0) != PrefixMark) return 0;
  uint8_t flags = ReadValue() & 0x0F;
  if (flags & ffChildPos) childPosition = ReadInteger();
  return flags;
}

uint8_t TValueReader::NextValue() {
  uint8_t tag = ReadValue();
  // The tag is peeked by reading one byte and seeking back.
  FStream.Seek(-1, soCurrent);
  return tag;
}

uint8_t TValueReader::ReadValue() {
  uint8_t tag = 0;
  ReadBytes(&tag, 1);
  return tag;
}

void TValueReader::CheckValue(TValueType expected) {
  if (ReadValue() != expected) InvalidValue();
}

std::string TValueReader::ReadStr() { return ReadShortBytes(); }

int64_t TValueReader::ReadIntegerPayload(uint8_t tag) {
  switch (tag) {
    // The narrower payloads are sign-extended through their signed types.
    case vaInt8: return ReadLittleEndian<int8_t>();
    case vaInt16: return ReadLittleEndian<int16_t>();
    case vaInt32: return ReadLittleEndian<int32_t>();
    case vaInt64: return ReadLittleEndian<int64_t>();
    default: InvalidValue();
  }
}

TExtended80 TValueReader::ReadExtendedPayload() {
  TExtended80 value;
  ReadBytes(value.data(), int64_t(value.size()));
  return value;
}

float TValueReader::ReadSinglePayload() { return std::bit_cast<float>(ReadLittleEndian<uint32_t>()); }

double TValueReader::ReadDoublePayload() { return std::bit_cast<double>(ReadLittleEndian<uint64_t>()); }

int64_t TValueReader::ReadCurrencyPayload() { return ReadLittleEndian<int64_t>(); }

std::string TValueReader::ReadShortBytes() {
  uint8_t length = ReadValue();
  std::string text(length, '\0');
  ReadBytes(text.data(), length);
  return text;
}

std::string TValueReader::ReadLongBytes() {
  std::string text(size_t(ReadLength(1)), '\0');
  ReadBytes(text.data(), int64_t(text.size()));
  return text;
}

std::u16string TValueReader::ReadWideUnits() {
  std::u16string text(size_t(ReadLength(2)), u'\0');
  for (char16_t& unit : text) unit = char16_t(ReadLittleEndian<uint16_t>());
  return text;
}

int32_t TValueReader::ReadInteger() {
  uint8_t tag = ReadValue();
  if (!IsIntegerTag(tag)) InvalidValue();
  return int32_t(ReadIntegerPayload(tag));
}

int64_t TValueReader::ReadInt64() {
  uint8_t tag = ReadValue();
  if (!IsIntegerTag(tag) && tag != vaInt64) InvalidValue();
  return ReadIntegerPayload(tag);
}

bool TValueReader::ReadBoolean() {
  uint8_t tag = ReadValue();
  if (tag != vaFalse && tag != vaTrue) InvalidValue();
  return tag == vaTrue;
}

std::string TValueReader::ReadIdent() {
  switch (ReadValue()) {
    case vaIdent: return ReadShortBytes();
    // Boolean and null tags read as identifiers, in the spellings that WriteIdent maps back to the
    // same tags.
    case vaFalse: return "False";
    case vaTrue: return "True";
    case vaNil: return "nil";
    case vaNull: return "Null";
    default: InvalidValue();
  }
}

double TValueReader::ReadFloat() {
  uint8_t tag = ReadValue();
  switch (tag) {
    case vaExtended: return ExtendedToDouble(ReadExtendedPayload());
    case vaSingle: return ReadSinglePayload();
    case vaDate: return ReadDoublePayload();
    // Currency is an integer scaled by 10000: 12345 reads as 1.2345.
    case vaCurrency: return double(ReadCurrencyPayload()) / 10000;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    // Integers are accepted as floats and converted to double.
    case vaInt64: return double(ReadIntegerPayload(tag));
    default: InvalidValue();
  }
}

std::string TValueReader::ReadString() {
  switch (ReadValue()) {
    case vaString: return ReadShortBytes();
    case vaLString: return ReadLongBytes();
    // Wide and UTF-8 text is converted to GBK for callers that want 8-bit strings.
    case vaWString: return Utf16ToGbk(ReadWideUnits());
    case vaUTF8String: return Utf8ToGbk(ReadLongBytes());
    default: InvalidValue();
  }
}

std::u16string TValueReader::ReadWideString() {
  switch (ReadValue()) {
    case vaString: return GbkToUtf16(ReadShortBytes());
    case vaLString: return GbkToUtf16(ReadLongBytes());
    case vaWString: return ReadWideUnits();
    case vaUTF8String: return Utf8ToUtf16(ReadLongBytes());
    default: InvalidValue();
  }
}

char TValueReader::ReadChar() {
  std::string text = ReadString();
  if (text.size() > 1) InvalidValue();
  // An empty string reads as '\0'.
  return text.empty() ? '\0' : text.front();
}

std::vector<std::string> TValueReader::ReadSetNames() {
  CheckValue(vaSet);
  std::vector<std::string> names;
  // Members are read up to an empty name, which is the terminator WriteSet writes.
  for (std::string name = ReadStr(); !name.empty(); name = ReadStr()) names.push_back(std::move(name));
  return names;
}

std::vector<uint8_t> TValueReader::ReadBinary() {
  CheckValue(vaBinary);
  std::vector<uint8_t> bytes(size_t(ReadLength(1)));
  ReadBytes(bytes.data(), int64_t(bytes.size()));
  return bytes;
}

void TValueReader::SkipValue() {
  uint8_t tag = ReadValue();
  switch (tag) {
    case vaNull:
    case vaFalse:
    case vaTrue:
    case vaNil: return;
    case vaInt8:
    case vaInt16:
    case vaInt32:
    case vaInt64: ReadIntegerPayload(tag); return;
    case vaExtended: ReadExtendedPayload(); return;
    case vaSingle: ReadSinglePayload(); return;
    case vaCurrency:
    // Both payloads are 8 bytes, so the currency reader skips a date as well.
    case vaDate: ReadCurrencyPayload(); return;
    case vaString:
    case vaIdent: ReadShortBytes(); return;
    case vaBinary:
    case vaLString:
    // Data that carries a length is skipped by seeking once the length has been checked.
    case vaUTF8String: FStream.Seek(ReadLength(1), soCurrent); return;
    case vaWString: FStream.Seek(2 * ReadLength(2), soCurrent); return;
    case vaSet:
      while (!ReadStr().empty()) {}
      return;
    case vaList: {
      TNestingGuard guard;
      CheckNesting(guard);
      while (!EndOfList()) SkipValue();
      ReadListEnd();
      return;
    }
    case vaCollection: {
      TNestingGuard guard;
      CheckNesting(guard);
      while (!EndOfList()) {
        // An item may start with an order integer before its list of name/value pairs.
        if (IsIntegerTag(NextValue())) ReadInteger();
        ReadListBegin();
        while (!EndOfList()) {
          ReadStr();
          SkipValue();
        }
        ReadListEnd();
      }
      ReadListEnd();
      return;
    }
    default: InvalidValue();
  }
}
