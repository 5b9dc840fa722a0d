/*
 * Builds each capture from two sources: the screen reader for the strips the last capture did not
 * cover, and the previous bitmap for the rectangle both areas share. Capture works out these
 * pieces in the new capture's coordinates and CopyFromScreen fills each strip. The new bitmap
 * replaces the old one only after every read succeeds.
 */
#include "frame/effects/ScreenCapture.h"

#include "platform/win/WinApi.h"

#include <cstring>

TLuScreenCapture::TLuScreenCapture() : TLuScreenCapture([](const TRect& area) { return CaptureScreen(area); }) {}

TLuScreenCapture::TLuScreenCapture(TScreenReader reader) : FRead(std::move(reader)) {}

// `part` is in the new capture's coordinates; origin is its screen position.
bool TLuScreenCapture::CopyFromScreen(TLuBitmap& target, const TRect& part, TPoint origin) {
  if (part.IsEmpty()) return true;
  const TSurface pixels = FRead(part.Offset(origin));
  if (pixels.Width() != part.Width() || pixels.Height() != part.Height()) return false;
  for (int y = 0; y < part.Height(); ++y)
    std::memcpy(target.GetPixelPtr(part.Left, part.Top + y), pixels.Row(y), size_t(part.Width()) * sizeof(TKColor));
  return true;
}

void TLuScreenCapture::Capture(const TRect& area) {
  if (area == FLastArea) return;
  const TRect last = FLastArea;
  FLastArea = area;
  if (area.IsEmpty()) return;
  auto fresh = std::make_unique<TLuBitmap>();
  fresh->SetSize(area.Width(), area.Height());
  // Example: last {0,0,100,100} and area {10,0,110,100} give shared {10,0,100,100} and inNew
  // {0,0,90,100}. Of the four strips only the right one, {90,0,100,100}, is non-empty, so just a
  // 10-pixel column is read from the screen.
  const TRect shared = last.IsEmpty() ? TRect{} : area.Intersect(last);
  const TRect inNew = shared.Offset(-area.Left, -area.Top);
  const int width = area.Width(), height = area.Height();
  const TRect fromScreen[] = {
      shared.IsEmpty() ? TRect{0, 0, width, height} : TRect{0, 0, inNew.Left, height},
      shared.IsEmpty() ? TRect{} : TRect{0, 0, width, inNew.Top},
      shared.IsEmpty() ? TRect{} : TRect{inNew.Right, 0, width, height},
      shared.IsEmpty() ? TRect{} : TRect{0, inNew.Bottom, width, height}};
  for (const TRect& part : fromScreen)
    if (!CopyFromScreen(*fresh, part, area.TopLeft())) return;
  if (!shared.IsEmpty() && !FBitmap->Empty())
    FBitmap->Draw(*fresh, inNew.Left, inNew.Top, shared.Offset(-last.Left, -last.Top));
  FBitmap = std::move(fresh);
}
