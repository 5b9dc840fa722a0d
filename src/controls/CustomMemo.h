// TLuCustomMemo: the platform's multi-line editor (TMemo, with its published
// properties) dressed by the toolkit. It keeps the editor's text, caret,
// selection, keys and native scroll bars, and adds: a border painted over the
// non-client frame (PaintBorder, after the platform's own frame), the
// background painted in the erase step (PaintBuffer, 2 pixels beyond the
// client area), and toolkit scroll bars laid over the native ones (a
// TLuSubScrollBar; they re-synchronise on every paint, erase and scroll
// message and show only while the native bar does). After every change and
// every window paint the client area is rendered off-screen and copied to
// the window in one step, so it never flickers. Text cells are drawn without
// background boxes of their own.
#pragma once

#include "controls/SubScrollBar.h"

#include "platform/controls/Memo.h"

#include <memory>

class TLuCustomMemo : public TMemo {
  DECLARE_CLASS(TLuCustomMemo, TMemo)

public:
  explicit TLuCustomMemo(TComponent* owner);
  ~TLuCustomMemo() override;

  TLuSubScrollBar& ScrollBarPair() const { return *FScrollBars; }
  bool Hovered() const { return FHovered; }
  // Renders the client area off-screen and copies it to the window.
  void DoPaint();

  void SetParent(TWinControl* parent) override;
  void WndProc(TMessage& message) override;
  void Dispatch(TMessage& message) override;

protected:
  // `factory` makes the bars laid over the native ones (plain toolkit bars without one).
  TLuCustomMemo(TComponent* owner, const TLuScrollBarFactory& factory);

  // The background in `rect` (client coordinates).
  virtual void PaintBuffer(TDC& dc, const TRect& rect);
  // The border ring in `rect` (window coordinates).
  virtual void PaintBorder(TDC& dc, const TRect& rect);
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}
  void Change() override;

private:
  std::unique_ptr<TLuSubScrollBar> FScrollBars;
  bool FHovered = false;
  bool FPainting = false;
};
