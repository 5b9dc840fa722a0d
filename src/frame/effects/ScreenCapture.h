// TLuScreenCapture: the screen under a window, kept for translucency, the
// shadow and the show animation. A new capture reuses the part it shares with
// the last one and reads only the newly exposed screen area, so following a
// moving window costs little.
#pragma once

#include "draw/LuBitmap.h"

#include "platform/gfx/Geometry.h"
#include "platform/gfx/Surface.h"

#include <functional>
#include <memory>

class TLuScreenCapture {
public:
  // Reads the screen's pixels in a rectangle (screen coordinates); an empty
  // surface for a non-empty rectangle means the screen could not be read.
  using TScreenReader = std::function<TSurface(const TRect&)>;

  TLuScreenCapture();  // reads the platform's screen
  explicit TLuScreenCapture(TScreenReader reader);

  // Captures the screen under `area`; nothing when it is the last area. When
  // the screen cannot be read the old pixels stay, and `area` still counts as
  // the last one.
  void Capture(const TRect& area);
  // The next capture reads the whole area from the screen.
  void Forget() { FLastArea = {}; }
  // Sizes the pixels for a window before the first capture.
  void SetSize(int width, int height) { FBitmap->SetSize(width, height); }

  const TLuBitmap& Bitmap() const { return *FBitmap; }
  const TRect& LastArea() const { return FLastArea; }

private:
  bool CopyFromScreen(TLuBitmap& target, const TRect& part, TPoint origin);

  TScreenReader FRead;
  std::unique_ptr<TLuBitmap> FBitmap = std::make_unique<TLuBitmap>();
  TRect FLastArea;
};
