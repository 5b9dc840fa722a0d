// Writes the default skin "elegant99" as an editable skin folder (skin.txt
// and one PNG per sheet, see tools/skin/SkinFolder.h); the build packs that
// folder into elegant99.mskn. Run it when a picture or an object changes:
//   make-elegant99 data/skins/elegant99
//
// The objects: "Form" and "ToolWindow" (the window frame: a 3-pixel ring
// that resizes from every edge and corner, a 24-pixel caption with the
// window icon, the title and the tray, roll-up/roll-down, minimise and close
// buttons, and the client area), "Button", "Edit", "ScrollBox", "ScrollBar",
// "Label", "PopupMenu" and "MenuBar". Every colour an object does not use is
// clNone, because objects start out white.
#include "Elegant99Pictures.h"
#include "SkinFolder.h"

#include "skin/objects/ActiveSkinObject.h"
#include "skin/objects/BitmapBoxObjects.h"
#include "skin/objects/BitmapObjects.h"
#include "skin/objects/StateObjects.h"
#include "skin/objects/SystemButton.h"
#include "skin/source/SkinSource.h"

#include "platform/gfx/Color.h"

#include <cstdio>
#include <exception>

using namespace elegant99;

namespace {

// Faces with Chinese glyphs, at a size that keeps them readable.
constexpr const char* FontFace = "SimSun";
constexpr int FontHeight = -12;
// Button captions are one pixel smaller: "转换(Ctrl+Enter)" fits its 83 pixels.
constexpr int ButtonFontHeight = -11;
// The frame at the size of the main window (756 x 525 inside).
constexpr int DesignWidth = 756 + 2 * Border;
constexpr int DesignHeight = 525 + CaptionHeight + 2 * Border;

// Splits a 0xRRGGBB value into its three bytes, high byte as red: 0x336699 gives red 0x33, green
// 0x66 and blue 0x99.
TColor Color(uint32_t rgb) { return TColor(RGB(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb))); }

// Every call rewrites and returns the same static font, so a returned pointer shows only the
// settings of the latest call. Each result is handed to a setter at once, before the next call
// changes it.
TFont* Font(uint32_t rgb, bool bold = false, int height = FontHeight) {
  static TFont font;
  font.SetName(FontFace);
  font.SetHeight(height);
  font.SetColor(Color(rgb));
  font.SetStyle(bold ? TFontStyles{fsBold} : TFontStyles{});
  return &font;
}

// Copies the rectangle's four sides into the link and names the sheet picture it points into.
void Link(TLuBitmapLink& link, const char* sheet, const TRect& rect) {
  link.SetName(sheet);
  link.SetLeft(rect.Left);
  link.SetTop(rect.Top);
  link.SetRight(rect.Right);
  link.SetBottom(rect.Bottom);
}

// Turns a position and size into a rectangle whose right and bottom lie one past the last pixel:
// Cell(10, 0, 5, 5) gives {10, 0, 15, 5}.
TRect Cell(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }

// Creates a child under the parent and clears its colour to clNone, so a child paints no white
// unless a caller sets a colour afterwards.
template <class T>
T* Make(TLuSkinObject* parent, const char* name, TLuKind kind = skNone, TLuAlign align = saNone) {
  auto* object = new T(parent);
  object->SetName(name);
  object->SetKind(kind);
  object->SetAlign(align);
  object->SetColor(clNone);
  return object;
}

// A top-level object has no parent and is owned by the returned pointer. It starts with the normal
// text font, which its children may override.
template <class T>
std::unique_ptr<T> MakeRoot(const char* name) {
  auto root = std::make_unique<T>(nullptr);
  root->SetName(name);
  root->SetColor(clNone);
  root->SetFont(Font(TextColor));
  return root;
}

// The margins mark the fixed border of a picture. The part inside them is what stretches or tiles.
void SetMargins(TLuSkinObject& object, int left, int top, int right, int bottom) {
  object.SetMarginLeft(left);
  object.SetMarginTop(top);
  object.SetMarginRight(right);
  object.SetMarginBottom(bottom);
}

// A plain picture object: no keyed edges or corners to tell its control about.
void Opaque(TLuBitmapObject& object) {
  object.SetMasked(false);
  object.SetMaskedBorder(false);
  object.SetMaskedAngles(false);
}

