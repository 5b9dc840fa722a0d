/*
 * Tokenizes the text form of property streams from one in-memory copy. The constructor reads
 * everything left in the stream, cut at the first zero byte, and scans the first token. Scanning
 * moves FSourcePtr through a window that ReadWindow extends one line-aligned block at a time.
 * CharAt gives '\0' past the window, which ends every scan loop. The Token accessors read the
 * current token from FTokenPtr..FSourcePtr or from the string buffers, so they hold only until the
 * next NextToken.
 */
#include "platform/framework/streams/TextParser.h"

#include "platform/framework/TypeInfo.h"
#include "platform/text/Encoding.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr size_t WindowSize = 4096;
constexpr int32_t MaxCharCode = 0xFFFF;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsFloatContinuation(char c) { return IsDigit(c) || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }
bool IsFloatSuffix(char c) { return c == 's' || c == 'S' || c == 'c' || c == 'C' || c == 'd' || c == 'D'; }
int HexValue(char c) { return IsDigit(c) ? c - '0' : (c | 0x20) - 'a' + 10; }
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? char(c | 0x20) : c; }

// A negative Remaining() is clamped to zero, and the buffer is shrunk to what Read actually
// delivered.
std::string ReadRest(TStream& stream) {
  std::string data(size_t(std::max<int64_t>(0, stream.Remaining())), '\0');
  data.resize(size_t(stream.Read(data.data(), int64_t(data.size()))));
  // A zero byte ends the text.
  data.resize(std::min(data.size(), data.find('\0')));
  return data;
}

}  // namespace

// FOrigin is the stream offset of FData[0], so the destructor can turn a data offset back into a
// stream position.
TParser::TParser(TStream& stream) : FStream(stream), FOrigin(stream.Position()), FData(ReadRest(stream)) {
  NextToken();
}

TParser::~TParser() {
  try {
    FStream.SetPosition(FOrigin + int64_t(FTokenPtr));
  } catch (...) {
    // The stream cannot move back; what was converted stands.
  }
}

void TParser::Error(std::string_view message) const {
  throw EParserError(std::string(message) + " on line " + std::to_string(FSourceLine));
}

// Moves the window on: it starts where the last one ended and, when it fills
// the whole buffer, ends after its last line feed.
bool TParser::ReadWindow() {
  if (FSourceEnd >= FData.size()) return false;
  size_t end = std::min(FData.size(), FSourceEnd + WindowSize);
  if (end - FSourceEnd == WindowSize) {
    // Example: with 10000 bytes and FSourceEnd 0, end is 4096; a line feed at 4000 pulls it back
    // to 4001, so the next window starts at a line. A shorter final window reaches the end of the
    // data without needing a line feed.
    size_t lastLineFeed = FData.rfind('\n', end - 1);
    if (lastLineFeed == std::string::npos || lastLineFeed < FSourceEnd) Error("Line too long");
    end = lastLineFeed + 1;
  }
  FSourceEnd = end;
  return true;
}

void TParser::SkipBlanks() {
  while (true) {
    if (FSourcePtr >= FSourceEnd) {
      if (!ReadWindow()) return;
      continue;
    }
    char c = FData[FSourcePtr];
    // The unsigned cast keeps bytes 128..255 from counting as blanks.
    if (uint8_t(c) > 32) return;
    if (c == '\n') ++FSourceLine;
    ++FSourcePtr;
  }
}

char TParser::NextToken() {
  SkipBlanks();
  FTokenPtr = FSourcePtr;
  FFloatType = '\0';
  // At the end of the data CharAt gives toEOF, which takes the last branch without advancing, so
  // later calls keep returning toEOF.
  char c = CharAt(FSourcePtr);
  if (IsLetter(c))
    FToken = ScanIdentifier();
  else if (c == '#' || c == '\'')
    FToken = ScanString();
  else if (c == '$')
    FToken = ScanHexNumber();
  else if (c == '-' || IsDigit(c))
    FToken = ScanNumber();
  else {
    FToken = c;
    if (c != toEOF) ++FSourcePtr;
  }
  return FToken;
}

char TParser::ScanIdentifier() {
  do ++FSourcePtr;
  while (IsLetter(CharAt(FSourcePtr)) || IsDigit(CharAt(FSourcePtr)));
  return toSymbol;
}

