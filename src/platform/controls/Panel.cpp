/*
 * The bevel setters store a value and repaint only when it changes, and a text change also
 * repaints. Paint draws the outer bevel, then the inner one, fills what is left with Color and
 * centres the caption there.
 */
#include "platform/controls/Panel.h"

#include "platform/controls/Bevel.h"
#include "platform/controls/ControlText.h"
#include "platform/framework/Published.h"
#include "platform/gfx/TextFormat.h"

#include <algorithm>

DEFINE_ENUM_INFO(TBevelCut, bvNone, bvLowered, bvRaised, bvSpace)

DEFINE_CLASS(TPanel,
  PUBLISHED(TPanel, BevelInner, GetBevelInner, SetBevelInner).Default(bvNone),
  PUBLISHED(TPanel, BevelOuter, GetBevelOuter, SetBevelOuter).Default(bvRaised),
  PUBLISHED(TPanel, BevelWidth, GetBevelWidth, SetBevelWidth).Default(1))

TPanel::TPanel(TComponent* owner) : TCustomControl(owner) {
  FControlStyle.Include(csAcceptsControls).Include(csOpaque);
  SetBounds(0, 0, 185, 41);
  SetColor(clBtnFace);
}

void TPanel::SetBevelInner(TBevelCut v) {
  if (FBevelInner == v) return;
  FBevelInner = v;
  Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v) {
  if (FBevelOuter == v) return;
  FBevelOuter = v;
  Invalidate();
}

void TPanel::SetBevelWidth(int v) {
  // A negative width is stored as 0, so -3 becomes 0.
  v = std::max(v, 0);
  if (FBevelWidth == v) return;
  FBevelWidth = v;
  Invalidate();
}

void TPanel::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  if (message.Msg == CM_TEXTCHANGED) Invalidate();
}

void TPanel::CreateParams(TCreateParams& params) {
  inherited::CreateParams(params);
  params.Background = CLR_NONE;  // Paint covers the whole window
}

void TPanel::PaintBevel(TDC& dc, TRect& r, TBevelCut cut) const {
  switch (cut) {
    case bvNone:
      break;
    case bvLowered:
      Frame3D(dc, r, clBtnShadow, clBtnHighlight, FBevelWidth);
      break;
    case bvRaised:
      Frame3D(dc, r, clBtnHighlight, clBtnShadow, FBevelWidth);
      break;
    case bvSpace:
      // Both edges are drawn in Color, so the bevel takes up BevelWidth pixels but shows no frame.
      Frame3D(dc, r, GetColor(), GetColor(), FBevelWidth);
      break;
  }
}

void TPanel::Paint() {
  TDC& dc = *Canvas().Handle();
  TRect r = ClientRect();
  // Order matters: r is passed on by reference through the outer bevel, the inner bevel, the fill
  // and the caption.
  PaintBevel(dc, r, FBevelOuter);
  PaintBevel(dc, r, FBevelInner);
  dc.FillRect(r, GetColor());
  // A disabled panel draws its caption in the disabled text state.
  DrawControlText(dc, GetCaption(), r, DT_CENTER | DT_VCENTER | DT_SINGLELINE, *GetFont(),
                  GetEnabled() ? TTextState::Enabled : TTextState::Disabled);
}