// One resize strip along a side of the window, with a corner object at each end. The kinds passed
// in tell the window which way each part resizes.
void Edge(TLuSkinObject* root, const char* name, TLuKind kind, TLuAlign align, int thickness,
          const char* startName, TLuKind startKind, const char* endName, TLuKind endKind) {
  auto* edge = Make<TLuSkinObject>(root, name, kind, align);
  // Top and bottom strips run across the window, so their thickness is a height and their corners
  // sit at the left and right. Left and right strips take a width and have corners at the top and
  // bottom.
  const bool across = align == saMostTop || align == saMostBottom;
  (across ? edge->SetHeight(thickness) : edge->SetWidth(thickness));
  // The corners: 16 pixels at each end of the edge size two ways at once.
  auto* start = Make<TLuSkinObject>(edge, startName, startKind, across ? saLeft : saTop);
  // The end corner is aligned to the far side of the strip, right or bottom, so it stays there as
  // the strip grows.
  auto* end = Make<TLuSkinObject>(edge, endName, endKind, across ? saRight : saBottom);
  // The corner's length along the strip is 16, so dragging within 16 pixels of an end resizes in
  // both directions.
  for (TLuSkinObject* corner : {start, end}) (across ? corner->SetWidth(16) : corner->SetHeight(16));
}

// A right-aligned caption button of fixed width. The glyph is centred, not stretched, when the
// button is taller than its picture.
void CaptionButton(TLuSkinObject* caption, const char* name, TLuAction action, TCaptionGlyph glyph) {
  auto* button = Make<TLuSystemButton>(caption, name, skSysButton, saRight);
  button->SetWidth(CaptionButtonWidth);
  button->SetAction(action);
  button->SetTileStyle(tsCenter);
  // The sheet has one row per glyph and one column per look. For glyph 2 in column 1, the cell
  // starts at x = CaptionGlyphWidth and y = 2 * CaptionGlyphHeight.
  auto look = [glyph](int column) {
    return Cell(column * CaptionGlyphWidth, int(glyph) * CaptionGlyphHeight, CaptionGlyphWidth, CaptionGlyphHeight);
  };
  Link(*button->Bitmap(), "captionbuttons", look(clkInactive));
  Link(*button->ActiveBitmap(), "captionbuttons", look(clkActive));
  Link(*button->BitmapHot(), "captionbuttons", look(clkHot));
  Link(*button->BitmapPressed(), "captionbuttons", look(clkPressed));
}

void Caption(TLuSkinObject* root) {
  auto* caption = Make<TLuActiveBitmap>(root, "Caption", skCaption, saTop);
  caption->SetHeight(CaptionHeight);
  caption->SetTileStyle(tsStretch);
  Opaque(*caption);
  // The caption sheet holds two strips side by side. The inactive strip starts at x 0 and the
  // active strip at x CaptionStripWidth; each stretches across the whole caption.
  Link(*caption->Bitmap(), "caption", Cell(0, 0, CaptionStripWidth, CaptionHeight));
  Link(*caption->ActiveBitmap(), "caption", Cell(CaptionStripWidth, 0, CaptionStripWidth, CaptionHeight));
  // Made before the buttons, this strip keeps the buttons away from the right border.
  Make<TLuSkinObject>(caption, "RightGap", skCaption, saRight)->SetWidth(Border);
  CaptionButton(caption, "Close", sbaClose, cgClose);
  CaptionButton(caption, "Minimize", sbaMinimize, cgMinimize);
  CaptionButton(caption, "RollUp", sbaRollUp, cgRollUp);  // RollUp and RollDown share a place:
  CaptionButton(caption, "RollDown", sbaRollDown, cgRollDown);  // one shows at a time
  CaptionButton(caption, "Tray", sbaTray, cgTray);
  auto* title = Make<TLuActiveObject>(caption, "Title", skTitle, saClient);
  title->SetActiveColor(clNone);
  title->SetTextAlign(TLuTextAlign::taLeft);
  // 26 pixels leave room for the 16-pixel window icon, which starts at Border + 4.
  title->SetTextMarginLeft(26);
  title->SetTextMarginRight(4);
  title->SetFont(Font(TitleInactiveColor, true));
  title->SetActiveFont(Font(0xFFFFFF, true));
  // Last, so that it wins over the title where they meet.
  auto* systemMenu = Make<TLuSystemButton>(caption, "SysMenu", skSysButton);
  systemMenu->SetAction(sbaSysMenu);
  // The icon is placed by fixed bounds, not by alignment. With a 24-pixel caption, the top is
  // Border + (24 - 16) / 2 = Border + 4, which centres it vertically.
  systemMenu->SetBoundsRect(Cell(Border + 4, Border + (CaptionHeight - 16) / 2, 16, 16));
}

