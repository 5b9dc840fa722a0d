/*
 * Builds the scroll box on the dressed host and takes over the non-client paint, drawing the
 * toolkit border instead of the platform frame.
 */
#include "controls/CustomScrollBox.h"

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Published.h"

DEFINE_CLASS(TLuCustomScrollBox)

TLuCustomScrollBox::TLuCustomScrollBox(TComponent* owner) : TLuCustomScrollBox(owner, nullptr) {}

TLuCustomScrollBox::TLuCustomScrollBox(TComponent* owner, const TLuScrollBarFactory& factory)
    : TLuDressedHost(owner, factory) {}

void TLuCustomScrollBox::Dispatch(TMessage& message) {
  if (message.Msg != WM_NCPAINT) return inherited::Dispatch(message);
  PaintNonClient();
  message.Result = 0;
}
