/*
 * Steps over `codePoints` code points from the start, adding each one's UTF-16 length; a
 * non-positive count or the text's end stops the walk.
 */
#include "platform/backend/sdl/CompositionCursor.h"

#include "platform/text/Utf16.h"

int CompositionCursorUnits(std::u16string_view text, int codePoints) {
  size_t units = 0;
  for (int i = 0; i < codePoints && units < text.size(); ++i) units += CodePointAt(text, units).Length;
  return int(units);
}
