/*
 * Builds in code the skin objects that the scroll bar, memo and scroll box tests draw with. One
 * bitmap, "scroll", holds a solid cell per colour, and every image of every object is linked to
 * the cell of its wanted colour. Frames and buttons are created without an owner and added to a
 * root; Finished hands the root the source's bitmaps and calls AfterLoad. AddScrollTestSkin adds
 * the bitmap before building the objects that are finished against it.
 */
#include "ScrollTestSkin.h"

#include "TestSkin.h"

#include "skin/objects/BitmapObjects.h"

#include <memory>
#include <string>

namespace {

// Cells of the bitmap "scroll", left to right.
constexpr COLORREF Cells[] = {BarFrame,      ArrowNormal,  ArrowHot,  ArrowPressed, ArrowDisabled,
                              SliderNormal,  SliderHot,    SliderPressed, EditFrame, BoxFrame, FrameDisabled};

// Each colour in Cells is distinct, so each finds its own cell; a colour not in the table falls
// back to cell 0, the frame colour.
int CellOf(COLORREF color) {
  for (int i = 0; i < int(std::size(Cells)); ++i)
    if (Cells[i] == color) return i;
  return 0;
}

void Link(TLuBitmapLink& link, COLORREF color) { LinkCell(link, "scroll", CellOf(color)); }

TLuBitmapObject* Frame(const std::string& name, int width, int height) {
  auto* frame = new TLuBitmapObject(nullptr);
  frame->SetName(name);
  frame->SetWidth(width);
  frame->SetHeight(height);
  Link(*frame->Bitmap(), BarFrame);
  return frame;
}

// The focused image reuses the normal colour, so focus shows no difference.
TLuButtonObject* Button(const std::string& name, int width, int height, COLORREF normal, COLORREF hot,
                        COLORREF pressed, COLORREF disabled) {
  auto* button = new TLuButtonObject(nullptr);
  button->SetName(name);
  button->SetWidth(width);
  button->SetHeight(height);
  Link(*button->Bitmap(), normal);
  Link(*button->BitmapHot(), hot);
  Link(*button->BitmapPressed(), pressed);
  Link(*button->BitmapFocused(), normal);
  Link(*button->BitmapDisabled(), disabled);
  button->SetMasked(false);
  return button;
}

std::unique_ptr<TLuSkinObject> Finished(std::unique_ptr<TLuSkinObject> root, TLuSkinSource& source) {
  root->SetBitmaps(&source.Bitmaps());
  root->AfterLoad();
  return root;
}

// The buttons are BarButtonLength long along the bar and BarThickness across it. The sliders are
// 12 long, and their disabled image uses the arrows' disabled colour.
std::unique_ptr<TLuSkinObject> MakeScrollBar(TLuSkinSource& source) {
  auto root = std::make_unique<TLuSkinObject>(nullptr);
  root->SetName("ScrollBar");
  root->Add(Frame("VertFrame", BarThickness, 8));
  root->Add(Frame("HorzFrame", 8, BarThickness));
  for (const char* name : {"TopButton", "BottomButton"})
    root->Add(Button(name, BarThickness, BarButtonLength, ArrowNormal, ArrowHot, ArrowPressed, ArrowDisabled));
  for (const char* name : {"LeftButton", "RightButton"})
    root->Add(Button(name, BarButtonLength, BarThickness, ArrowNormal, ArrowHot, ArrowPressed, ArrowDisabled));
  root->Add(Button("VertSlider", BarThickness, 12, SliderNormal, SliderHot, SliderPressed, ArrowDisabled));
  root->Add(Button("HorzSlider", 12, BarThickness, SliderNormal, SliderHot, SliderPressed, ArrowDisabled));
  return Finished(std::move(root), source);
}

// The Frame button draws frameColor in every enabled state and FrameDisabled when disabled, and
// the root's colour is the background.
std::unique_ptr<TLuSkinObject> MakeDressing(TLuSkinSource& source, const std::string& name, COLORREF back,
                                            COLORREF frameColor) {
  auto root = std::make_unique<TLuSkinObject>(nullptr);
  root->SetName(name);
  root->SetColor(TColor(back));
  root->Add(Button("Frame", 8, 8, frameColor, frameColor, frameColor, FrameDisabled));
  return Finished(std::move(root), source);
}

}  // namespace

void AddScrollTestSkin(TLuSkinSource& source) {
  AddCellBitmap(source, "scroll", Cells);
  source.Add(MakeScrollBar(source));
  source.Add(MakeDressing(source, "Edit", EditBack, EditFrame));
  source.Add(MakeDressing(source, "ScrollBox", BoxBack, BoxFrame));
}

// The returned manager already holds the general test skin; the scroll objects are added to its
// source.
TLuVestrel* MakeScrollSkinManager(TComponent* owner) {
  TLuVestrel* manager = MakeSkinnedManager(owner);
  AddScrollTestSkin(*manager->Source());
  return manager;
}
