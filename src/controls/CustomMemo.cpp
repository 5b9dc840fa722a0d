/*
 * Dresses the platform memo. After each Change and each paint of the window itself, DoPaint
 * renders the whole control into an off-screen bitmap through CM_PAINTTOCONTEXT and copies its
 * client part to the window's context. FPainting keeps a second DoPaint from starting while one
 * runs.
 */
#include "controls/CustomMemo.h"

#include "controls/Dressing.h"
#include "draw/LuBitmap.h"

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Published.h"
#include "platform/gfx/Blit.h"
#include "platform/win/WinApi.h"

DEFINE_CLASS(TLuCustomMemo)

TLuCustomMemo::TLuCustomMemo(TComponent* owner) : TLuCustomMemo(owner, nullptr) {}

TLuCustomMemo::TLuCustomMemo(TComponent* owner, const TLuScrollBarFactory& factory)
    : TLuDressedHost(owner, factory) {}

void TLuCustomMemo::Change() {
  DoPaint();
  inherited::Change();
}

void TLuCustomMemo::DoPaint() {
  if (!Parent() || !HandleAllocated() || FPainting || GetWidth() <= 0 || GetHeight() <= 0) return;
  FPainting = true;
  // TDone clears FPainting on every way out, including a failed GetDC.
  struct TDone {
    bool& Flag;
    ~TDone() { Flag = false; }
  } done{FPainting};
  TLuBitmap buffer;
  buffer.SetSize(GetWidth(), GetHeight());
  Perform(CM_PAINTTOCONTEXT, WPARAM(buffer.DC()));
  TPoint origin = ClientOrigin(Handle());
  TRect client = ClientRect();
  HDC dc = GetDC(Handle());
  if (!dc) return;
  // The bitmap covers the whole control. The client origin picks the client part out of it.
  BitBlt(*dc, 0, 0, client.Width(), client.Height(), *buffer.DC(), origin.X, origin.Y, SRCCOPY);
  ReleaseDC(Handle(), dc);
}

void TLuCustomMemo::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_PAINT:
      inherited::Dispatch(message);
      // Only a paint of the window itself; one into a given context is a render already.
      if (message.WParam == 0) DoPaint();
      return;
    case WM_NCPAINT:
      inherited::Dispatch(message);
      // The platform frame is drawn first and the toolkit border over it. A result of 0 marks the
      // message handled.
      PaintNonClient();
      message.Result = 0;
      return;
    case CN_CTLCOLOREDIT:
    case CN_CTLCOLORSTATIC:
      inherited::Dispatch(message);
      // Text cells are drawn on a transparent background, so the painted face shows through.
      reinterpret_cast<TDC*>(message.WParam)->SetBkMode(TRANSPARENT);
      return;
  }
  inherited::Dispatch(message);
}
