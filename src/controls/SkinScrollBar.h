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
#include "controls/SkinBinding.h"

class TLuSkinScrollBar : public TLuCustomScrollBar {
  DECLARE_CLASS(TLuSkinScrollBar, TLuCustomScrollBar)

public:
  explicit TLuSkinScrollBar(TComponent* owner);
  ~TLuSkinScrollBar() override;

  TLuVestrel* GetVestrel() const { return FSkin.GetVestrel(); }
  void SetVestrel(TLuVestrel* manager) { FSkin.SetVestrel(manager); }
  const std::string& GetSkinObject() const { return FSkin.GetSkinObject(); }
  void SetSkinObject(const std::string& name) { FSkin.SetSkinObject(name); }
  std::string GetVersion() const { return TLuSkinBinding::Version(); }
  void SetVersion(const std::string&) {}

  bool UseSkin() const { return FSkin.UseSkin(); }
  TLuSkinObject* SkinCopy() const { return FSkin.Copy(); }
  // The skin state a part draws in now.
  TLuState PartState(TLuScrollPart part) const;

  int GetBtnSize() const override;
  void Dispatch(TMessage& message) override;

protected:
  void DrawLeftTopBtn() override;
  void DrawRightBottomBtn() override;
  void DrawLeftTopTrack() override;
  void DrawRightBottomTrack() override;
  void DrawSlider() override;
  void DrawBackground() override;
  void DrawBorder() override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  void Adopt(TLuSkinObject& copy);
  // The first of `names` the copy holds, or null.
  TLuSkinObject* Piece(std::initializer_list<std::string_view> names) const;
  void DrawPiece(TLuSkinObject* piece, const TRect& bounds, TLuState state);

  TLuSkinBinding FSkin;
};
