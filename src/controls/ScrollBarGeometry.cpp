// Where the parts of a TLuCustomScrollBar lie, and how positions map to
// slider coordinates along the bar's axis.
#include "controls/CustomScrollBar.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Halves round to even, as all of the toolkit's rounding does.
int Round(double value) { return int(std::nearbyint(value)); }

}  // namespace

// The vertical thumb metric serves as the default thumb and button length in both orientations.
int TLuCustomScrollBar::ThumbSize() const { return GetSystemMetrics(SM_CYVTHUMB); }

int TLuCustomScrollBar::GetBtnSize() const {
  // The usable length along the bar's axis, inside both borders.
  int length = (Vertical() ? GetHeight() : GetWidth()) - 2 * FBorderWidth;
  int thumb = ThumbSize();
  // When two full buttons don't fit, each takes half the length: length 30 with a thumb of 17
  // gives 15.
  return length < 2 * thumb ? length / 2 : thumb;
}

TRect TLuCustomScrollBar::GetBackgroundRect() const {
  // Negative inflation shrinks the client rectangle by the border width on every side.
  TRect r = ClientRect().Inflate(-FBorderWidth, -FBorderWidth);
  // Without buttons the track runs over the whole inner length.
  if (!FShowButtons) return r;
  int button = GetBtnSize();
  if (Vertical()) return {r.Left, r.Top + button, r.Right, r.Bottom - button};
  return {r.Left + button, r.Top, r.Right - button, r.Bottom};
}

int TLuCustomScrollBar::BackgroundStart() const {
  TRect bg = GetBackgroundRect();
  return Vertical() ? bg.Top : bg.Left;
}

int TLuCustomScrollBar::BackgroundLength() const {
  TRect bg = GetBackgroundRect();
  return Vertical() ? bg.Height() : bg.Width();
}

TRect TLuCustomScrollBar::GetLeftTopBtnRect() const {
  int b = FBorderWidth, size = GetBtnSize();
  if (Vertical()) return {b, b, GetWidth() - b, b + size};
  return {b, b, b + size, GetHeight() - b};
}

TRect TLuCustomScrollBar::GetRightBottomBtnRect() const {
  int b = FBorderWidth, size = GetBtnSize(), w = GetWidth(), h = GetHeight();
  if (Vertical()) return {b, h - b - size, w - b, h - b};
  return {w - b - size, b, w - b, h - b};
}

// With a page the slider is proportional to PageSize over the count of positions, floored at two
// thirds of the thumb in integer steps: length 100, Min 0, Max 99, PageSize 10 gives 10, and the
// floor for a thumb of 17 is 17/3*2 = 10. A slider that fills the whole length gives 0, which
// hides it.
int TLuCustomScrollBar::GetSliderSize() const {
  int length = BackgroundLength();
  int size = ThumbSize();
  if (FPageSize > 0) {
    size = Round(double(length) * FPageSize / (double(FMax) - FMin + 1));
    size = std::max(size, ThumbSize() / 3 * 2);
  }
  return size < length ? size : 0;
}

// The number of positions the slider travels over (minus one without a page).
int TLuCustomScrollBar::SliderSpan() const { return FMax - FMin - FPageSize + (FPageSize != 0 ? 1 : 0); }

// Maps FPosition linearly onto the free travel: start 17, length 100, slider 10, Min 0, Max 99,
// PageSize 10 give travel 90 and span 90, so position 45 lands at 17 + 45 = 62.
int TLuCustomScrollBar::PositionCoordinate() const {
  int start = BackgroundStart();
  int span = SliderSpan();
  int travel = BackgroundLength() - GetSliderSize();
  // An empty range or span pins the slider to the start of the track.
  if (FMax - FMin - FPageSize + 1 <= 0 || span <= 0) return start;
  // A position past the last one the page allows pins the slider to the end of its travel.
  if (FPosition > FMax - FPageSize + 1) return uint16_t(start + travel);
  return uint16_t(start + Round(double(FPosition - FMin) * travel / span));
}

// Inverse of PositionCoordinate, clamped to Min and Max - PageSize + 1: with the numbers above,
// coordinate 62 gives 45. Zero travel or span returns 0 rather than Min.
int TLuCustomScrollBar::CoordinatePosition(int coordinate) const {
  int span = SliderSpan();
  int travel = BackgroundLength() - GetSliderSize();
  if (travel == 0 || span <= 0) return 0;
  int position = Round(double(coordinate - BackgroundStart()) * span / travel + FMin);
  return std::min(std::max(position, FMin), FMax - FPageSize + 1);
}

TRect TLuCustomScrollBar::GetSliderRect() const {
  TRect bg = GetBackgroundRect();
  int p = PositionCoordinate(), size = GetSliderSize();
  if (Vertical()) return {bg.Left, p, bg.Right, p + size};
  return {p, bg.Top, p + size, bg.Bottom};
}

// The track before the slider runs from the background start to the slider's leading edge.
TRect TLuCustomScrollBar::GetLeftTopTrackRect() const {
  TRect bg = GetBackgroundRect();
  int p = PositionCoordinate();
  if (Vertical()) return {bg.Left, bg.Top, bg.Right, p};
  return {bg.Left, bg.Top, p, bg.Bottom};
}

// The track after the slider runs from its trailing edge to the background end.
TRect TLuCustomScrollBar::GetRightBottomTrackRect() const {
  TRect bg = GetBackgroundRect();
  int end = PositionCoordinate() + GetSliderSize();
  if (Vertical()) return {bg.Left, end, bg.Right, bg.Bottom};
  return {end, bg.Top, bg.Right, bg.Bottom};
}

// Hit tests use the same rectangles as painting, so a geometry change moves both together.
bool TLuCustomScrollBar::PtIn(TLuScrollPart part, TPoint point) const {
  switch (part) {
    case sbpLeftTopButton: return GetLeftTopBtnRect().Contains(point);
    case sbpRightBottomButton: return GetRightBottomBtnRect().Contains(point);
    case sbpLeftTopTrack: return GetLeftTopTrackRect().Contains(point);
    case sbpRightBottomTrack: return GetRightBottomTrackRect().Contains(point);
    case sbpSlider: return GetSliderRect().Contains(point);
  }
  // Reached only for a part value outside the enumerated ones.
  return false;
}

// A disabled bar, or a slider sized 0 because it didn't fit, has no visible slider.
bool TLuCustomScrollBar::SliderVisible() const {
  return GetEnabled() && !GetSliderRect().IsEmpty();
}
