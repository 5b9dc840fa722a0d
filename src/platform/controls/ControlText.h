// Caption drawing shared by the plain controls: GBK text laid out with DT_
// flags in the control's font, over whatever is behind it; a disabled
// control's text is embossed (a highlight copy one pixel down and right,
// then the shadow colour in place).
#pragma once

#include "platform/forms/Font.h"
#include "platform/gfx/DC.h"

#include <string>

enum class TTextState { Enabled, Disabled };

void DrawControlText(TDC& dc, const std::string& text, TRect r, unsigned flags, const TFont& font, TTextState state);
