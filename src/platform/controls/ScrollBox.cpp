/*
 * Changing BorderStyle or Ctl3D recreates the window, because both take effect only through
 * CreateParams. The bevel properties are only stored.
 */
#include "platform/controls/ScrollBox.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TScrollBox,
  PUBLISHED(TScrollBox, BevelInner, GetBevelInner, SetBevelInner).Default(bvNone),
  PUBLISHED(TScrollBox, BevelOuter, GetBevelOuter, SetBevelOuter).Default(bvNone),
  PUBLISHED(TScrollBox, BorderStyle, GetBorderStyle, SetBorderStyle).Default(bsSingle),
  PUBLISHED(TScrollBox, Ctl3D, GetCtl3D, SetCtl3D).Default(true))

TScrollBox::TScrollBox(TComponent* owner) : TScrollingWinControl(owner) {
  FControlStyle.Include(csAcceptsControls);
  FBorderStyle = bsSingle;
  SetBounds(0, 0, 185, 41);
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
  if (FBorderStyle == style) return;
  FBorderStyle = style;
  RecreateWnd();
}

void TScrollBox::SetCtl3D(bool on) {
  if (FCtl3D == on) return;
  FCtl3D = on;
  RecreateWnd();
}

void TScrollBox::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  // Only bsSingle adds a frame: a client edge when Ctl3D is on, otherwise WS_BORDER.
  if (FBorderStyle != bsSingle) return;
  if (FCtl3D)
    params.ExStyle |= WS_EX_CLIENTEDGE;
  else
    params.Style |= WS_BORDER;
}
