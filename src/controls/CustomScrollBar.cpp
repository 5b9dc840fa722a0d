/*
 * Implements the bar's value model, stepping and mouse handling. Setters keep Position within
 * [Min, Max] and PageSize within Max-Min+1, and position changes fire OnChange. Every step goes
 * through ScrollTo, which proposes a position to OnScroll and applies what the handler leaves. A
 * pressed button or track steps once, then a lazily created timer calls RepeatStep, first after
 * the keyboard delay and then at the repeat rate, until StopRepeat on release, at the end of an
 * auto-scroll, or on an exception. Per-part hover flags are refreshed on mouse moves and on each
 * repeat.
 */
#include "controls/CustomScrollBar.h"

#include "platform/forms/PublishedEvent.h"
#include "platform/forms/Timer.h"
#include "platform/framework/Published.h"
#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <algorithm>
#include <cmath>

DEFINE_ENUM_INFO(TScrollBarKind, sbHorizontal, sbVertical)

DEFINE_CLASS(TLuCustomScrollBar,
  PUBLISHED(TLuCustomScrollBar, BorderWidth, GetBorderWidth, SetBorderWidth).Default(1),
  PUBLISHED(TLuCustomScrollBar, Kind, GetKind, SetKind).Default(sbHorizontal),
  PUBLISHED(TLuCustomScrollBar, LargeChange, GetLargeChange, SetLargeChange).Default(1),
  PUBLISHED(TLuCustomScrollBar, Max, GetMax, SetMax).Default(100),
  PUBLISHED(TLuCustomScrollBar, Min, GetMin, SetMin).Default(0),
  PUBLISHED(TLuCustomScrollBar, PageSize, GetPageSize, SetPageSize).Default(0),
  PUBLISHED(TLuCustomScrollBar, Position, GetPosition, SetPosition).Default(0),
  PUBLISHED(TLuCustomScrollBar, ShowButtons, GetShowButtons, SetShowButtons).Default(true),
  PUBLISHED(TLuCustomScrollBar, SmallChange, GetSmallChange, SetSmallChange).Default(1),
  PUBLISHED_EVENT(TLuCustomScrollBar, OnChange),
  PUBLISHED_EVENT(TLuCustomScrollBar, OnScroll))

namespace {

// Caps LargeChange and SmallChange, so steps stay within 1..32767.
constexpr int MaxChange = 32767;

// Milliseconds before a held part starts repeating: (setting 0..3 + 1) * 200.
int KeyboardDelay() {
  int setting = 0;
  SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &setting, 0);
  // Out-of-range values still give 200..800 ms, and a failed call leaves 0, giving 200. For
  // example, setting 2 gives 600 ms.
  return (std::clamp(setting, 0, 3) + 1) * 200;
}

// Milliseconds between repeats: 1000 / ((setting 0..31 + 1) * 2.3), rounded.
int KeyboardRepeat() {
  DWORD setting = 0;
  SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &setting, 0);
  // Setting 0 gives 435 ms and setting 31 gives 1000/73.6, rounded to 14 ms.
  return int(std::nearbyint(1000.0 / ((std::min<DWORD>(setting, 31) + 1) * 2.3)));
}

}  // namespace

TLuCustomScrollBar::TLuCustomScrollBar(TComponent* owner) : TLuGraphicControl(owner) {
  FControlStyle.Include(csCaptureMouse);
  SetBounds(GetLeft(), GetTop(), 121, GetSystemMetrics(SM_CYVTHUMB));
  SetPerformance(kspDoubleBuffer);
}

TLuCustomScrollBar::~TLuCustomScrollBar() = default;

// --- value model

void TLuCustomScrollBar::SetPosition(int position) {
  // Compared before clamping: asking for more than Max at Max still reports a change.
  if (position == FPosition) return;
  FPosition = std::clamp(position, FMin, FMax);
  Invalidate();
  Change();
}

void TLuCustomScrollBar::SetMax(int max) {
  if (max == FMax) return;
  // Max never drops below Min. A position above it is pulled in through SetPosition, so OnChange
  // fires. The page shrinks to the range: with Min 0 and Max 9, a page of 20 becomes 10.
  FMax = std::max(max, FMin);
  if (FPosition > FMax) SetPosition(FMax);
  if (FMax - FMin + 1 < FPageSize) FPageSize = FMax - FMin + 1;
  Invalidate();
}

