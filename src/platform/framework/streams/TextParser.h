// TParser: the lexer of the text form of property streams.
//
// Bytes 1..32 separate tokens (a line feed counts a line) and a zero byte
// ends the text. Tokens: identifiers (toSymbol), integers ("-"? digits, or
// "$" hex digits), floats (an integer continued by "+-.Ee" and digits, with
// an optional suffix S, C or D), strings (quoted pieces with '' for a quote
// and #nnn control pieces of at least one digit; any control code of 128 or
// more makes the string wide: toWString) and any other single byte. The text
// is read through a 4096-byte window that always ends at a line start, so
// every line must fit it ("Line too long"). Errors are EParserError
// "<message> on line <n>".
#pragma once

#include "platform/framework/Stream.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum : char { toEOF = 0, toSymbol = 1, toString = 2, toInteger = 3, toFloat = 4, toWString = 5 };

class TParser {
public:
  // Reads the text from the stream's current position.
  explicit TParser(TStream& stream);
  // Leaves the stream at the start of the current token.
  ~TParser();
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;

  char Token() const { return FToken; }
  char NextToken();
  int SourceLine() const { return FSourceLine; }

  // The token's text; for strings, their 8-bit bytes.
  std::string TokenString() const;
  // Strings as wide text: 8-bit strings widened from GBK.
  std::u16string TokenWideString() const;
  int64_t TokenInt() const;
  // A float token's number without its suffix letter.
  std::string_view TokenFloatText() const;
  // The suffix letter of a float token ('\0' for none), in lower case.
  char FloatType() const { return FFloatType; }
  bool TokenSymbolIs(std::string_view symbol) const;

  void CheckToken(char token) const;
  void CheckTokenSymbol(std::string_view symbol) const;
  [[noreturn]] void Error(std::string_view message) const;

  // The bytes of a binary value: call with "{" as the current token; ends
  // with "}" as the current token.
  std::vector<uint8_t> HexToBinary();

private:
  char CharAt(size_t position) const { return position < FSourceEnd ? FData[position] : '\0'; }
  void SkipBlanks();
  bool ReadWindow();
  char ScanIdentifier();
  char ScanString();
  char ScanNumber();
  char ScanHexNumber();

  TStream& FStream;
  int64_t FOrigin;
  std::string FData;
  size_t FSourceEnd = 0;
  size_t FSourcePtr = 0;
  size_t FTokenPtr = 0;
  int FSourceLine = 1;
  char FToken = toEOF;
  char FFloatType = '\0';
  std::string FStringBytes;
  std::u16string FWideUnits;
};