std::unique_ptr<TLuSkinObject> Frame(const char* name) {
  auto root = MakeRoot<TLuActiveBitmap>(name);
  root->SetKind(skForm);
  root->SetColor(Color(FormColor));
  // The design size is the frame the pictures were laid out for. It is a 756 x 525 client plus the
  // border on each side and the caption.
  root->SetBoundsRect({0, 0, DesignWidth, DesignHeight});
  SetMargins(*root, Border, Border, Border, Border);
  root->SetTileStyle(tsStretch);
  root->SetBorderTileStyle(tsStretch);
  Opaque(*root);  // a rectangular window
  // One ring picture for the inactive window and one to its right for the active window. The
  // Border margins keep the ring's edges fixed while the middle stretches.
  Link(*root->Bitmap(), "frame", Cell(0, 0, RingSize, RingSize));
  Link(*root->ActiveBitmap(), "frame", Cell(RingSize, 0, RingSize, RingSize));
  Edge(root.get(), "TopEdge", skTop, saMostTop, Border, "TopLeft", skTopLeft, "TopRight", skTopRight);
  Edge(root.get(), "BottomEdge", skBottom, saMostBottom, Border, "BottomLeft", skBottomLeft, "BottomRight",
       skBottomRight);
  // The side strips reuse the corner kinds of the top and bottom strips, so a corner resizes the
  // same way from either strip.
  Edge(root.get(), "LeftEdge", skLeft, saMostLeft, Border, "LeftTop", skTopLeft, "LeftBottom", skBottomLeft);
  Edge(root.get(), "RightEdge", skRight, saMostRight, Border, "RightTop", skTopRight, "RightBottom", skBottomRight);
  Caption(root.get());
  auto* client = Make<TLuSkinObject>(root.get(), "Client", skClient, saClient);
  client->SetColor(Color(FormColor));
  client->SetMasked(false);  // as loading makes every client object
  // The client sits just below the caption and inside the ring. Its size matches what DesignWidth
  // and DesignHeight were built from.
  client->SetBoundsRect(Cell(Border, Border + CaptionHeight, 756, 525));
  return root;
}

std::unique_ptr<TLuSkinObject> Button() {
  auto root = MakeRoot<TLuSkinObject>("Button");
  auto* face = Make<TLuButtonObject>(root.get(), "Face");
  SetMargins(*face, FaceMargin, FaceMargin, FaceMargin, FaceMargin);
  face->SetTileStyle(tsStretch);
  face->SetBorderTileStyle(tsStretch);
  face->SetMasked(false);
  face->SetMaskedBorder(false);  // the corners are see-through: the button is transparent
  // The five looks lie side by side in one row, each FaceWidth wide; a look's index picks its
  // column.
  auto look = [](TFaceLook l) { return Cell(int(l) * FaceWidth, 0, FaceWidth, FaceHeight); };
  Link(*face->Bitmap(), "buttons", look(flNormal));
  Link(*face->BitmapHot(), "buttons", look(flHot));
  Link(*face->BitmapPressed(), "buttons", look(flPressed));
  Link(*face->BitmapFocused(), "buttons", look(flFocused));
  Link(*face->BitmapDisabled(), "buttons", look(flDisabled));
  auto* text = Make<TLuTextObject>(root.get(), "Text");
  text->SetFont(Font(TextColor, false, ButtonFontHeight));
  text->SetFontHot(Font(TextColor, false, ButtonFontHeight));
  // Only the pressed and disabled captions change colour. The normal, hot and focused captions are
  // identical, and all of them use the smaller button height.
  text->SetFontPressed(Font(0x10263C, false, ButtonFontHeight));
  text->SetFontFocused(Font(TextColor, false, ButtonFontHeight));
  text->SetFontDisabled(Font(DisabledTextColor, false, ButtonFontHeight));
  return root;
}

