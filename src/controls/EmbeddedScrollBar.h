// What a windowed toolkit control (TLuCustomControl) needs of the scroll bars
// it embeds: the value model it reads and writes through its scroll-info calls
// and the control it parents, places and shows. The toolkit's scroll-bar
// control implements this; TLuCustomControl::CreateScrollBar makes one.
//
// The bar reports the user's scrolling through OnScroll: the code, and the
// position it proposes, which the handler may change (the host forwards it as
// WM_HSCROLL / WM_VSCROLL and hands back the bar's position afterwards).
#pragma once

#include "platform/forms/ScrollingWinControl.h"  // TScrollBarKind: sbHorizontal, sbVertical
#include "platform/framework/Event.h"

#include <cstdint>

class TControl;

// Equal in value to the platform's scroll codes (SB_LINEUP .. SB_ENDSCROLL).
enum TLuScrollCode : uint8_t {
  kscLineUp, kscLineDown, kscPageUp, kscPageDown, kscPosition, kscTrack, kscTop, kscBottom, kscEndScroll
};

using TLuScrollEvent = TEvent<TObject*, TLuScrollCode, int& /*position*/>;

class TLuEmbeddedScrollBar {
public:
  virtual ~TLuEmbeddedScrollBar() = default;

  // The bar as a control, owned by the host: parented, placed and shown by it.
  virtual TControl& BarControl() = 0;

  virtual int GetPosition() const = 0;
  virtual void SetPosition(int position) = 0;
  virtual int GetMin() const = 0;
  virtual void SetMin(int min) = 0;
  virtual int GetMax() const = 0;
  virtual void SetMax(int max) = 0;
  virtual int GetPageSize() const = 0;
  virtual void SetPageSize(int pageSize) = 0;

  virtual void SetKind(TScrollBarKind kind) = 0;
  virtual void SetBorderWidth(int width) = 0;
  virtual void SetTransparent(bool transparent) = 0;
  virtual void SetOnScroll(TLuScrollEvent handler) = 0;
};
