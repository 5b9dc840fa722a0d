// The scalar types of the window system and the helpers that pack and unpack
// message parameters. Values keep their Win32 widths: WPARAM/LPARAM/LRESULT are
// pointer-sized, LOWORD/HIWORD take 16 bits, GET_X_LPARAM sign-extends.
#pragma once

#include <cstdint>

using HWND = uint32_t;  // 0 is no window; a stale handle finds nothing

using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = uint32_t;
using LONG = int32_t;
using BOOL = int;
using WPARAM = uintptr_t;
using LPARAM = intptr_t;
using LRESULT = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

constexpr WORD LOWORD(uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
constexpr DWORD MAKELONG(WORD low, WORD high) { return DWORD(low) | (DWORD(high) << 16); }
constexpr LPARAM MAKELPARAM(int low, int high) { return LPARAM(MAKELONG(WORD(low), WORD(high))); }
constexpr WPARAM MAKEWPARAM(int low, int high) { return WPARAM(MAKELONG(WORD(low), WORD(high))); }
constexpr LRESULT MAKELRESULT(int low, int high) { return LRESULT(MAKELONG(WORD(low), WORD(high))); }
constexpr int GET_X_LPARAM(LPARAM lp) { return int(int16_t(LOWORD(uintptr_t(lp)))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(int16_t(HIWORD(uintptr_t(lp)))); }
constexpr int GET_WHEEL_DELTA_WPARAM(WPARAM wp) { return int(int16_t(HIWORD(wp))); }
constexpr int GET_KEYSTATE_WPARAM(WPARAM wp) { return int(LOWORD(wp)); }

// Special values of the "insert after" argument of SetWindowPos.
constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = HWND(-1);
constexpr HWND HWND_NOTOPMOST = HWND(-2);