// "Edit" and "ScrollBox": a background colour and a two-pixel ring.
std::unique_ptr<TLuSkinObject> Field(const char* name, uint32_t background, int firstRing) {
  auto root = MakeRoot<TLuSkinObject>(name);
  root->SetColor(Color(background));
  auto* frame = Make<TLuButtonObject>(root.get(), "Frame");
  SetMargins(*frame, 2, 2, 2, 2);
  frame->SetTileStyle(tsStretch);
  frame->SetBorderTileStyle(tsStretch);
  Opaque(*frame);
  Link(*frame->Bitmap(), "fields", Cell(firstRing * FieldRingSize, 0, FieldRingSize, FieldRingSize));
  Link(*frame->BitmapDisabled(), "fields", Cell((firstRing + 1) * FieldRingSize, 0, FieldRingSize, FieldRingSize));
  return root;
}

std::unique_ptr<TLuSkinObject> Label() {
  // The label is its own root. It paints the form colour behind its text and turns the text to the
  // accent colour when hot.
  auto label = MakeRoot<TLuTextObject>("Label");
  label->SetColor(Color(FormColor));
  label->SetFontHot(Font(AccentColor));
  return label;
}

// A square arrow button. Index 0 to 3 picks the normal, hot, pressed and disabled cell of this
// arrow in the scroll bar sheet.
void ScrollArrow(TLuSkinObject* root, const char* name, TArrow arrow) {
  auto* button = Make<TLuButtonObject>(root, name);
  button->SetWidth(ScrollBarSize);
  button->SetHeight(ScrollBarSize);
  button->SetTileStyle(tsStretch);
  Opaque(*button);
  Link(*button->Bitmap(), "scrollbar", ArrowRect(arrow, 0));
  Link(*button->BitmapHot(), "scrollbar", ArrowRect(arrow, 1));
  Link(*button->BitmapPressed(), "scrollbar", ArrowRect(arrow, 2));
  Link(*button->BitmapDisabled(), "scrollbar", ArrowRect(arrow, 3));
}

// The slider's margins lie only along its length, so its two ends keep their size while the middle
// stretches with the thumb. Across its width, the slider is exactly ScrollBarSize.
void ScrollSlider(TLuSkinObject* root, const char* name, bool vertical) {
  auto* slider = Make<TLuButtonObject>(root, name);
  slider->SetWidth(vertical ? ScrollBarSize : SliderLength);
  slider->SetHeight(vertical ? SliderLength : ScrollBarSize);
  if (vertical)
    SetMargins(*slider, 0, SliderMargin, 0, SliderMargin);
  else
    SetMargins(*slider, SliderMargin, 0, SliderMargin, 0);
  slider->SetTileStyle(tsStretch);
  slider->SetBorderTileStyle(tsStretch);
  Opaque(*slider);
  Link(*slider->Bitmap(), "scrollbar", SliderRect(vertical, 0));
  Link(*slider->BitmapHot(), "scrollbar", SliderRect(vertical, 1));
  Link(*slider->BitmapPressed(), "scrollbar", SliderRect(vertical, 2));
}

// The two tracks take one size each, the width of the vertical track and the height of the
// horizontal one. Their lengths follow the scroll bar they paint.
std::unique_ptr<TLuSkinObject> ScrollBar() {
  auto root = MakeRoot<TLuSkinObject>("ScrollBar");
  auto* vertical = Make<TLuBitmapObject>(root.get(), "VertFrame");
  vertical->SetWidth(ScrollBarSize);
  Opaque(*vertical);
  Link(*vertical->Bitmap(), "scrollbar", VerticalTrackRect());
  auto* horizontal = Make<TLuBitmapObject>(root.get(), "HorzFrame");
  horizontal->SetHeight(ScrollBarSize);
  Opaque(*horizontal);
  Link(*horizontal->Bitmap(), "scrollbar", HorizontalTrackRect());
  ScrollArrow(root.get(), "TopButton", arUp);
  ScrollArrow(root.get(), "BottomButton", arDown);
  ScrollArrow(root.get(), "LeftButton", arLeft);
  ScrollArrow(root.get(), "RightButton", arRight);
  ScrollSlider(root.get(), "VertSlider", true);
  ScrollSlider(root.get(), "HorzSlider", false);
  return root;
}

