// Checks that a screen shows a line of text as the font draws it: for every
// glyph, the pixels the font covers fully show the ink colour and those it
// leaves empty show the paper; the edges, blended by coverage, are not checked.
// The font's glyph bitmaps are the independent picture of what should show.
#pragma once

#include "platform/gfx/Font.h"
#include "platform/gfx/Surface.h"

#include <gtest/gtest.h>

#include <string_view>

// `topLeft`: where the line was drawn (TextOut's point, top alignment).
testing::AssertionResult ShowsGlyphs(const TSurface& screen, TPoint topLeft, HFONT font, std::u16string_view text,
                                     TPixel ink, TPixel paper);
