// Key chords as the headless driver takes them: key names as printed on a
// keyboard (Enter, Tab, Backspace, Delete, Escape, Home, End, Left, Right, Up,
// Down, PageUp, PageDown, F1-F12, Add for the keypad plus, letters, digits)
// after any of the modifiers Ctrl, Shift and Alt, joined with "+", such as
// "Ctrl+Shift+Enter". Names ignore letter case. A chord that names no key,
// an unknown name or a modifier in the key's place throws
// std::invalid_argument saying which.
#pragma once

#include <string_view>

struct TKeyChord {
  int VirtualKey = 0;
  unsigned Shift = 0;  // TShiftState bits
};

TKeyChord ParseKeyChord(std::string_view chord);
