/*
 * Draws a caption transparently in the given font with the DC's state restored afterwards;
 * disabled text is drawn twice, highlight offset first, then shadow in place.
 */
#include "platform/controls/ControlText.h"

void DrawControlText(TDC& dc, const std::string& text, TRect r, unsigned flags, const TFont& font, TTextState state) {
  TDCStateSaver saver(dc);
  dc.SelectFont(font.Handle());
  dc.SetBkMode(TRANSPARENT);
  if (state == TTextState::Enabled) {
    dc.SetTextColor(font.GetColor());
  } else {
    TRect shifted = r.Offset(1, 1);
    dc.SetTextColor(clBtnHighlight);
    dc.DrawTextA(text, shifted, flags);
    dc.SetTextColor(clBtnShadow);
  }
  // This final draw uses whichever colour the branch above left selected.
  dc.DrawTextA(text, r, flags);
}
