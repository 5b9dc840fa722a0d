#include "platform/gfx/Blit.h"

#include "platform/gfx/RasterOps.h"
#include "platform/gfx/SystemColors.h"

#include <algorithm>
#include <cstring>
#include <vector>

// A copy with both rectangles normalised to surface coordinates; a mirrored
// axis reads its source from the far end.
struct TBlitRequest {
  TRect To;
  TRect From;
  bool MirrorX = false;
  bool MirrorY = false;
};

// One axis of a copy, computed once per call: the source coordinate of every
// destination coordinate from First on.
struct TBlitAxis {
  int First = 0;
  std::vector<int> Source;
};

// Normalises a start and a possibly negative extent; true when it was negative.
static bool NormaliseSpan(int& start, int& length) {
  if (length >= 0) return false;
  start += length;
  length = -length;
  return true;
}

static TBlitRequest MakeRequest(TPoint to, int w, int h, TPoint from, int sw, int sh) {
  const bool flipW = NormaliseSpan(to.X, w), flipH = NormaliseSpan(to.Y, h);
  const bool flipSW = NormaliseSpan(from.X, sw), flipSH = NormaliseSpan(from.Y, sh);
  return {TRect::FromSize(to.X, to.Y, w, h), TRect::FromSize(from.X, from.Y, sw, sh), flipW != flipSW, flipH != flipSH};
}

// Destination coordinates [destStart, destStart + destLength) limited to
// [clipLo, clipHi), each mapped by 16.16 stepping into the source span, and
// trimmed to the ones whose source lies in [0, sourceLimit). The mapping is
// monotonic, so the ones kept are contiguous.
static TBlitAxis MapAxis(int destStart, int destLength, int sourceStart, int sourceLength, bool mirrored, int clipLo,
                         int clipHi, int sourceLimit) {
  TBlitAxis axis;
  const int64_t lo = std::max<int64_t>(destStart, clipLo);
  const int64_t hi = std::min<int64_t>(int64_t(destStart) + destLength, clipHi);
  const int64_t step = (int64_t(sourceLength) << 16) / destLength;
  axis.First = int(lo);
  for (int64_t d = lo; d < hi; ++d) {
    const int64_t k = ((d - destStart) * step) >> 16;
    const int64_t s = mirrored ? int64_t(sourceStart) + sourceLength - 1 - k : sourceStart + k;
    const bool inside = s >= 0 && s < sourceLimit;
    if (inside)
      axis.Source.push_back(int(s));
    else if (axis.Source.empty())
      ++axis.First;
    else
      break;
  }
  return axis;
}

// The part of `source` an axis pair reads, copied out so that a copy within
// one surface reads the pixels as they were before it started.
static TSurface Snapshot(const TSurface& source, TBlitAxis& columns, TBlitAxis& rows) {
  const auto [colLo, colHi] = std::minmax_element(columns.Source.begin(), columns.Source.end());
  const auto [rowLo, rowHi] = std::minmax_element(rows.Source.begin(), rows.Source.end());
  const TRect box{*colLo, *rowLo, *colHi + 1, *rowHi + 1};
  TSurface copy(box.Width(), box.Height());
  for (int y = box.Top; y < box.Bottom; ++y)
    std::memcpy(copy.Row(y - box.Top), source.Row(y) + box.Left, size_t(box.Width()) * sizeof(TPixel));
  for (int& c : columns.Source) c -= box.Left;
  for (int& r : rows.Source) r -= box.Top;
  return copy;
}

struct TBlitCopyOp {
  static constexpr bool IsPlainCopy = true;
  TPixel operator()(TPixel s, TPixel) const { return s; }
};

struct TBlitKeyedOp {
  static constexpr bool IsPlainCopy = false;
  TPixel Key;  // colour bytes only
  TPixel operator()(TPixel s, TPixel d) const { return (s & ColorBytes) == Key ? d : s; }
};

struct TBlitRasterOp {
  static constexpr bool IsPlainCopy = false;
  uint8_t Table;
  TPixel Pattern;
  TPixel operator()(TPixel s, TPixel d) const { return ApplyRop3(Table, Pattern, s, d); }
};

struct TBlitComposeOp {
  static constexpr bool IsPlainCopy = false;
  TPixel operator()(TPixel s, TPixel d) const { return ComposeOver(s, d); }
};

