// Fuzzes the binary form: converting to text and reading into components
// either succeed or fail with one of the toolkit's errors, without
// allocating what the data does not hold.
#include "../SampleComponents.h"

#include "platform/framework/Exceptions.h"
#include "platform/framework/Stream.h"
#include "platform/framework/streams/PropertyStream.h"

#include <cstdint>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RegisterSampleClasses();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  try {
    TStringStream input(bytes);
    TStringStream text;
    PropertyStreamToText(input, text);
  } catch (const Exception&) {
  }
  try {
    TStringStream input(bytes);
    TSampleObject object(nullptr);
    ReadComponent(input, &object);
  } catch (const Exception&) {
  }
  try {
    TStringStream input(bytes);
    std::unique_ptr<TComponent> created(ReadComponent(input, nullptr));
  } catch (const Exception&) {
  }
  return 0;
}