void TLuCustomScrollBar::SetMin(int min) {
  if (min == FMin) return;
  // Mirrors SetMax: Min never rises above Max, and the position and page follow.
  FMin = std::min(min, FMax);
  if (FPosition < FMin) SetPosition(FMin);
  if (FMax - FMin + 1 < FPageSize) FPageSize = FMax - FMin + 1;
  Invalidate();
}

void TLuCustomScrollBar::SetPageSize(int pageSize) {
  // A negative page is ignored rather than clamped.
  if (pageSize == FPageSize || pageSize < 0) return;
  FPageSize = std::min(pageSize, FMax - FMin + 1);
  Invalidate();
}

// Only stores the value; nothing is drawn from it until the next step.
void TLuCustomScrollBar::SetLargeChange(int change) { FLargeChange = std::clamp(change, 1, MaxChange); }

void TLuCustomScrollBar::SetSmallChange(int change) { FSmallChange = std::clamp(change, 1, MaxChange); }

void TLuCustomScrollBar::SetKind(TScrollBarKind kind) {
  if (kind == FKind) return;
  FKind = kind;
  Invalidate();
}

void TLuCustomScrollBar::SetBorderWidth(int width) {
  if (width == FBorderWidth) return;
  FBorderWidth = width;
  Invalidate();
}

void TLuCustomScrollBar::SetShowButtons(bool show) {
  if (show == FShowButtons) return;
  FShowButtons = show;
  Invalidate();
}

void TLuCustomScrollBar::Change() { OnChange(this); }

void TLuCustomScrollBar::Scroll(TLuScrollCode code, int& position) { OnScroll(this, code, position); }

// Reports `code` with `position` proposed and applies what the handler leaves.
void TLuCustomScrollBar::ScrollTo(TLuScrollCode code, int position) {
  // The handler may rewrite the position. SetPosition clamps whatever it leaves.
  Scroll(code, position);
  SetPosition(position);
}

// --- stepping

void TLuCustomScrollBar::ScrollStep(TLuScrollCode code) {
  // Without a page, page steps use LargeChange. With Position 50, PageSize 0 and LargeChange 10,
  // kscPageUp targets 40.
  int page = FPageSize < 1 ? FLargeChange : FPageSize;
  int target = FPosition;
  switch (code) {
    case kscLineUp: target = FPosition - FSmallChange; break;
    case kscLineDown: target = FPosition + FSmallChange; break;
    case kscPageUp: target = FPosition - page; break;
    case kscPageDown: target = FPosition + page; break;
    case kscTop: target = FMin; break;
    case kscBottom: target = FMax; break;
    // Track, position and end codes are not steps and do nothing here.
    default: return;
  }
  // The target is clamped before the handler sees it.
  ScrollTo(code, std::clamp(target, FMin, FMax));
  // Reaching the end of the range turns the matching auto-scroll off, which stops the timer.
  if (code == kscLineUp && FPosition <= FMin) SetAutoScrollUp(false);
  if (code == kscLineDown && FPosition >= FMax) SetAutoScrollDown(false);
}

void TLuCustomScrollBar::SetAutoScrollUp(bool on) {
  if (on == FAutoScrollUp) return;
  FAutoScrollUp = on;
  // Switching off stops repeating. Switching on clears the opposite switch and starts the timer at
  // the repeat rate with no immediate step.
  if (!on) return StopRepeat();
  SetAutoScrollDown(false);
  PartPress(false);
}

void TLuCustomScrollBar::SetAutoScrollDown(bool on) {
  if (on == FAutoScrollDown) return;
  FAutoScrollDown = on;
  if (!on) return StopRepeat();
  SetAutoScrollUp(false);
  PartPress(false);
}

void TLuCustomScrollBar::PartPress(bool first) {
  // The timer is made on first use and reused afterwards, starting disabled until an interval is
  // set.
  if (!FRepeatTimer) {
    FRepeatTimer = std::make_unique<TTimer>(nullptr);
    FRepeatTimer->SetEnabled(false);
    FRepeatTimer->OnTimer = TNotifyEvent([this](TObject*) { RepeatStep(); });
  }
  if (first) {
    // The first press steps at once and waits the keyboard delay. Each RepeatStep resets the
    // interval to the repeat rate.
    RepeatStep();
    FRepeatTimer->SetInterval(KeyboardDelay());
  } else {
    FRepeatTimer->SetInterval(KeyboardRepeat());
  }
  FRepeatTimer->SetEnabled(true);
}

void TLuCustomScrollBar::StopRepeat() {
  if (FRepeatTimer) FRepeatTimer->SetEnabled(false);
}

