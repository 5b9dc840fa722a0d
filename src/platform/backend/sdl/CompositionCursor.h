// Input methods place the cursor of the text being composed in characters
// (code points); the core counts UTF-16 units. Converts the first to the
// second, clamped to the text: a negative count is 0, one past the end is
// the end.
#pragma once

#include <string_view>

int CompositionCursorUnits(std::u16string_view text, int codePoints);
