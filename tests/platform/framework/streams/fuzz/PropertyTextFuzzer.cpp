// Fuzzes the text form: any input either converts or fails with one of the
// toolkit's errors, and the text written for a converted object converts
// back into a binary stream that reproduces itself through text.
#include "platform/framework/Exceptions.h"
#include "platform/framework/Stream.h"
#include "platform/framework/streams/PropertyStream.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string ToBinary(const std::string& text) {
  TStringStream input(text);
  TStringStream output;
  TextToPropertyStream(input, output);
  return output.DataString();
}

std::string ToText(const std::string& binary) {
  TStringStream input(binary);
  TStringStream output;
  PropertyStreamToText(input, output);
  return output.DataString();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string binary;
  try {
    binary = ToBinary(std::string(reinterpret_cast<const char*>(data), size));
  } catch (const Exception&) {
    return 0;
  }
  std::string canonical;
  try {
    canonical = ToBinary(ToText(binary));
  } catch (const EParserError& error) {
    // A set with very many members is written on one line, which may not fit.
    if (std::string(error.what()).rfind("Line too long", 0) == 0) return 0;
    std::abort();
  }
  if (ToBinary(ToText(canonical)) != canonical) std::abort();
  return 0;
}
