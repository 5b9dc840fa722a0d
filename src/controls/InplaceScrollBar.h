// TLuInplaceScrollBar: a small window that hosts one toolkit scroll bar and
// keeps it exactly over one native scroll bar of another control (the host),
// a sibling of the host lying above it.
//
// It follows the native bar on every paint, erase and scroll message the host
// receives (ScrollBarWndProc runs before the host's own handling): hidden
// while the native bar is, otherwise placed over it with the native range,
// page, position and the host's enabled state. The user's scrolling goes back
// to the host as its own scroll messages: line steps as they are, every other
// step with the position the bar proposes in the high word.
//
// It erases nothing, so the bar paints over the native one without flicker.
#pragma once

#include "controls/CustomScrollBar.h"

#include "platform/forms/WinControl.h"

#include <functional>

// Makes the bar a holder shows (a skinned host makes skinned bars).
using TLuScrollBarFactory = std::function<TLuCustomScrollBar*(TComponent* owner)>;

class TLuInplaceScrollBar : public TWinControl {
  DECLARE_CLASS(TLuInplaceScrollBar, TWinControl)

public:
  TLuInplaceScrollBar(TComponent* owner, const TLuScrollBarFactory& factory, TWinControl* host);
  ~TLuInplaceScrollBar() override;

  TLuCustomScrollBar& Bar() const { return *FBar; }
  TWinControl* Control() const { return FHost; }
  void SetControl(TWinControl* host) { FHost = host; }
  TScrollBarKind GetKind() const { return FBar->GetKind(); }
  void SetKind(TScrollBarKind kind) { FBar->SetKind(kind); }

  // A message of the host, before the host handles it.
  void ScrollBarWndProc(const TMessage& message);
  // Shows, places and fills the bar from the host's native bar (or hides it).
  void ScrollBarUpdate();

  void Dispatch(TMessage& message) override;

protected:
  // The bar's OnScroll.
  virtual void DoScroll(TObject* sender, TLuScrollCode code, int& position);

private:
  bool HostUsable() const;
  UINT ScrollMessage() const;

  TLuCustomScrollBar* FBar;
  TWinControl* FHost;
};
