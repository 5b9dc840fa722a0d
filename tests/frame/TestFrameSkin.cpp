/*
 * Builds the test skin: a bitmap sheet of solid colour cells and three frame objects, Form, Bare
 * and Linked, made from the same parts. Each frame has border objects, a caption with close and
 * roll buttons that point at sheet cells, and a title. Form and Linked also have a client object,
 * and Linked adds a Strip link bound to a named control. FillFrameSkin fills a source and
 * MakeFrameSkinManager gives a new manager one, so tests can read known colours back at known
 * points.
 */
#include "TestFrameSkin.h"

#include "skin/objects/BitmapObjects.h"
#include "skin/objects/LinkSkinObject.h"
#include "skin/objects/StateObjects.h"
#include "skin/objects/SystemButton.h"

#include "draw/KColor.h"
#include "draw/LuBitmap.h"

#include <memory>

namespace {

// Each cell is 12 x 12, and the enum gives the cell indices in the order of CellColors.
constexpr int Cell = 12;
enum : int { CellCaptionInactive, CellCaptionActive, CellButtonInactive, CellClose, CellCloseHot, CellClosePressed,
             CellRoll, CellRollHot, CellRollPressed, CellCount };
// Entry i is both the colour Sheet paints into cell i and the colour a link to cell i shows, so
// the order must match the enum.
constexpr COLORREF CellColors[CellCount] = {CaptionInactive, CaptionActive, ButtonInactive, CloseActive, CloseHot,
                                            ClosePressed, RollActive, RollHot, RollPressed};

// Points a bitmap link at one sheet cell; for example cell 3 spans x 36 to 48 and y 0 to 12.
void Link(TLuBitmapLink& link, int cell) {
  link.SetName("sheet");
  link.SetLeft(cell * Cell);
  link.SetTop(0);
  link.SetRight(cell * Cell + Cell);
  link.SetBottom(Cell);
}

std::unique_ptr<TLuBitmap> Sheet() {
  auto sheet = std::make_unique<TLuBitmap>();
  sheet->SetName("sheet");
  // The CellCount cells sit side by side: 9 x 12 = 108 pixels wide and 12 high.
  sheet->SetSize(Cell * CellCount, Cell);
  for (int i = 0; i < CellCount; ++i)
    sheet->FillRect({i * Cell, 0, i * Cell + Cell, Cell}, PixelFromColorRef(CellColors[i]));
  return sheet;
}

// A solid part filled with BorderColor, so any point on a border reads that colour.
TLuSkinObject* Plain(TLuSkinObject* parent, const char* name, TLuKind kind, TLuAlign align, int w, int h) {
  auto* object = new TLuSkinObject(parent);
  object->SetName(name);
  object->SetKind(kind);
  object->SetAlign(align);
  object->SetColor(TColor(BorderColor));
  object->SetWidth(w);
  object->SetHeight(h);
  return object;
}

// Buttons align right and stretch their cells. Every button's plain Bitmap is the inactive cell,
// so an inactive window shows them all alike.
void Button(TLuSkinObject* caption, const char* name, TLuAction action, int normal, int hot, int pressed) {
  auto* button = new TLuSystemButton(caption);
  button->SetName(name);
  button->SetKind(skSysButton);
  button->SetAlign(saRight);
  button->SetWidth(FrameButton);
  button->SetAction(action);
  button->SetColor(clNone);
  button->SetTileStyle(tsStretch);
  Link(*button->Bitmap(), CellButtonInactive);
  Link(*button->ActiveBitmap(), normal);
  Link(*button->BitmapHot(), hot);
  Link(*button->BitmapPressed(), pressed);
}

std::unique_ptr<TFont> FontOf(COLORREF color) {
  auto font = std::make_unique<TFont>();
  font->SetColor(TColor(color));
  // The negative height follows the VCL and GDI rule of a character height without internal
  // leading.
  font->SetHeight(-12);
  return font;
}

std::unique_ptr<TLuSkinObject> Frame(TLuSkinSource& source, const char* name, bool withClient) {
  auto root = std::make_unique<TLuSkinObject>(nullptr);
  root->SetName(name);
  root->SetKind(skForm);
  root->SetColor(TColor(ClientColor));
  root->SetBoundsRect({0, 0, BareWidth, BareHeight});
  root->SetMasked(!withClient);  // "Bare" is shaped: a ring of its parts
  TLuSkinObject* bottom = Plain(root.get(), "Bottom", skBottom, saMostBottom, 0, FrameBorder);
  bottom->SetMasked(false);     // its region whole, not just its corners
  bottom->SetDrawIfOwner(true);  // and painted under them
  Plain(bottom, "BottomLeft", skBottomLeft, saLeft, 16, 0);
  Plain(bottom, "BottomRight", skBottomRight, saRight, 16, 0);
  Plain(root.get(), "Left", skLeft, saMostLeft, FrameBorder, 0);
  Plain(root.get(), "Right", skRight, saMostRight, FrameBorder, 0);

  // The caption switches between the inactive and active cells with window activation, stretched
  // over the whole band.
  auto* caption = new TLuActiveBitmap(root.get());
  caption->SetName("Caption");
  caption->SetKind(skCaption);
  caption->SetAlign(saMostTop);
  caption->SetHeight(FrameCaption);
  caption->SetTileStyle(tsStretch);
  caption->SetBorderTileStyle(tsStretch);
  caption->SetMarginLeft(4);
  caption->SetMarginRight(4);
  caption->SetMarginTop(4);
  caption->SetMarginBottom(4);
  Link(*caption->Bitmap(), CellCaptionInactive);
  Link(*caption->ActiveBitmap(), CellCaptionActive);
  Button(caption, "Close", sbaClose, CellClose, CellCloseHot, CellClosePressed);
  Button(caption, "RollUp", sbaRollUp, CellRoll, CellRollHot, CellRollPressed);
  // RollUp and RollDown share the roll cells and both sit on the caption's right.
  Button(caption, "RollDown", sbaRollDown, CellRoll, CellRollHot, CellRollPressed);
  // The title fills the rest of the caption with no fill colour, and its font colour follows
  // activation.
  auto* title = new TLuActiveObject(caption);
  title->SetName("Title");
  title->SetKind(skTitle);
  title->SetAlign(saClient);
  title->SetColor(clNone);
  title->SetActiveColor(clNone);
  title->SetTextMarginLeft(6);
  title->SetFont(FontOf(TitleInactive).get());
  title->SetActiveFont(FontOf(TitleActive).get());

  if (withClient) {
    TLuSkinObject* client = Plain(root.get(), "Client", skClient, saClient, 0, 0);
    client->SetColor(TColor(ClientColor));
  }
  // The source's bitmaps are attached before AfterLoad, and Aligning then lays out the children in
  // BareWidth x BareHeight.
  root->SetBitmaps(&source.Bitmaps());
  root->AfterLoad();
  root->Aligning();
  return root;
}

}  // namespace

void FillFrameSkin(TLuSkinSource& source) {
  // The source is cleared first, so refilling it does not add the frames twice.
  source.Clear();
  source.Bitmaps().Add(Sheet());
  source.Add(Frame(source, "Form", true));
  source.Add(Frame(source, "Bare", false));
  // Linked is a Form-like frame whose Client gets a bottom-aligned Strip; Aligning runs again to
  // place it.
  std::unique_ptr<TLuSkinObject> linked = Frame(source, "Linked", true);
  auto* link = new TLuLinkSkinObject(linked->FindObjectByName("Client"));
  link->SetName("Strip");
  link->SetLinkControl(LinkedControlName);
  link->SetAlign(saBottom);
  link->SetHeight(LinkedHeight);
  linked->Aligning();
  source.Add(std::move(linked));
}

TLuVestrel* MakeFrameSkinManager(TComponent* owner) {
  auto* manager = new TLuVestrel(owner);
  FillFrameSkin(*manager->Source());
  return manager;
}
