// The plain look of TLuCustomScrollBar in the classic system colours.
#include "controls/CustomScrollBar.h"

#include "draw/CanvasHelpers.h"

#include "platform/win/FrameControls.h"

// Border, track background and buttons come first and the slider over them. Pressed tracks are
// filled only while a slider is visible, since their rectangles are taken from the slider's
// position.
void TLuCustomScrollBar::PaintBuffer() {
  inherited::PaintBuffer();
  DrawBorder();
  DrawBackground();
  if (FShowButtons) {
    DrawLeftTopBtn();
    DrawRightBottomBtn();
  }
  if (!SliderVisible()) return;
  DrawSlider();
  if (PartPressed(sbpLeftTopTrack)) DrawLeftTopTrack();
  if (PartPressed(sbpRightBottomTrack)) DrawRightBottomTrack();
}

void TLuCustomScrollBar::DrawBorder() {
  // Nothing is drawn when the border width is zero.
  if (FBorderWidth > 0) ::DrawEdge(PaintDC(), ClientRect(), clBtnShadow, clBtnHighlight);
}

void TLuCustomScrollBar::DrawBackground() {
  // The track background is a halftone of the scroll-bar and highlight colours.
  FillHalftoneRect(PaintDC(), GetBackgroundRect(), clScrollBar, clBtnHighlight);
}

namespace {

// A pressed arrow draws pushed and flat; a disabled bar greys its arrows whatever their pressed
// state.
UINT ArrowState(bool pressed, bool enabled) {
  return (pressed ? DFCS_PUSHED | DFCS_FLAT : 0) | (enabled ? 0 : DFCS_INACTIVE);
}

}  // namespace

void TLuCustomScrollBar::DrawLeftTopBtn() {
  UINT arrow = Vertical() ? DFCS_SCROLLUP : DFCS_SCROLLLEFT;
  DrawFrameControl(PaintDC(), GetLeftTopBtnRect(), DFC_SCROLL,
                   arrow | ArrowState(PartPressed(sbpLeftTopButton), GetEnabled()));
}

void TLuCustomScrollBar::DrawRightBottomBtn() {
  UINT arrow = Vertical() ? DFCS_SCROLLDOWN : DFCS_SCROLLRIGHT;
  DrawFrameControl(PaintDC(), GetRightBottomBtnRect(), DFC_SCROLL,
                   arrow | ArrowState(PartPressed(sbpRightBottomButton), GetEnabled()));
}

void TLuCustomScrollBar::DrawLeftTopTrack() { FillRect(PaintDC(), GetLeftTopTrackRect(), cl3DDkShadow); }

void TLuCustomScrollBar::DrawRightBottomTrack() { FillRect(PaintDC(), GetRightBottomTrackRect(), cl3DDkShadow); }

void TLuCustomScrollBar::DrawSlider() {
  TDC& dc = PaintDC();
  TRect r = GetSliderRect();
  FillRect(dc, r, clBtnFace);
  // While dragging, the slider shows a flat outline instead of the two edges.
  if (Dragging()) return DrawRect(dc, r, clBtnShadow);
  ::DrawEdge(dc, r.Inflate(-1, -1), clBtnHighlight, clBtnShadow);
  ::DrawEdge(dc, r, cl3DLight, cl3DDkShadow);
}
