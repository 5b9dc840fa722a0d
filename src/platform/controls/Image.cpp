/*
 * An image control that repaints on every change of its picture through the picture's OnChange,
 * and draws the graphic into DestRect, clipped to its client area. Stretch takes precedence over
 * Center in DestRect.
 */
#include "platform/controls/Image.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TImage,
  PUBLISHED(TImage, Center, GetCenter, SetCenter).Default(false),
  PUBLISHED(TImage, Picture, GetPicture, SetPicture),
  PUBLISHED(TImage, Stretch, GetStretch, SetStretch).Default(false))

TImage::TImage(TComponent* owner) : TGraphicControl(owner), FPicture(std::make_unique<TPicture>()) {
  // The picture is owned by this control, so the handler bound to it never outlives the image.
  FPicture->OnChange = TNotifyEvent(this, &TImage::PictureChanged);
  FControlStyle.Include(csReplicatable);
  SetBounds(0, 0, 105, 105);
}

TImage::~TImage() = default;

void TImage::SetStretch(bool on) {
  if (FStretch == on) return;
  FStretch = on;
  Invalidate();
}

void TImage::SetCenter(bool on) {
  if (FCenter == on) return;
  FCenter = on;
  Invalidate();
}

void TImage::PictureChanged(TObject*) { Invalidate(); }

TRect TImage::DestRect() const {
  if (FStretch) return ClientRect();
  int w = FPicture->Width(), h = FPicture->Height();
  // Centring uses integer halves; a 105x105 image with a 45x25 picture puts it at (30, 40), and a
  // picture larger than the image gets negative offsets and is cut on both sides.
  if (!FCenter) return TRect::FromSize(0, 0, w, h);
  return TRect::FromSize((GetWidth() - w) / 2, (GetHeight() - h) / 2, w, h);
}

void TImage::Paint() {
  const TGraphic* graphic = FPicture->Graphic();
  // Nothing is drawn without a graphic, with an empty graphic, or before the canvas has a handle.
  if (!graphic || graphic->Empty() || !Canvas().HandleAllocated()) return;
  TDC& dc = *Canvas().Handle();
  TDCStateSaver saver(dc);
  dc.IntersectClipRect(ClientRect());  // an oversized picture stays inside the image
  graphic->Draw(Canvas(), DestRect());
}