std::unique_ptr<TLuSkinObject> PopupMenu() {
  auto root = MakeRoot<TLuSkinObject>("PopupMenu");
  // The menu frame sits at the start of the menu sheet, and the separator picture follows to its
  // right.
  auto* frame = Make<TLuBitmapBoxObject>(root.get(), "Frame");
  SetMargins(*frame, MenuFrameMargin, MenuFrameMargin, MenuFrameMargin, MenuFrameMargin);
  frame->SetTileStyle(tsStretch);
  frame->SetBorderTileStyle(tsStretch);
  Link(*frame->Bitmap(), "menu", Cell(0, 0, MenuFrameSize, MenuFrameSize));
  // Tall enough for the menu glyphs, so the shared item keeps its height.
  auto* item = Make<TLuActiveSkinObject>(root.get(), "Item");
  // Items are as tall as a separator cell, MenuItemHeight. The 26-pixel left text margin leaves
  // the glyph column free.
  item->SetHeight(MenuItemHeight);
  item->SetTextMarginLeft(26);
  item->SetTextMarginRight(12);
  item->SetTextAlign(TLuTextAlign::taLeft);
  item->SetColor(Color(0xFFFFFF));
  item->SetActiveColor(Color(AccentColor));
  item->SetFont(Font(TextColor));
  item->SetActiveFont(Font(0xFFFFFF));
  auto* separator = Make<TLuBitmapBoxObject>(root.get(), "Separator");
  // Four fixed pixels at each end of the separator line, with the middle stretched to the menu's
  // width.
  SetMargins(*separator, 4, 0, 4, 0);
  separator->SetTileStyle(tsStretch);
  separator->SetBorderTileStyle(tsStretch);
  Link(*separator->Bitmap(), "menu", Cell(MenuFrameSize, 0, SeparatorWidth, MenuItemHeight));
  return root;
}

std::unique_ptr<TLuSkinObject> MenuBar() {
  auto root = MakeRoot<TLuSkinObject>("MenuBar");
  root->SetColor(Color(FormColor));
  auto* item = Make<TLuActiveSkinObject>(root.get(), "Item");
  // The menu bar's items are 20 pixels tall with centred text. Only the background changes on
  // hover; the text colour stays the same.
  item->SetHeight(20);
  item->SetTextMarginLeft(6);
  item->SetTextMarginRight(6);
  item->SetTextAlign(TLuTextAlign::taCenter);
  item->SetColor(Color(FormColor));
  item->SetActiveColor(Color(HoverColor));
  item->SetFont(Font(TextColor));
  item->SetActiveFont(Font(TextColor));
  return root;
}

void FillElegant99(TLuSkinSource& source) {
  source.SetSkinName("Elegant 99");
  source.SetSkinVersion("1.0");
  source.SetAuthor("Kelvaro");
  // The sheets are added before the objects, which refer to their pictures only by sheet name.
  for (auto draw : {DrawFrameSheet, DrawCaptionSheet, DrawCaptionButtonSheet, DrawButtonSheet, DrawFieldSheet,
                    DrawScrollBarSheet, DrawMenuSheet})
    source.Bitmaps().Add(draw());
  source.Add(Frame("Form"));
  // The tool window frame is built exactly like the main form.
  source.Add(Frame("ToolWindow"));
  source.Add(Button());
  source.Add(Field("Edit", EditColor, 0));
  source.Add(Field("ScrollBox", BoxColor, 2));
  source.Add(ScrollBar());
  source.Add(Label());
  source.Add(PopupMenu());
  source.Add(MenuBar());
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the target folder, is accepted. Any other count prints the usage line
  // and returns 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: make-elegant99 <skin folder>\n");
    return 2;
  }
  try {
    TLuSkinSource source(nullptr);
    FillElegant99(source);
    WriteSkinFolder(source, argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make-elegant99: %s\n", e.what());
    return 1;
  }
  return 0;
}
