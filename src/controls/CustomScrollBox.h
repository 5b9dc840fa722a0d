// TLuCustomScrollBox: the platform's scrolling container dressed by the
// toolkit like the memo: its border is painted over the non-client frame in
// place of the platform's (whose frame and native bars are never painted),
// its background in the erase step, 2 pixels beyond the client area, and
// toolkit scroll bars lie over the native ones (a TLuSubScrollBar), showing
// as soon as the children reach past the client area.
#pragma once

#include "controls/DressedHost.h"

#include "platform/controls/ScrollBox.h"

extern template class TLuDressedHost<TScrollBox>;

class TLuCustomScrollBox : public TLuDressedHost<TScrollBox> {
  DECLARE_CLASS(TLuCustomScrollBox, TLuDressedHost<TScrollBox>)

public:
  explicit TLuCustomScrollBox(TComponent* owner);

  void Dispatch(TMessage& message) override;

protected:
  // `factory` makes the bars laid over the native ones (plain toolkit bars without one).
  TLuCustomScrollBox(TComponent* owner, const TLuScrollBarFactory& factory);
};
