// SharedBuffer: the one off-screen bitmap that every control painting in
// kspSharedBuffer mode draws into at (0, 0) and copies its own rectangle out
// of. Painting is sequential on the user-interface thread, so one buffer of
// screen size plus a margin serves all controls without an allocation per
// paint. It stays empty until the first such paint (InitSharedBuffer); a
// control larger than the buffer paints into a bitmap of its own instead.
#pragma once

#include "draw/LuBitmap.h"

// The process-wide buffer (empty until InitSharedBuffer).
TLuBitmap& SharedBuffer();
// Sizes the buffer to the screen plus SharedBufferMargin when it is empty.
void InitSharedBuffer();
// Empties the buffer again (tests; a later paint sizes it anew).
void FreeSharedBuffer();

inline constexpr int SharedBufferMargin = 500;
