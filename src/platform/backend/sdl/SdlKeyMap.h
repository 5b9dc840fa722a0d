// Keys in the core's terms: the Win32 virtual-key code of an SDL key, and the
// modifier state of SDL's modifier bits. Letters and digits follow the
// keyboard layout (the key that types 'q' is 'Q'); other keys their position.
#pragma once

#include <SDL_keyboard.h>

// 0 for a key the core has no code for.
int VirtualKeyFromSdl(const SDL_Keysym& key);
// A combination of TShiftState bits.
unsigned ShiftStateFromSdl(uint16_t modifiers);
