// TLuSkinForm: painting the frame and the client background from the frame
// object, hover tracking and the caption-button objects by mouse.
#include "frame/SkinForm.h"

#include "skin/objects/TemporaryValue.h"

#include "draw/KColor.h"
#include "draw/LuBitmap.h"

#include "platform/win/WinApi.h"

namespace {

TLuState SkinStateOf(TLuWindowState state) {
  switch (state) {
    case kwsNormal: return ssNormal;
    case kwsMaximized: return ssMaximized;
    case kwsMinimized:
    case kwsTray: return ssMinimized;
    case kwsRollup: return ssRollup;
  }
  return ssNormal;
}

// Hides the client object while the frame paints, so the frame's drawing
// leaves the client area alone; shown again on every way out.
class TClientHidden {
public:
  explicit TClientHidden(TLuSkinObject* client) : FClient(client) {
    if (FClient) FClient->SetVisible(false);
  }
  ~TClientHidden() {
    if (FClient) FClient->SetVisible(true);
  }
  TClientHidden(const TClientHidden&) = delete;
  TClientHidden& operator=(const TClientHidden&) = delete;

private:
  TLuSkinObject* FClient;
};

}  // namespace

void TLuSkinForm::PaintNonClientArea(TDC& canvas) {
  if (!UseSkin() || GetBorderStyle() == kbsNone) return inherited::PaintNonClientArea(canvas);
  TLuSkinObject& frame = *FFrameObject;
  frame.SetActive(FormActive());
  frame.SetState(SkinStateOf(GetWindowState()));
  if (FTitleObject) FTitleObject->SetText(GetCaption());
  TClientHidden hidden(FClientObject);
  if (GetPerformance() != ksfpNoBuffer || !FClientObject) return frame.Draw(canvas);

  // Straight into the window: the band above the client object is made in one
  // piece first, its unpainted pixels left see-through.
  const int bandHeight = FClientObject->Top();
  if (bandHeight > 0 && FrameSize().cx > 0) {
    TLuBitmap band;
    band.SetSize(FrameSize().cx, bandHeight);
    band.Clear(ckTransparent);
    frame.Draw(*band.DC());
    band.Draw(canvas, 0, 0, true);
    canvas.ExcludeClipRect({0, 0, FrameSize().cx, bandHeight});
  }
  frame.Draw(canvas);
}

void TLuSkinForm::PaintClientArea(TDC& canvas) {
  if (!UseSkin()) return inherited::PaintClientArea(canvas);
  if (!FClientObject) {
    FFrameObject->SetActive(FormActive());
    return FFrameObject->Draw(canvas);
  }
  FClientObject->SetActive(FormActive());
  TDCStateSaver saver(canvas);
  canvas.OffsetViewportOrg(-FClientObject->Left(), -FClientObject->Top());
  FClientObject->Draw(canvas);
}

// --- hover and presses

void TLuSkinForm::DoTimer() {
  if (!FormActive() || !UseSkin()) return;
  TPoint cursor;
  if (!GetCursorPos(cursor)) return;
  HoverAt(NormalizePoint(cursor));
}

void TLuSkinForm::HoverAt(TPoint point) {
  const bool inside = point.X >= 0 && point.Y >= 0 && point.X < FrameSize().cx && point.Y < FrameSize().cy;
  TLuSkinObject* object = inside ? FFrameObject->FindObjectByPoint(point) : nullptr;
  if (!object) {
    if (TLuSkinObject* left = std::exchange(FHoverObject, nullptr)) left->MouseLeave();
    return;
  }
  if (!object->Visible() || object == FHoverObject) return;
  if (TLuSkinObject* left = std::exchange(FHoverObject, object)) left->MouseLeave();
  if (!FPressedObject || FPressedObject == object) object->MouseHover();
}

void TLuSkinForm::MouseLeftFrame() {
  if (!UseSkin()) return inherited::MouseLeftFrame();
  DoTimer();
}

bool TLuSkinForm::NCMouseDown(TPoint point) {
  if (!UseSkin()) return inherited::NCMouseDown(point);
  TLuSkinObject* object = FFrameObject->FindObjectByPoint(point);
  if (!object || object->Kind() != skSysButton) return false;
  FPressedObject = object;
  SetCapture(GetHandle());
  HoverAt(point);
  const TPoint local = ObjectPoint(*object, point);
  object->MouseDown(TMouseButton::Left, local.X, local.Y);
  return true;
}

void TLuSkinForm::NCMouseMove(TPoint point) {
  if (!UseSkin()) return inherited::NCMouseMove(point);
  if (FPressedObject) {
    const TPoint local = ObjectPoint(*FPressedObject, point);
    FPressedObject->MouseMove(ssLeft, local.X, local.Y);
  }
  HoverAt(point);
}

// The release goes to the pressed object last: its action may close, move
// or re-skin the window.
void TLuSkinForm::NCMouseUp(TPoint point) {
  if (!UseSkin()) return inherited::NCMouseUp(point);
  TLuSkinObject* pressed = std::exchange(FPressedObject, nullptr);
  HoverAt(point);
  if (!pressed) return;
  const TPoint local = ObjectPoint(*pressed, point);
  pressed->MouseUp(TMouseButton::Left, local.X, local.Y);
}
