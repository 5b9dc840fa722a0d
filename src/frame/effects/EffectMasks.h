// The transition effects: each fills a byte mask, one byte per cell, for a
// progress of 0..100; 0 leaves a cell's pixel showing the background, 255
// shows the window, values between blend the two. Every procedure leaves the
// mask alone at progress 0 and expects it cleared to 0 before the call.
#pragma once

#include "frame/effects/Animation.h"

#include <cstdint>

struct TEffectMask {
  uint8_t* Cells;
  int Width;
  int Height;

  // Ignored outside the mask.
  void Set(int x, int y, uint8_t value) {
    if (x >= 0 && y >= 0 && x < Width && y < Height) Cells[x + y * Width] = value;
  }
  int Count() const { return Width * Height; }
};

using TEffectProc = void (*)(TEffectMask mask, int progress);

void ProcFade(TEffectMask mask, int progress);
void ProcDiagonal(TEffectMask mask, int progress);
void ProcDown(TEffectMask mask, int progress);
void ProcIn(TEffectMask mask, int progress);
void ProcOut(TEffectMask mask, int progress);
void ProcRectIn(TEffectMask mask, int progress);
void ProcRectOut(TEffectMask mask, int progress);
void ProcPixel(TEffectMask mask, int progress);
void ProcPixelLine(TEffectMask mask, int progress);
void ProcDiamondSmoothIn(TEffectMask mask, int progress);
void ProcDiamondSmoothOut(TEffectMask mask, int progress);
void ProcSmoothDiagonal(TEffectMask mask, int progress);
void ProcSmoothRectIn(TEffectMask mask, int progress);
void ProcSmoothRectOut(TEffectMask mask, int progress);

// The procedure of an effect; null for keRandomSelect and unknown values.
TEffectProc EffectProcedure(TkeEffect effect);
