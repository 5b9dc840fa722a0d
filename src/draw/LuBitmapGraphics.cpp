// TLuBitmap conversions with the framework's graphic classes.
#include "draw/LuBitmap.h"

#include "platform/forms/Graphic.h"

void TLuBitmap::Assign(const TGraphic& source) {
  // A platform bitmap is copied pixel for pixel through Assign(TSurface); any other graphic is
  // drawn instead.
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(&source)) {
    Assign(bitmap->Surface());
    return;
  }
  SetSize(source.Width(), source.Height());
  if (Empty()) return;
  // The store is cleared to 0 so the graphic draws over a known background, then every pixel is
  // made opaque.
  Clear(0);
  TCanvas canvas(DC());
  source.Draw(canvas, Bounds());
  SetAlpha(255);
}

void TLuBitmap::Assign(const TPicture& source) {
  if (const TGraphic* graphic = source.Graphic()) Assign(*graphic);
}

void TLuBitmap::AssignTo(TBitmap& target) const {
  target.SetSize(Width(), Height());
  if (Empty()) return;
  Draw(*target.Canvas().Handle(), 0, 0, false);
}

void TLuBitmap::AssignTo(TPicture& target) const { AssignTo(target.Bitmap()); }
