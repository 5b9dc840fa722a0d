// Helpers for property-stream tests: conversions over strings and the byte
// layout of short strings and objects.
#pragma once

#include "platform/framework/Exceptions.h"
#include "platform/framework/Stream.h"
#include "platform/framework/streams/PropertyStream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>

inline std::string ShortStr(std::string_view text) { return char(text.size()) + std::string(text); }

inline std::string Bytes(std::initializer_list<int> values) {
  std::string bytes;
  for (int value : values) bytes += char(value);
  return bytes;
}

// "TPF0", the header of an object without prefix, its properties, two 0 bytes.
inline std::string ObjectStream(std::string_view className, std::string_view name, std::string_view properties) {
  return "TPF0" + ShortStr(className) + ShortStr(name) + std::string(properties) + std::string(2, '\0');
}

inline std::string TextToBinary(std::string_view text) {
  TStringStream input(text);
  TStringStream output;
  TextToPropertyStream(input, output);
  return output.DataString();
}

inline std::string BinaryToText(std::string_view binary) {
  TStringStream input(binary);
  TStringStream output;
  PropertyStreamToText(input, output);
  return output.DataString();
}

// Lines joined and ended by CR LF, as the text writer writes them.
inline std::string CrLfLines(std::initializer_list<std::string_view> lines) {
  std::string text;
  for (std::string_view line : lines) text += std::string(line) + "\r\n";
  return text;
}

// Text for one object A of class TX whose only property P has the value text.
inline std::string OnePropertyText(std::string_view value) { return "object A: TX\n P = " + std::string(value) + "\nend"; }

// The value bytes of property P in a converted one-property object.
inline std::string ValueBytes(std::string_view value) {
  std::string binary = TextToBinary(OnePropertyText(value));
  std::string prefix = "TPF0" + ShortStr("TX") + ShortStr("A") + ShortStr("P");
  EXPECT_EQ(binary.substr(0, prefix.size()), prefix);
  return binary.substr(prefix.size(), binary.size() - prefix.size() - 2);
}

// The message of the parser error the text fails with.
inline std::string ParserError(std::string_view text) {
  try {
    TextToBinary(text);
  } catch (const EParserError& error) {
    return error.what();
  }
  return "no error";
}
