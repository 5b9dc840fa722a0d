/*
 * Creates the vertical and horizontal in-place holders for one host and keeps its two pointers to
 * them valid: each holder reports its destruction back here, Notification clears the matching
 * pointer, and every loop skips a cleared one. Host changes, parent changes and host messages go
 * to whichever holders remain, and the destructor deletes those still alive.
 */
#include "controls/SubScrollBar.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSubScrollBar)

TLuSubScrollBar::TLuSubScrollBar(TWinControl* host, const TLuScrollBarFactory& factory)
    : TComponent(nullptr), FHost(host), FVert(new TLuInplaceScrollBar(nullptr, factory, host)),
      FHorz(new TLuInplaceScrollBar(nullptr, factory, host)) {
  FHorz->SetKind(sbHorizontal);
  // A parent that goes first frees the holders with its other children.
  FVert->FreeNotification(this);
  FHorz->FreeNotification(this);
}

TLuSubScrollBar::~TLuSubScrollBar() {
  for (TLuInplaceScrollBar* holder : {FVert, FHorz})
    if (holder) {
      holder->RemoveFreeNotification(this);
      delete holder;
    }
}

void TLuSubScrollBar::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != opRemove) return;
  if (component == FVert) FVert = nullptr;
  if (component == FHorz) FHorz = nullptr;
}

void TLuSubScrollBar::SetControl(TWinControl* host) {
  FHost = host;
  for (TLuInplaceScrollBar* holder : {FVert, FHorz})
    if (holder) {
      holder->SetControl(host);
      if (!host) holder->SetParent(nullptr);
    }
}

void TLuSubScrollBar::SetParent(TWinControl* parent) {
  // A null parent is ignored here; only SetControl(nullptr) takes the holders off their parent.
  if (!parent) return;
  for (TLuInplaceScrollBar* holder : {FVert, FHorz})
    if (holder) holder->SetParent(parent);
}

void TLuSubScrollBar::SubWndProc(const TMessage& message) {
  if (!FHost || FHost->ComponentState().Contains(csDestroying) || !FHost->HandleAllocated()) return;
  for (TLuInplaceScrollBar* holder : {FVert, FHorz})
    if (holder) holder->ScrollBarWndProc(message);
}
