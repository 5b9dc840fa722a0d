// TX11ImagePixels: reads and writes TPixel values in an XImage of a TrueColor
// visual, wherever its colour masks put red, green and blue. Pixels read come
// back opaque; the alpha of pixels written is dropped.
#pragma once

#include "platform/gfx/Color.h"

struct _XImage;

class TX11ImagePixels {
public:
  explicit TX11ImagePixels(_XImage& image);

  TPixel Read(int x, int y) const;
  void Write(int x, int y, TPixel p);
  // Row y from column 0, Width pixels.
  void ReadRow(int y, TPixel* out) const;

private:
  struct TChannel {
    static TChannel FromMask(unsigned long mask);
    unsigned Shift = 0;
    unsigned long Max = 0;  // the mask shifted down
    uint8_t Extract(unsigned long raw) const;
    unsigned long Insert(uint8_t value) const;
  };

  _XImage& FImage;
  TChannel FRed, FGreen, FBlue;
  bool FIsHostXrgb;  // 32-bit $xxRRGGBB in host byte order: rows copy as they are
};
