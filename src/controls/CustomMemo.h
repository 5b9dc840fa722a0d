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

#include "controls/DressedHost.h"

#include "platform/controls/Memo.h"

extern template class TLuDressedHost<TMemo>;

class TLuCustomMemo : public TLuDressedHost<TMemo> {
  DECLARE_CLASS(TLuCustomMemo, TLuDressedHost<TMemo>)

public:
  explicit TLuCustomMemo(TComponent* owner);

  // Renders the client area off-screen and copies it to the window.
  void DoPaint();

  void Dispatch(TMessage& message) override;

protected:
  // `factory` makes the bars laid over the native ones (plain toolkit bars without one).
  TLuCustomMemo(TComponent* owner, const TLuScrollBarFactory& factory);
  void Change() override;

private:
  bool FPainting = false;
};
