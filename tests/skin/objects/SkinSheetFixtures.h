// Skin sheets for tests of the picture objects: a skin's bitmap list holding
// one sheet painted from a text picture (SkinObjectFixtures.h), and links
// pointed at rectangles of it by name, to be resolved in AfterLoad.
#pragma once

#include "SkinObjectFixtures.h"

inline std::unique_ptr<TLuBitmapList> SheetList(const std::vector<std::string>& rows) {
  auto list = std::make_unique<TLuBitmapList>();
  list->Add(PictureBitmap(rows, "Sheet"));
  return list;
}

inline void LinkTo(TLuBitmapLink& link, const std::string& name, const TRect& rect) {
  link.SetName(name);
  link.SetLeft(rect.Left);
  link.SetTop(rect.Top);
  link.SetRight(rect.Right);
  link.SetBottom(rect.Bottom);
}