char TParser::ScanString() {
  FStringBytes.clear();
  FWideUnits.clear();
  bool wide = false;
  // The byte is the code's low 8 bits and the unit is the whole code, so FWideUnits is exact when
  // any code exceeds 127.
  auto append = [this](int32_t code) {
    FStringBytes.push_back(char(code));
    FWideUnits.push_back(char16_t(code));
  };
  while (true) {
    char c = CharAt(FSourcePtr);
    if (c == '#') {
      ++FSourcePtr;
      if (!IsDigit(CharAt(FSourcePtr))) Error("Invalid string constant");
      int32_t code = 0;
      for (; IsDigit(CharAt(FSourcePtr)); ++FSourcePtr) {
        code = code * 10 + (CharAt(FSourcePtr) - '0');
        if (code > MaxCharCode) Error("Invalid string constant");
      }
      wide = wide || code > 127;
      append(code);
    } else if (c == '\'') {
      ++FSourcePtr;
      while (true) {
        c = CharAt(FSourcePtr);
        if (c == '\0' || c == '\n' || c == '\r') Error("Invalid string constant");
        ++FSourcePtr;
        if (c == '\'') {
          // A doubled quote stands for one quote and the piece goes on. Example: 'It''s'#13 gives
          // the bytes It's followed by byte 13.
          if (CharAt(FSourcePtr) != '\'') break;
          ++FSourcePtr;
        }
        append(uint8_t(c));
      }
    } else {
      // Any other character ends the string, so pieces with no blanks between them form one token.
      return wide ? toWString : toString;
    }
  }
}

char TParser::ScanNumber() {
  char token = toInteger;
  ++FSourcePtr;
  while (IsDigit(CharAt(FSourcePtr))) ++FSourcePtr;
  // Signs, dots and exponent letters are taken in any order; whoever converts the text checks its
  // form. Example: 1e-5 becomes toFloat.
  while (IsFloatContinuation(CharAt(FSourcePtr))) {
    ++FSourcePtr;
    token = toFloat;
  }
  // A suffix makes even an integer a float: 12d is toFloat with FFloatType 'd'.
  if (IsFloatSuffix(CharAt(FSourcePtr))) {
    FFloatType = LowerAscii(CharAt(FSourcePtr));
    ++FSourcePtr;
    token = toFloat;
  }
  return token;
}

char TParser::ScanHexNumber() {
  // A '$' with no digits after it is still toInteger; TokenInt rejects the empty text.
  do ++FSourcePtr;
  while (IsHexDigit(CharAt(FSourcePtr)));
  return toInteger;
}

std::string TParser::TokenString() const {
  if (FToken == toString || FToken == toWString) return FStringBytes;
  return FData.substr(FTokenPtr, FSourcePtr - FTokenPtr);
}

std::u16string TParser::TokenWideString() const {
  return FToken == toWString ? FWideUnits : GbkToUtf16(FStringBytes);
}

int64_t TParser::TokenInt() const {
  std::string_view text(FData.data() + FTokenPtr, FSourcePtr - FTokenPtr);
  if (!text.empty() && text.front() == '$') {
    text.remove_prefix(1);
    // Hex is parsed as unsigned 64-bit and reinterpreted, so $FFFFFFFFFFFFFFFF gives -1.
    uint64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size())
      Error("Invalid property value");
    return int64_t(value);
  }
  int64_t value = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) Error("Invalid property value");
  return value;
}

std::string_view TParser::TokenFloatText() const {
  std::string_view text(FData.data() + FTokenPtr, FSourcePtr - FTokenPtr);
  if (FFloatType != '\0') text.remove_suffix(1);
  return text;
}

bool TParser::TokenSymbolIs(std::string_view symbol) const {
  return FToken == toSymbol && SameText(TokenString(), symbol);
}

void TParser::CheckToken(char token) const {
  if (FToken == token) return;
  // Error never returns, so the cases cannot fall into each other.
  switch (token) {
    case toSymbol: Error("Identifier expected");
    case toString:
    case toWString: Error("String expected");
    case toInteger:
    case toFloat: Error("Number expected");
    default: Error("''" + std::string(1, token) + "'' expected");
  }
}

void TParser::CheckTokenSymbol(std::string_view symbol) const {
  if (!TokenSymbolIs(symbol)) Error(std::string(symbol) + " expected");
}

std::vector<uint8_t> TParser::HexToBinary() {
  std::vector<uint8_t> bytes;
  SkipBlanks();
  // Hex digits are read in pairs, and blanks may separate groups. A group with no whole pair
  // fails: an odd digit count such as ABC, or text that ends before '}'.
  while (CharAt(FSourcePtr) != '}') {
    size_t start = bytes.size();
    while (IsHexDigit(CharAt(FSourcePtr)) && IsHexDigit(CharAt(FSourcePtr + 1))) {
      bytes.push_back(uint8_t(HexValue(CharAt(FSourcePtr)) * 16 + HexValue(CharAt(FSourcePtr + 1))));
      FSourcePtr += 2;
    }
    if (bytes.size() == start) Error("Invalid binary value");
    SkipBlanks();
  }
  // Makes '}' the current token.
  NextToken();
  return bytes;
}
