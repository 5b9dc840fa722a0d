// TLuSkinScrollBar: the toolkit scroll bar drawn from a skin. Its skin object
// (default "ScrollBar") may hold, by orientation, a frame ("VertFrame" or
// "HorzFrame", else "Frame") drawn over the whole bar, the buttons
// ("TopButton"/"BottomButton" or "LeftButton"/"RightButton") and a slider
// ("VertSlider" or "HorzSlider", else "Slider"), each drawn in its part's
// state (disabled, pressed, hot, normal); a missing piece is not drawn.
// Pressed tracks show in the button shadow colour. The button length comes
// from "TopButton" / "LeftButton", the bar's thickness from the frame when
// the skin is bound. Without a usable skin it draws its plain look.
#pragma once

#include "controls/CustomScrollBar.h"
#include "controls/Skinned.h"

class TLuSkinScrollBar : public TLuSkinned<TLuCustomScrollBar> {
  DECLARE_CLASS(TLuSkinScrollBar, TLuSkinned<TLuCustomScrollBar>)

public:
  explicit TLuSkinScrollBar(TComponent* owner);
  ~TLuSkinScrollBar() override;

  // The skin state a part draws in now.
  TLuState PartState(TLuScrollPart part) const;

  int GetBtnSize() const override;

protected:
  void Adopt(TLuSkinObject& copy) override;
  void DrawLeftTopBtn() override;
  void DrawRightBottomBtn() override;
  void DrawLeftTopTrack() override;
  void DrawRightBottomTrack() override;
  void DrawSlider() override;
  void DrawBackground() override;
  void DrawBorder() override;

private:
  // The first of `names` the copy holds, or null.
  TLuSkinObject* Piece(std::initializer_list<std::string_view> names) const;
  void DrawPiece(TLuSkinObject* piece, const TRect& bounds, TLuState state);
};
