// TLuCustomScrollBox: the platform's scrolling container dressed by the
// toolkit like the memo: its border is painted over the non-client frame in
// place of the platform's (whose frame and native bars are never painted),
// its background in the erase step, 2 pixels beyond the client area, and
// toolkit scroll bars lie over the native ones (a TLuSubScrollBar), showing
// as soon as the children reach past the client area.
#pragma once

#include "controls/SubScrollBar.h"

#include "platform/controls/ScrollBox.h"

#include <memory>

class TLuCustomScrollBox : public TScrollBox {
  DECLARE_CLASS(TLuCustomScrollBox, TScrollBox)

public:
  explicit TLuCustomScrollBox(TComponent* owner);
  ~TLuCustomScrollBox() override;

  TLuSubScrollBar& ScrollBarPair() const { return *FScrollBars; }
  bool Hovered() const { return FHovered; }

  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

protected:
  // `factory` makes the bars laid over the native ones (plain toolkit bars without one).
  TLuCustomScrollBox(TComponent* owner, const TLuScrollBarFactory& factory);

  // The background in `rect` (client coordinates).
  virtual void PaintBuffer(TDC& dc, const TRect& rect);
  // The border ring in `rect` (window coordinates).
  virtual void PaintBorder(TDC& dc, const TRect& rect);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

private:
  std::unique_ptr<TLuSubScrollBar> FScrollBars;
  bool FHovered = false;
};
