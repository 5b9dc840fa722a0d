// TScreenOverlay: makes drawing onto the screen (a screen context, GetDC(0))
// visible, as a drag outline or an animation drawn straight to the screen
// must be. The display shows only our windows, so what was drawn is shown by
// one top-most, click-through popup window that never activates, covering
// the screen and shaped to exactly the pixels that differ from what lies
// under it. Drawing the same XOR outline twice leaves no difference, and the
// overlay hides.
//
// A screen context starts from the screen as it looks (overlay included),
// so XOR drawing inverts what the user sees; the difference is measured
// against the screen without the overlay, which is remembered from the last
// time the overlay was shown.
#pragma once

#include "platform/gfx/Region.h"
#include "platform/gfx/Surface.h"
#include "platform/win/WinTypes.h"

class TScreenOverlay {
public:
  TScreenOverlay() = default;
  TScreenOverlay(const TScreenOverlay&) = delete;
  TScreenOverlay& operator=(const TScreenOverlay&) = delete;

  // `captured` (the whole screen as shown) without the overlay's drawing.
  TSurface Underlying(const TSurface& captured) const;
  // Shows `drawn` wherever it differs from `underlying` (both the whole screen).
  void Show(const TSurface& drawn, const TSurface& underlying);
  // Where the overlay shows drawing now (screen coordinates); empty when hidden.
  const TRegion& Shape() const { return FShape; }
  HWND Window() const { return FWindow; }

private:
  void EnsureWindow(const TRect& screen);
  LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND FWindow = 0;
  TSurface FDrawn;       // what the overlay shows
  TSurface FUnderlying;  // the screen under it when it was shown
  TRegion FShape;
};
