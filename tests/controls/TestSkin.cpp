/*
 * Builds the test skin in code. AddCellBitmap paints one Cell-sized square per colour into a named
 * bitmap, and LinkCell points a bitmap link at one such square. FillTestSkin clears a source, then
 * adds three things: the "states" bitmap from Cells; a "Button" whose face links each state to its
 * cell and whose text has a font colour per state; and a "Label" text object. MakeSkinnedManager
 * fills a new manager's own source the same way.
 */
#include "TestSkin.h"

#include "skin/objects/BitmapObjects.h"
#include "skin/objects/StateObjects.h"

#include "draw/LuBitmap.h"

namespace {

// Side of each square cell in pixels. With five colours the "states" bitmap is 20 by 4, and cell 2
// spans x 8 to 12.
constexpr int Cell = 4;
// Cells of the bitmap "states", left to right.
constexpr COLORREF Cells[] = {FaceNormal, FaceHot, FacePressed, FaceFocused, FaceDisabled};

void Link(TLuBitmapLink& link, int cell) { LinkCell(link, "states", cell); }

std::unique_ptr<TFont> Font(COLORREF color) {
  auto font = std::make_unique<TFont>();
  font->SetColor(TColor(color));
  return font;
}

std::unique_ptr<TLuSkinObject> MakeButton(TLuSkinSource& source) {
  auto root = std::make_unique<TLuSkinObject>(nullptr);
  root->SetName("Button");
  root->SetFont(Font(TextNormal).get());

  // The face's links follow the order of Cells, so cell 3 is FaceFocused and cell 4 is
  // FaceDisabled.
  auto* face = new TLuButtonObject(nullptr);
  face->SetName("Face");
  Link(*face->Bitmap(), 0);
  Link(*face->BitmapHot(), 1);
  Link(*face->BitmapPressed(), 2);
  Link(*face->BitmapFocused(), 3);
  Link(*face->BitmapDisabled(), 4);
  face->SetMasked(false);
  face->SetMaskedBorder(false);
  face->SetMaskedAngles(false);
  root->Add(face);

  auto* text = new TLuTextObject(nullptr);
  text->SetName("Text");
  text->SetFont(Font(TextNormal).get());
  text->SetFontHot(Font(TextHot).get());
  text->SetFontPressed(Font(TextPressed).get());
  text->SetFontFocused(Font(TextFocused).get());
  text->SetFontDisabled(Font(TextDisabled).get());
  root->Add(text);

  // Bitmaps are attached and AfterLoad is called only after both children are added. The label
  // object gets neither call.
  root->SetBitmaps(&source.Bitmaps());
  root->AfterLoad();
  return root;
}

std::unique_ptr<TLuSkinObject> MakeLabel() {
  auto label = std::make_unique<TLuTextObject>(nullptr);
  label->SetName("Label");
  label->SetColor(TColor(LabelBack));
  label->SetFont(Font(LabelText).get());
  label->SetFontHot(Font(LabelHotText).get());
  return label;
}

}  // namespace

void AddCellBitmap(TLuSkinSource& source, const std::string& name, std::span<const COLORREF> colors) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName(name);
  // Five colours give a 20 by 4 bitmap, and colour i fills x from 4i to 4i + 4 across the full
  // height.
  bitmap->SetSize(Cell * int(colors.size()), Cell);
  for (int i = 0; i < int(colors.size()); ++i)
    bitmap->FillRect({i * Cell, 0, i * Cell + Cell, Cell}, PixelFromColorRef(colors[i]));
  source.Bitmaps().Add(std::move(bitmap));
}

void LinkCell(TLuBitmapLink& link, const std::string& name, int cell) {
  link.SetName(name);
  link.SetLeft(cell * Cell);
  link.SetTop(0);
  link.SetRight(cell * Cell + Cell);
  link.SetBottom(Cell);
}

void FillTestSkin(TLuSkinSource& source) {
  // Clearing first means a refilled source holds only the test skin.
  source.Clear();
  AddCellBitmap(source, "states", Cells);
  source.Add(MakeButton(source));
  source.Add(MakeLabel());
}

TLuVestrel* MakeSkinnedManager(TComponent* owner) {
  auto* manager = new TLuVestrel(owner);
  FillTestSkin(*manager->Source());
  return manager;
}
