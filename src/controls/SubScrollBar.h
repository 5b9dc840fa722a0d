// TLuSubScrollBar: the vertical and the horizontal in-place bar of one host
// control. The host hands it every message first (SubWndProc) and tells it
// its new parent, which the two holders join so that they lie over the
// host's native bars. Detaching the host (SetControl(null)) takes the holders
// off their parent; the pair frees them when it goes, unless their parent
// already has.
#pragma once

#include "controls/InplaceScrollBar.h"

class TLuSubScrollBar : public TComponent {
  DECLARE_CLASS(TLuSubScrollBar, TComponent)

public:
  TLuSubScrollBar(TWinControl* host, const TLuScrollBarFactory& factory);
  ~TLuSubScrollBar() override;

  TLuInplaceScrollBar* VertHolder() const { return FVert; }
  TLuInplaceScrollBar* HorzHolder() const { return FHorz; }
  TWinControl* Control() const { return FHost; }
  void SetControl(TWinControl* host);
  void SetParent(TWinControl* parent);
  // A message of the host, before the host handles it.
  void SubWndProc(const TMessage& message);

protected:
  void Notification(TComponent* component, TOperation operation) override;

private:
  TWinControl* FHost;
  TLuInplaceScrollBar* FVert;
  TLuInplaceScrollBar* FHorz;
};