// The pixel loops: one unscaled run reads consecutive source pixels (plain
// copies become memcpy), a scaled run reads through the column table.
template <bool Unscaled, class TOp>
static void RunBlit(TSurface& dest, const TRegion& drawable, const TSurface& source, const TBlitAxis& columns,
                    const TBlitAxis& rows, TOp op) {
  const TRect area{columns.First, rows.First, columns.First + int(columns.Source.size()),
                   rows.First + int(rows.Source.size())};
  for (const TRect& clip : drawable.Rects()) {
    const TRect r = clip.Intersect(area);
    if (r.IsEmpty()) continue;
    const int* sourceColumn = columns.Source.data() + (r.Left - columns.First);
    for (int y = r.Top; y < r.Bottom; ++y) {
      const TPixel* from = source.Row(rows.Source[size_t(y - rows.First)]);
      TPixel* to = dest.Row(y) + r.Left;
      const int count = r.Width();
      if constexpr (Unscaled) {
        from += sourceColumn[0];
        if constexpr (TOp::IsPlainCopy)
          std::memcpy(to, from, size_t(count) * sizeof(TPixel));
        else
          for (int i = 0; i < count; ++i) to[i] = op(from[i], to[i]);
      } else {
        for (int i = 0; i < count; ++i) to[i] = op(from[sourceColumn[i]], to[i]);
      }
    }
  }
}

template <class TOp>
static void ExecuteBlit(TDC& dest, const TSurface& source, const TBlitRequest& request, TOp op) {
  if (request.To.IsEmpty() || request.From.IsEmpty() || source.IsEmpty()) return;
  const TRect clip = dest.DrawableRegion().Bounds().Intersect(dest.Target().Bounds());
  TBlitAxis columns = MapAxis(request.To.Left, request.To.Width(), request.From.Left, request.From.Width(),
                              request.MirrorX, clip.Left, clip.Right, source.Width());
  TBlitAxis rows = MapAxis(request.To.Top, request.To.Height(), request.From.Top, request.From.Height(),
                           request.MirrorY, clip.Top, clip.Bottom, source.Height());
  if (columns.Source.empty() || rows.Source.empty()) return;
  const bool unscaled = request.To.Width() == request.From.Width() && request.To.Height() == request.From.Height() &&
                        !request.MirrorX && !request.MirrorY;
  TSurface snapshot;
  const TSurface* from = &source;
  if (from == &dest.Target()) {
    snapshot = Snapshot(source, columns, rows);
    from = &snapshot;
  }
  if (unscaled)
    RunBlit<true>(dest.Target(), dest.DrawableRegion(), *from, columns, rows, op);
  else
    RunBlit<false>(dest.Target(), dest.DrawableRegion(), *from, columns, rows, op);
}

bool BitBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, uint32_t rop) {
  return StretchBlt(dest, x, y, w, h, source, sx, sy, w, h, rop);
}

bool StretchBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                uint32_t rop) {
  if (!RopUsesSource(rop)) return dest.PatBlt(x, y, w, h, rop);
  const TBlitRequest request = MakeRequest(dest.ToSurface(TPoint{x, y}), w, h, source.ToSurface(TPoint{sx, sy}), sw, sh);
  if (RopTable(rop) == RopTable(SRCCOPY)) {
    ExecuteBlit(dest, source.Target(), request, TBlitCopyOp{});
    return true;
  }
  if (RopUsesPattern(rop) && dest.Brush().Style == BS_NULL) return true;
  const TPixel pattern = PixelFromColorRef(ResolveColor(dest.Brush().Color));
  ExecuteBlit(dest, source.Target(), request, TBlitRasterOp{RopTable(rop), pattern});
  return true;
}

bool TransparentBlt(TDC& dest, int x, int y, int w, int h, const TDC& source, int sx, int sy, int sw, int sh,
                    COLORREF key) {
  if (w < 0 || h < 0 || sw < 0 || sh < 0) return false;
  const TBlitRequest request = MakeRequest(dest.ToSurface(TPoint{x, y}), w, h, source.ToSurface(TPoint{sx, sy}), sw, sh);
  ExecuteBlit(dest, source.Target(), request, TBlitKeyedOp{PixelFromColorRef(ResolveColor(key)) & ColorBytes});
  return true;
}

void ComposeSurface(TDC& dest, const TRect& to, const TSurface& source, const TRect& from) {
  const TBlitRequest request =
      MakeRequest(dest.ToSurface(to.TopLeft()), to.Width(), to.Height(), from.TopLeft(), from.Width(), from.Height());
  ExecuteBlit(dest, source, request, TBlitComposeOp{});
}
