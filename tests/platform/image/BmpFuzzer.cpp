// libFuzzer entry: any bytes must give a bitmap or an EImageError.
#include "platform/image/BmpFile.h"
#include "platform/image/ImageError.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    ReadBmp({data, size});
  } catch (const EImageError&) {
  }
  return 0;
}
