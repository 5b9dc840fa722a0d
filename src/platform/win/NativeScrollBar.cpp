/*
 * Does the arithmetic of a scroll bar's state: range, page, position, and the track position used
 * while dragging. It also maps that state to pixels. Positions stay within FMin to FMin + Span(),
 * where Span subtracts page - 1 so the last page ends at FMax. Layout turns the state into arrow
 * and thumb sizes, PartAt names the part at a pixel offset, and PosFromThumb inverts the thumb
 * mapping for dragging.
 */
#include "platform/win/NativeScrollBar.h"

#include <algorithm>

namespace {

// a * b / c rounded to the nearest integer, in 64 bits.
int MulDiv(int a, int b, int c) {
  const int64_t product = int64_t(a) * b;
  const int64_t half = c / 2;
  // Rounds half away from zero: 5 * 1 / 2 gives (5 + 1) / 2 = 3, and -5 * 1 / 2 gives (-5 - 1) / 2
  // = -3.
  return int((product >= 0 ? product + half : product - half) / c);
}

}  // namespace

int TNativeScrollBar::Span() const {
  // Example: Min 0, Max 99, Page 10 gives span 99 - 0 - 9 = 90, so positions run from 0 to 90.
  const int64_t page = FPage > 0 ? int64_t(FPage) - 1 : 0;
  return int(std::max<int64_t>(0, int64_t(FMax) - FMin - page));
}

int TNativeScrollBar::MaxPos() const { return FMin + Span(); }

int TNativeScrollBar::ClampPos(int pos) const { return std::clamp(pos, FMin, MaxPos()); }

bool TNativeScrollBar::IsScrollable() const {
  const int64_t range = int64_t(FMax) - FMin;
  // Scrolling needs a nonzero range and a page no larger than that range.
  return range > 0 && (FPage == 0 || int64_t(FPage) <= range);
}

int TNativeScrollBar::SetInfo(const SCROLLINFO& info) {
  if (info.fMask & SIF_RANGE) {
    FMin = info.nMin;
    FMax = std::max(info.nMax, info.nMin);
  }
  if (info.fMask & SIF_PAGE) FPage = info.nPage;
  // A page is capped at the count of positions, Max - Min + 1, so a page larger than the content
  // shows all of it.
  const int64_t range = int64_t(FMax) - FMin + 1;
  if (int64_t(FPage) > range) FPage = UINT(range);
  if (info.fMask & SIF_POS) FPos = info.nPos;
  FPos = ClampPos(FPos);
  // The track position is clamped as well, so a range change during a drag cannot leave it out of
  // bounds.
  FTrackPos = ClampPos(FTrackPos);
  return FPos;
}

void TNativeScrollBar::GetInfo(SCROLLINFO& info) const {
  if (info.fMask & SIF_RANGE) {
    info.nMin = FMin;
    info.nMax = FMax;
  }
  if (info.fMask & SIF_PAGE) info.nPage = FPage;
  if (info.fMask & SIF_POS) info.nPos = FPos;
  if (info.fMask & SIF_TRACKPOS) info.nTrackPos = FTracking ? FTrackPos : FPos;
}

int TNativeScrollBar::SetPos(int pos) {
  const int previous = FPos;
  FPos = ClampPos(pos);
  return previous;
}

TScrollLayout TNativeScrollBar::Layout(int length, int arrowSize, int fixedThumb) const {
  TScrollLayout layout;
  layout.Length = std::max(0, length);
  // When there is not room for both arrows, each arrow gets half the length and there is no thumb.
  if (layout.Length < 2 * arrowSize) {
    layout.Arrow = layout.Length / 2;
    return layout;
  }
  layout.Arrow = arrowSize;
  const int track = layout.Length - 2 * arrowSize;
  const int span = Span();
  if (IsDisabled() || span <= 0) return layout;
  const int64_t range = int64_t(FMax) - FMin + 1;
  // A page of 0 uses the caller's fixed thumb size. Otherwise the thumb is proportional: track
  // 200, page 10 and range 100 give 20 pixels, but never less than MinThumbSize.
  const int size = FPage == 0 ? fixedThumb
                              : std::max(MinThumbSize, int(int64_t(track) * FPage / range));
  if (size > track) return layout;
  const int pos = FTracking ? FTrackPos : FPos;
  layout.HasThumb = true;
  layout.ThumbSize = size;
  // Example: Min 0, position 45, span 90, track 200 and thumb 20 give 45 * 180 / 90 = 90 pixels
  // after the first arrow.
  layout.ThumbStart = arrowSize + MulDiv(std::clamp(pos, FMin, MaxPos()) - FMin, track - size, span);
  return layout;
}

TScrollPart TNativeScrollBar::PartAt(const TScrollLayout& layout, int offset) {
  if (offset < 0 || offset >= layout.Length) return TScrollPart::None;
  if (offset < layout.Arrow) return TScrollPart::LineUp;
  if (offset >= layout.Length - layout.Arrow) return TScrollPart::LineDown;
  if (!layout.HasThumb) return TScrollPart::None;
  if (offset < layout.ThumbStart) return TScrollPart::PageUp;
  if (offset < layout.ThumbStart + layout.ThumbSize) return TScrollPart::Thumb;
  return TScrollPart::PageDown;
}

int TNativeScrollBar::PosFromThumb(const TScrollLayout& layout, int thumbStart) const {
  const int travel = layout.Length - 2 * layout.Arrow - layout.ThumbSize;
  // With no thumb, or no room for it to move, every drag maps to FMin.
  if (!layout.HasThumb || travel <= 0) return FMin;
  const int offset = std::clamp(thumbStart - layout.Arrow, 0, travel);
  return ClampPos(FMin + MulDiv(offset, Span(), travel));
}
