// Text-format flags of TDC::DrawText, with the window system's values.
// Horizontal placement: DT_LEFT (0), DT_CENTER or DT_RIGHT; vertical placement
// (single-line text only): DT_TOP (0), DT_VCENTER or DT_BOTTOM.
#pragma once

enum : unsigned {
  DT_TOP = 0x00000000,
  DT_LEFT = 0x00000000,
  DT_CENTER = 0x00000001,
  DT_RIGHT = 0x00000002,
  DT_VCENTER = 0x00000004,
  DT_BOTTOM = 0x00000008,
  DT_WORDBREAK = 0x00000010,           // wrap at blanks and around CJK characters
  DT_SINGLELINE = 0x00000020,          // line breaks are not honoured
  DT_EXPANDTABS = 0x00000040,          // tab stops every eight average character widths
  DT_NOCLIP = 0x00000100,              // may draw outside the rectangle
  DT_EXTERNALLEADING = 0x00000200,     // lines are spaced by the font's external leading too
  DT_CALCRECT = 0x00000400,            // measure only: the rectangle receives the extent
  DT_NOPREFIX = 0x00000800,            // '&' is an ordinary character
  DT_EDITCONTROL = 0x00002000,         // break words too long for a line; hide a partly visible last line
  DT_PATH_ELLIPSIS = 0x00004000,       // shorten the middle, keep the part after the last '\' or '/'
  DT_END_ELLIPSIS = 0x00008000,        // shorten the end of a too wide line and add "..."
  DT_RTLREADING = 0x00020000,          // right-to-left reading: left placement becomes right
  DT_WORD_ELLIPSIS = 0x00040000,       // like DT_END_ELLIPSIS
  DT_HIDEPREFIX = 0x00100000,          // remove '&' but draw no underline
  DT_PREFIXONLY = 0x00200000,          // draw only the underlines of prefixed characters
};
