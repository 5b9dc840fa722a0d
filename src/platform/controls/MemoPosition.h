// TMemoPos: a place in memo text, as a line index and a byte column within
// that line. A valid position lies on a character boundary (never inside a
// double-byte character) and at most at the line's end (never inside its
// CR LF).
#pragma once

#include <compare>

struct TMemoPos {
  int Line = 0;
  int Column = 0;

  friend bool operator==(const TMemoPos&, const TMemoPos&) = default;
  friend auto operator<=>(const TMemoPos&, const TMemoPos&) = default;
};