void TLuCustomScrollBar::RepeatStep() {
  try {
    FRepeatTimer->SetInterval(KeyboardRepeat());
    // A pressed button still under the pointer, or an auto-scroll switch, gives line steps. The up
    // side is checked first.
    if (PartPressed(sbpLeftTopButton) || FAutoScrollUp) return ScrollStep(kscLineUp);
    if (PartPressed(sbpRightBottomButton) || FAutoScrollDown) return ScrollStep(kscLineDown);
    // The slider moves under the pointer as it pages: look again where the pointer is.
    for (auto [track, code] : {std::pair{sbpLeftTopTrack, kscPageUp}, std::pair{sbpRightBottomTrack, kscPageDown}}) {
      // Once the slider has paged up to a stationary pointer, the track is no longer under it.
      // PartPressed turns false and paging stops there.
      bool over = PtIn(track, FLastPoint);
      if (over != FHover[track]) {
        FHover[track] = over;
        Invalidate();
      }
      if (PartPressed(track)) return ScrollStep(code);
    }
  } catch (...) {
    StopRepeat();
    throw;
  }
}

// --- mouse

bool TLuCustomScrollBar::PartPressed(TLuScrollPart part) const {
  // FPressed holds only the four buttons and tracks. The slider test comes first, so FPressed is
  // never indexed with sbpSlider.
  return part != sbpSlider && FPressed[part] && FHover[part];
}

bool TLuCustomScrollBar::UpdateHover(TPoint point) {
  bool changed = false;
  for (int part = 0; part < int(FHover.size()); ++part) {
    bool isButton = part == sbpLeftTopButton || part == sbpRightBottomButton;
    // Hidden buttons are never hovered.
    bool over = (!isButton || FShowButtons) && PtIn(TLuScrollPart(part), point);
    changed |= over != FHover[part];
    FHover[part] = over;
  }
  return changed;
}

void TLuCustomScrollBar::MouseDown(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseDown(button, shift, x, y);
  if (button != TMouseButton::Left) return;
  FLastPoint = {x, y};
  UpdateHover(FLastPoint);
  if (PtIn(sbpSlider, FLastPoint)) {
    // Remembers where in the slider it was grasped, for example 7 for a press at 57 on a slider
    // starting at 50. A non-negative offset also makes Dragging true.
    FGrabOffset = Along(FLastPoint) - Along(GetSliderRect().TopLeft());
    ScrollTo(kscTrack, FPosition);
    Invalidate();
  }
  bool pressed = false;
  // Only buttons and tracks can be pressed, and only those also hovered start stepping.
  for (int part = 0; part < int(FPressed.size()); ++part)
    if (PtIn(TLuScrollPart(part), FLastPoint)) {
      FPressed[part] = true;
      pressed |= PartPressed(TLuScrollPart(part));
    }
  if (pressed) {
    Invalidate();
    PartPress(true);
  }
}

void TLuCustomScrollBar::MouseMove(unsigned shift, int x, int y) {
  inherited::MouseMove(shift, x, y);
  FLastPoint = {x, y};
  if (Dragging()) {
    int start = BackgroundStart();
    // The pointer less the grab offset is kept within the background and converted to a position,
    // which is reported as kscTrack.
    int coordinate = std::clamp(Along(FLastPoint) - FGrabOffset, start, start + BackgroundLength());
    int proposed = CoordinatePosition(coordinate);
    Scroll(kscTrack, proposed);
    SetPosition(CoordinatePosition(coordinate));
  }
  if (UpdateHover(FLastPoint)) Invalidate();
}

void TLuCustomScrollBar::MouseUp(TMouseButton button, unsigned shift, int x, int y) {
  inherited::MouseUp(button, shift, x, y);
  if (button != TMouseButton::Left) return;
  // A drag ends with kscPosition. Every left release clears the grab, the presses and the timer,
  // and reports kscEndScroll.
  if (Dragging()) ScrollTo(kscPosition, FPosition);
  FGrabOffset = -1;
  FPressed = {};
  StopRepeat();
  ScrollTo(kscEndScroll, FPosition);
  Invalidate();
}

void TLuCustomScrollBar::MouseLeave() {
  inherited::MouseLeave();
  // Nothing is repainted when no part was hovered.
  if (std::find(FHover.begin(), FHover.end(), true) == FHover.end()) return;
  FHover = {};
  Invalidate();
}

void TLuCustomScrollBar::Dispatch(TMessage& message) {
  inherited::Dispatch(message);
  // Redraws so the bar follows its new enabled state.
  if (message.Msg == CM_ENABLEDCHANGED) Invalidate();
}
