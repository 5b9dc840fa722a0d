/*
 * Converts between TPixel values and the raw pixels of an XImage by deriving a shift and a maximum
 * value for each channel from its colour mask. Read scales each channel to 0-255 from XGetPixel,
 * and Write scales back before XPutPixel. ReadRow copies whole rows with memcpy when the image is
 * already 32-bit xRGB in host byte order, and otherwise reads pixel by pixel.
 */
#include "platform/backend/sdl/X11ImagePixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <bit>
#include <cstring>

namespace {

constexpr int HostByteOrder = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;

}  // namespace

TX11ImagePixels::TChannel TX11ImagePixels::TChannel::FromMask(unsigned long mask) {
  if (mask == 0) return {};
  // A 5-6-5 red mask of $F800 gives shift 11 and Max 31.
  unsigned shift = unsigned(std::countr_zero(mask));
  return {shift, mask >> shift};
}

uint8_t TX11ImagePixels::TChannel::Extract(unsigned long raw) const {
  if (Max == 0) return 0;
  unsigned long value = (raw >> Shift) & Max;
  // Scales to 0-255 with rounding: with Max 31, the value 31 gives (31*255+15)/31 = 255.
  return uint8_t((value * 255 + Max / 2) / Max);
}

unsigned long TX11ImagePixels::TChannel::Insert(uint8_t value) const {
  // Scales back to the channel's range with rounding: with Max 31, the value 128 becomes
  // (128*31+127)/255 = 16.
  return ((value * Max + 127) / 255) << Shift;
}

TX11ImagePixels::TX11ImagePixels(_XImage& image)
    : FImage(image),
      FRed(TChannel::FromMask(image.red_mask)),
      FGreen(TChannel::FromMask(image.green_mask)),
      FBlue(TChannel::FromMask(image.blue_mask)) {
  FIsHostXrgb = image.bits_per_pixel == 32 && image.byte_order == HostByteOrder && image.red_mask == 0xFF0000 &&
                image.green_mask == 0xFF00 && image.blue_mask == 0xFF;
}

TPixel TX11ImagePixels::Read(int x, int y) const {
  unsigned long raw = XGetPixel(&FImage, x, y);
  return 0xFF000000u | (TPixel(FRed.Extract(raw)) << 16) | (TPixel(FGreen.Extract(raw)) << 8) | FBlue.Extract(raw);
}

void TX11ImagePixels::Write(int x, int y, TPixel p) {
  XPutPixel(&FImage, x, y, FRed.Insert(uint8_t(p >> 16)) | FGreen.Insert(uint8_t(p >> 8)) | FBlue.Insert(uint8_t(p)));
}

void TX11ImagePixels::ReadRow(int y, TPixel* out) const {
  if (!FIsHostXrgb) {
    for (int x = 0; x < FImage.width; ++x) out[x] = Read(x, y);
    return;
  }
  const char* row = FImage.data + std::ptrdiff_t(y) * FImage.bytes_per_line;
  std::memcpy(out, row, size_t(FImage.width) * sizeof(TPixel));
  // The copied bytes carry no alpha, so each pixel is forced opaque, the same as Read does.
  for (int x = 0; x < FImage.width; ++x) out[x] |= 0xFF000000u;
}
