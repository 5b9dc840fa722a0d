/*
 * Keeps one process-wide bitmap behind a function-local static. It is sized lazily to the screen
 * plus a margin, and it can be swapped for an empty one.
 */
#include "controls/SharedBuffer.h"

#include "platform/win/SystemMetrics.h"
#include "platform/win/WinApi.h"

namespace {

std::unique_ptr<TLuBitmap>& Buffer() {
  // Created on first use, so callers always find a bitmap, though an empty one before
  // InitSharedBuffer.
  static std::unique_ptr<TLuBitmap> buffer = std::make_unique<TLuBitmap>();
  return buffer;
}

}  // namespace

TLuBitmap& SharedBuffer() { return *Buffer(); }

void InitSharedBuffer() {
  TLuBitmap& buffer = SharedBuffer();
  // Once sized it keeps that size until FreeSharedBuffer empties it.
  if (!buffer.Empty()) return;
  buffer.SetSize(GetSystemMetrics(SM_CXSCREEN) + SharedBufferMargin, GetSystemMetrics(SM_CYSCREEN) + SharedBufferMargin);
}

// Swapping in a fresh bitmap rather than clearing the pointer keeps SharedBuffer()
// dereferenceable.
void FreeSharedBuffer() { Buffer() = std::make_unique<TLuBitmap>(); }
