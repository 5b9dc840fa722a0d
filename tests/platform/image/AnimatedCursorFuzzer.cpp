// libFuzzer entry: any bytes must give a cursor or an EImageError.
#include "platform/image/AnimatedCursor.h"
#include "platform/image/ImageError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ReadAnimatedCursor({data, size});
  } catch (const EImageError&) {
  }
  return 0;
}
