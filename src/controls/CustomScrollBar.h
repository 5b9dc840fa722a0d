// TLuCustomScrollBar: a scroll bar drawn by the toolkit (window-less).
//
// Value model: Position within [Min, Max]; PageSize (0 = no page, the slider
// keeps a fixed length) never exceeds the range. Setters clamp and repaint;
// OnChange follows every position change (also a clamped repeat of Max).
//
// Geometry along the axis (B = BorderWidth, t = the system thumb size): two
// buttons of t (half the length each when the bar is shorter than 2t), the
// background between them, a slider sized by the page (at least (t div 3)*2)
// and the two tracks on either side of it. Hit tests take rectangles as
// left-top inclusive, right-bottom exclusive.
//
// Mouse (left button): pressing the slider drags it (kscTrack while moving,
// kscPosition on release); pressing a button or track steps at once and then
// repeats on a timer (first after the keyboard delay, then at the keyboard
// repeat rate) while the part stays pressed and under the pointer; every
// gesture ends with kscEndScroll. Each step is reported through OnScroll with
// the proposed position, which the handler may change before it is applied.
// The auto-scroll switches repeat line steps without a press until the end
// of the range.
#pragma once

#include "controls/EmbeddedScrollBar.h"
#include "controls/GraphicControl.h"

#include <array>
#include <memory>

class TTimer;

DECLARE_ENUM_INFO(TScrollBarKind);

// The parts of a bar the pointer can be over.
enum TLuScrollPart : int { sbpLeftTopButton, sbpRightBottomButton, sbpLeftTopTrack, sbpRightBottomTrack, sbpSlider };

class TLuCustomScrollBar : public TLuGraphicControl, public TLuEmbeddedScrollBar {
  DECLARE_CLASS(TLuCustomScrollBar, TLuGraphicControl)

public:
  explicit TLuCustomScrollBar(TComponent* owner);
  ~TLuCustomScrollBar() override;

  // --- value model
  int GetPosition() const override { return FPosition; }
  void SetPosition(int position) override;
  int GetMin() const override { return FMin; }
  void SetMin(int min) override;
  int GetMax() const override { return FMax; }
  void SetMax(int max) override;
  int GetPageSize() const override { return FPageSize; }
  void SetPageSize(int pageSize) override;
  int GetLargeChange() const { return FLargeChange; }
  void SetLargeChange(int change);
  int GetSmallChange() const { return FSmallChange; }
  void SetSmallChange(int change);

  // --- look
  TScrollBarKind GetKind() const { return FKind; }
  void SetKind(TScrollBarKind kind) override;
  int GetBorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int width) override;
  bool GetShowButtons() const { return FShowButtons; }
  void SetShowButtons(bool show);
  void SetTransparent(bool transparent) override { TLuGraphicControl::SetTransparent(transparent); }
  TControl& BarControl() override { return *this; }
  void SetOnScroll(TLuScrollEvent handler) override { OnScroll = std::move(handler); }

  // --- stepping
  bool AutoScrollUp() const { return FAutoScrollUp; }
  void SetAutoScrollUp(bool on);
  bool AutoScrollDown() const { return FAutoScrollDown; }
  void SetAutoScrollDown(bool on);
  // One step as the keys would give it: line and page steps, top and bottom.
  void ScrollStep(TLuScrollCode code);

  // --- geometry (client coordinates)
  bool Vertical() const { return FKind == sbVertical; }
  virtual int GetBtnSize() const;
  virtual int GetSliderSize() const;
  TRect GetLeftTopBtnRect() const;
  TRect GetRightBottomBtnRect() const;
  TRect GetBackgroundRect() const;
  TRect GetSliderRect() const;
  TRect GetLeftTopTrackRect() const;
  TRect GetRightBottomTrackRect() const;
  bool PtIn(TLuScrollPart part, TPoint point) const;
  // Where the slider starts for the current position, and the position whose
  // slider starts at `coordinate` (both along the axis).
  int PositionCoordinate() const;
  int CoordinatePosition(int coordinate) const;
  bool SliderVisible() const;

  // --- state the drawing follows
  bool Dragging() const { return FGrabOffset != -1; }
  bool PartHovered(TLuScrollPart part) const { return FHover[part]; }
  // Pressed and still under the pointer.
  bool PartPressed(TLuScrollPart part) const;

  TNotifyEvent OnChange;
  TLuScrollEvent OnScroll;

  void Dispatch(TMessage& message) override;

protected:
  void PaintBuffer() override;
  virtual void DrawLeftTopBtn();
  virtual void DrawRightBottomBtn();
  virtual void DrawLeftTopTrack();
  virtual void DrawRightBottomTrack();
  virtual void DrawSlider();
  virtual void DrawBackground();
  virtual void DrawBorder();
  virtual void Change();
  virtual void Scroll(TLuScrollCode code, int& position);

  void MouseDown(TMouseButton button, unsigned shift, int x, int y) override;
  void MouseMove(unsigned shift, int x, int y) override;
  void MouseUp(TMouseButton button, unsigned shift, int x, int y) override;
  void MouseLeave() override;

  TDC& PaintDC() { return *Canvas().Handle(); }
  int ThumbSize() const;

private:
  // Along the axis: a point's coordinate, the background's start and length.
  int Along(TPoint point) const { return Vertical() ? point.Y : point.X; }
  int BackgroundStart() const;
  int BackgroundLength() const;
  int SliderSpan() const;
  void ScrollTo(TLuScrollCode code, int position);
  bool UpdateHover(TPoint point);
  void PartPress(bool first);
  void RepeatStep();
  void StopRepeat();

  TPoint FLastPoint{-1, -1};
  std::unique_ptr<TTimer> FRepeatTimer;
  int FGrabOffset = -1;
  std::array<bool, 5> FHover{};
  std::array<bool, 4> FPressed{};
  int FPosition = 0;
  int FMin = 0;
  int FBorderWidth = 1;
  int FMax = 100;
  int FPageSize = 0;
  TScrollBarKind FKind = sbHorizontal;
  bool FShowButtons = true;
  int FLargeChange = 1;
  int FSmallChange = 1;
  bool FAutoScrollUp = false;
  bool FAutoScrollDown = false;
};
