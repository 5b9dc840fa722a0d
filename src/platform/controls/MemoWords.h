// Word boundaries in a memo line (GBK text without line breaks), for
// Ctrl+Left/Right, Ctrl+Backspace and double-click selection.
//
// Characters fall into classes: blanks, Latin word characters (letters,
// digits, '_' and other single bytes from 0x80 up), ASCII punctuation,
// double-byte symbols (the GBK punctuation and symbol rows, lead bytes
// 0xA1..0xA9) and ideographs (every other double-byte character). A word is
// a maximal run of one class; runs of ideographs count as one word, as
// Chinese text carries no blanks to split it.
#pragma once

#include <string_view>

enum class TMemoCharClass { Blank, Word, Punctuation, Symbol, Ideograph };

TMemoCharClass MemoCharClass(std::string_view character);

struct TMemoSpan {
  int Start = 0;
  int End = 0;
};

// The run holding the character at `column` (the one before it at the line's
// end); an empty line gives an empty span.
TMemoSpan MemoWordAt(std::string_view line, int column);
// Ctrl+Right: past the run at column and the blanks after it; the line's length at its end.
int MemoNextWordStart(std::string_view line, int column);
// Ctrl+Left: back over blanks, then to the start of the run before them; 0 at the start.
int MemoPrevWordStart(std::string_view line, int column);
