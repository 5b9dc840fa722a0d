/*
 * Draws the scroll bar from named pieces of its skin copy, chosen by orientation with fallbacks,
 * and takes the button length from the skin. Each draw step falls back to the plain look when no
 * skin is usable, while the base geometry still places every part.
 */
#include "controls/SkinScrollBar.h"

#include "draw/CanvasHelpers.h"

#include "platform/framework/Published.h"

DEFINE_CLASS(TLuSkinScrollBar,
  PUBLISHED(TLuSkinScrollBar, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinScrollBar, Version, GetVersion, SetVersion),
  PUBLISHED(TLuSkinScrollBar, Vestrel, GetVestrel, SetVestrel))

TLuSkinScrollBar::TLuSkinScrollBar(TComponent* owner)
    : TLuSkinned("ScrollBar", owner) {
  // With no border, the parts reach the edges of the client area.
  SetBorderWidth(0);
}

TLuSkinScrollBar::~TLuSkinScrollBar() = default;

TLuSkinObject* TLuSkinScrollBar::Piece(std::initializer_list<std::string_view> names) const {
  // Names are tried in order, so an orientation-specific piece wins over the generic one.
  for (std::string_view name : names)
    if (TLuSkinObject* piece = SkinCopy()->FindObjectByName(name)) return piece;
  return nullptr;
}

// The bar takes its thickness from the skin's frame.
void TLuSkinScrollBar::Adopt(TLuSkinObject&) {
  if (Vertical()) {
    if (TLuSkinObject* frame = Piece({"VertFrame", "Frame"})) SetWidth(frame->Width());
  } else if (TLuSkinObject* frame = Piece({"HorzFrame", "Frame"})) {
    SetHeight(frame->Height());
  }
}

TLuState TLuSkinScrollBar::PartState(TLuScrollPart part) const {
  if (!GetEnabled()) return ssDisabled;
  // The slider counts as pressed while it is dragged, every other part while it is pressed.
  if (part == sbpSlider ? Dragging() : PartPressed(part)) return ssPressed;
  if (PartHovered(part)) return ssHot;
  return ssNormal;
}

int TLuSkinScrollBar::GetBtnSize() const {
  // The skin's button length applies along the axis; without that piece the metric-based size is
  // used.
  if (UseSkin()) {
    if (TLuSkinObject* button = Piece({Vertical() ? "TopButton" : "LeftButton"}))
      return Vertical() ? button->Height() : button->Width();
  }
  return inherited::GetBtnSize();
}

void TLuSkinScrollBar::DrawPiece(TLuSkinObject* piece, const TRect& bounds, TLuState state) {
  // A missing piece is skipped without drawing anything.
  if (!piece) return;
  piece->SetState(state);
  piece->SetBoundsRect(bounds);
  piece->Draw(PaintDC());
}

void TLuSkinScrollBar::DrawBorder() {
  // A skinned bar draws no separate border.
  if (!UseSkin()) inherited::DrawBorder();
}

void TLuSkinScrollBar::DrawBackground() {
  if (!UseSkin()) return inherited::DrawBackground();
  TLuSkinObject* frame = Piece({Vertical() ? "VertFrame" : "HorzFrame", "Frame"});
  // Without a frame piece the background stays unpainted.
  if (!frame) return;
  frame->SetBoundsRect(ClientRect());
  frame->Draw(PaintDC());
}

void TLuSkinScrollBar::DrawLeftTopBtn() {
  if (!UseSkin()) return inherited::DrawLeftTopBtn();
  DrawPiece(Piece({Vertical() ? "TopButton" : "LeftButton"}), GetLeftTopBtnRect(), PartState(sbpLeftTopButton));
}

void TLuSkinScrollBar::DrawRightBottomBtn() {
  if (!UseSkin()) return inherited::DrawRightBottomBtn();
  DrawPiece(Piece({Vertical() ? "BottomButton" : "RightButton"}), GetRightBottomBtnRect(),
            PartState(sbpRightBottomButton));
}

void TLuSkinScrollBar::DrawSlider() {
  if (!UseSkin()) return inherited::DrawSlider();
  DrawPiece(Piece({Vertical() ? "VertSlider" : "HorzSlider", "Slider"}), GetSliderRect(), PartState(sbpSlider));
}

void TLuSkinScrollBar::DrawLeftTopTrack() {
  if (!UseSkin()) return inherited::DrawLeftTopTrack();
  // Skinned pressed tracks use clBtnShadow, lighter than the plain look's dark shadow.
  FillRect(PaintDC(), GetLeftTopTrackRect(), clBtnShadow);
}

void TLuSkinScrollBar::DrawRightBottomTrack() {
  if (!UseSkin()) return inherited::DrawRightBottomTrack();
  FillRect(PaintDC(), GetRightBottomTrackRect(), clBtnShadow);
}
