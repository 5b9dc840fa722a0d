// The stock button kinds: caption, modal result, whether the kind makes the
// button the default one, and its glyph strip (two 16x16 cells, normal and
// disabled, on a key-coloured ground), made once on first use.
#pragma once

#include "controls/CustomButton.h"

#include <string>

struct TButtonKindInfo {
  std::u16string Caption;
  int ModalResult = 0;
  bool Default = false;
};

// For bkOK..bkAll; bkCustom has none of these.
const TButtonKindInfo& ButtonKindInfo(TBitBtnKind kind);
const TBitmap& StockGlyph(TBitBtnKind kind);
