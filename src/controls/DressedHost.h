// TLuDressedHost<Base>: what the dressed platform controls (TLuCustomMemo over
// TMemo, TLuCustomScrollBox over TScrollBox) share: the in-place bar pair
// laid over the native bars (made by a factory, handed every message and the
// new parent first), the background painted in the erase step, 2 pixels
// beyond the client area, the classic border, hover tracking and a border
// repaint when the enabled state changes. Each descendant paints the border
// over its non-client frame itself (PaintNonClient), since only the memo
// lets the platform paint its own frame first.
#pragma once

#include "controls/SubScrollBar.h"

#include <memory>

template <class Base>
class TLuDressedHost : public Base {
public:
  ~TLuDressedHost() override;

  TLuSubScrollBar& ScrollBarPair() const { return *FScrollBars; }
  bool Hovered() const { return FHovered; }

  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

protected:
  // `factory` makes the bars laid over the native ones (plain toolkit bars without one).
  TLuDressedHost(TComponent* owner, const TLuScrollBarFactory& factory);

  // The background in `rect` (client coordinates).
  virtual void PaintBuffer(TDC& dc, const TRect& rect);
  // The border ring in `rect` (window coordinates).
  virtual void PaintBorder(TDC& dc, const TRect& rect);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  // The border over the non-client frame.
  void PaintNonClient();

private:
  std::unique_ptr<TLuSubScrollBar> FScrollBars;
  bool FHovered = false;
};
