// TLuSkinObject: one node of a skin's drawing-object trees. Every element a
// skin paints (a frame and its caption, a caption button, a button face, a
// scroll-bar arrow, a menu item) is such a tree: each object has a rectangle,
// an alignment rule, a kind, a colour, a font and text placement, and owns its
// children (its owned components, in order). It lays its children out inside
// its rectangle (Aligning), paints itself and them onto a canvas, reports the
// window region it covers and shifts its colours by a hue delta.
//
// Rectangles of all objects of a tree are in the coordinates of the control
// that paints the tree (children are not relative to their parent).
//
// Controls never paint a skin's own object: they take a private CreateCopy,
// set its ParentControl, bounds, Text, State and Active, and call Draw with
// their device context (a canvas helper target, as everywhere in draw/).
//
// Published properties are stored in skins in declaration order (see
// SkinObject.cpp); the children are stored inside their parent's property
// stream as the binary property "Objects" (SkinObjectStreaming.cpp).
#pragma once

#include "skin/objects/TemporaryValue.h"

#include "platform/forms/Font.h"
#include "platform/framework/Colors.h"
#include "platform/framework/Component.h"
#include "platform/framework/FontCharsets.h"
#include "platform/gfx/Geometry.h"
#include "platform/gfx/Region.h"
#include "platform/win/Display.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class TDC;
class TControl;
class TLuBitmapList;
class TLuWindowFrame;

// Ordinals of these enumerations are stored in skins: keep their order.
enum TLuKind : int {
  skNone, skForm, skCaption, skTitle, skTop, skLeft, skRight, skBottom, skTopLeft, skTopRight, skBottomLeft,
  skBottomRight, skSysButton, skClient, skMenuBar, skMenuBarItem, skMenuBarItemText, skPopupMenu, skPopupMenuItem,
  skPopupMenuItemText, skItemText, skTranparent  // spelled so in skins
};
DECLARE_ENUM_INFO(TLuKind);

enum TLuAlign : int {
  saNone, saLeft, saMostLeft, saTop, saMostTop, saRight, saMostRight, saBottom, saMostBottom, saClient,
  saTopLeft, saTopRight, saBottomLeft, saBottomRight, saCenter, saText
};
DECLARE_ENUM_INFO(TLuAlign);

// ssNormal and ssMaximized..ssRollup describe the owning window, ssHot..ssDisabled a control.
enum TLuState : int {
  ssNormal, ssDesign, ssMaximized, ssMinimized, ssRollup, ssHot, ssPressed, ssFocused, ssDisabled
};
DECLARE_ENUM_INFO(TLuState);

// Scoped: the plain label's TAlignment already names a taCenter.
enum class TLuTextAlign : int {
  taTopLeft, taTopCenter, taTopRight, taLeft, taCenter, taRight, taBottomLeft, taBottomCenter, taBottomRight
};
const TEnumInfo& EnumTypeInfo(TLuTextAlign);

enum TLuTextEffect : int { teNone, teShadow };
DECLARE_ENUM_INFO(TLuTextEffect);

enum TLuBiDiMode : int { bdLeftToRight, bdRightToLeft, bdRightToLeftNoAlign, bdRightToLeftReadingOnly };

class TLuSkinObject : public TComponent {
  DECLARE_CLASS(TLuSkinObject, TComponent)

public:
  explicit TLuSkinObject(TComponent* owner);
  ~TLuSkinObject() override;

  // A new instance of `source`'s registered class owned by `owner`, with
  // `source` assigned to it; null when the class is not registered.
  static TLuSkinObject* CreateCopy(const TLuSkinObject* source, TComponent* owner);
  // From another skin object (see SkinObject.cpp for what is copied); other
  // sources fail with the framework's assignment error.
  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  // --- tree
  int Count() const { return ComponentCount(); }
  // The child at `index`; null outside 0..Count-1.
  TLuSkinObject* Objects(int index) const;
  void Add(TLuSkinObject* child);
  void Remove(TLuSkinObject* child);
  // This object or the first depth-first descendant whose Name equals `name`
  // ignoring letter case; null when none does.
  TLuSkinObject* FindObjectByName(std::string_view name);
  TLuSkinObject* FindObjectByKind(TLuKind kind);
  // The visible object under `point` that lies on top (the last child wins).
  TLuSkinObject* FindObjectByPoint(TPoint point);

  // --- published properties
  TLuAlign Align() const { return FAlign; }
  void SetAlign(TLuAlign align) { FAlign = align; }
  TColor Color() const { return FColor; }
  void SetColor(TColor color) { FColor = color; }
  bool DrawIfOwner() const { return FDrawIfOwner; }
  void SetDrawIfOwner(bool drawIfOwner) { FDrawIfOwner = drawIfOwner; }
  TFont* Font() const { return FFont.get(); }
  void SetFont(TFont* font);  // copies
  TLuKind Kind() const { return FKind; }
  void SetKind(TLuKind kind) { FKind = kind; }
  bool Masked() const { return FMasked; }
  void SetMasked(bool masked) { FMasked = masked; }
  int Left() const { return FLeft; }
  int Top() const { return FTop; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);
  int MarginLeft() const { return FMarginLeft; }
  int MarginRight() const { return FMarginRight; }
  int MarginTop() const { return FMarginTop; }
  int MarginBottom() const { return FMarginBottom; }
  void SetMarginLeft(int margin) { FMarginLeft = margin; }
  void SetMarginRight(int margin) { FMarginRight = margin; }
  void SetMarginTop(int margin) { FMarginTop = margin; }
  void SetMarginBottom(int margin) { FMarginBottom = margin; }
  // The four margins as a rectangle of widths (left, top, right, bottom).
  TRect Margins() const { return {FMarginLeft, FMarginTop, FMarginRight, FMarginBottom}; }
  TLuTextAlign TextAlign() const { return FTextAlign; }
  void SetTextAlign(TLuTextAlign textAlign) { FTextAlign = textAlign; }
  TLuTextEffect TextEffect() const { return FTextEffect; }
  void SetTextEffect(TLuTextEffect textEffect) { FTextEffect = textEffect; }
  int TextMarginLeft() const { return FTextMarginLeft; }
  int TextMarginRight() const { return FTextMarginRight; }
  int TextMarginTop() const { return FTextMarginTop; }
  void SetTextMarginLeft(int margin) { FTextMarginLeft = margin; }
  void SetTextMarginRight(int margin) { FTextMarginRight = margin; }
  void SetTextMarginTop(int margin) { FTextMarginTop = margin; }

  // --- run-time members (not stored)
  bool Visible() const { return FVisible; }
  void SetVisible(bool visible) { FVisible = visible; }
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool enabled) { FEnabled = enabled; }
  bool Active() const { return FActive; }
  TLuState State() const { return FState; }
  TLuBitmapList* Bitmaps() const { return FBitmaps; }
  TControl* ParentControl() const { return FParentControl; }
  int OldWidth() const { return FOldWidth; }
  int OldHeight() const { return FOldHeight; }
  const std::u16string& Text() const { return FText; }
  void SetText(const std::u16string& text) { FText = text; }
  const std::u16string& ShortCutText() const { return FShortCutText; }
  void SetShortCutText(const std::u16string& text) { FShortCutText = text; }
  TLuBiDiMode BiDiMode() const { return FBiDiMode; }

  // --- geometry
  TRect BoundsRect() const { return {FLeft, FTop, FLeft + FWidth, FTop + FHeight}; }
  // Stores the rectangle (negative sizes become 0) and lays the children out
  // again; an unchanged rectangle does nothing (outside design mode).
  void SetBoundsRect(const TRect& rect);
  // Places the visible children inside the bounds by their Align (eight passes).
  void Aligning();
  // Moves the object without laying its children out again (anchored children).
  void MoveWithoutAligning(int left, int top) {
    FLeft = left;
    FTop = top;
  }

  // --- recursive setters: this object, then every child in order
  void SetBitmaps(TLuBitmapList* bitmaps);
  void SetBiDiMode(TLuBiDiMode mode);
  void SetActive(bool active);  // stops at once when unchanged
  void SetParentControl(TControl* control);

  // --- virtual operations
  // The font for text in the current state; the base answers Font.
  virtual TFont* GetFont() const;
  virtual void SetState(TLuState state);
  // Once after the whole tree is read and Bitmaps is set: resolves pictures.
  virtual void AfterLoad();
  virtual void Draw(TDC& canvas);
  // The region of this object alone; none when it covers nothing.
  virtual std::optional<TRegion> CreateRegion();
  virtual void ChangeHue(int delta);
  virtual void MouseHover() {}
  virtual void MouseLeave() {}
  virtual void MouseDown(TMouseButton, int, int) {}
  virtual void MouseMove(unsigned /*shift*/, int, int) {}
  virtual void MouseUp(TMouseButton, int, int) {}
  virtual void MouseDouble(TMouseButton, int, int) {}
  virtual void SetCharset(TFontCharset charset);

  // --- painting and region
  void DrawChild(TDC& canvas);
  void DrawObjectText(TDC& canvas);
  // The window region of the tree: this object's own, or the union of its
  // visible children's when it only holds children; the caller owns it.
  std::optional<TRegion> GetRegion();
  // Asks the painting control to repaint (WM_INVALIDATESKINOBJECT) when visible.
  void Invalidate();
  // The window frame that answers WM_GETSKINFORM; null without one.
  TLuWindowFrame* GetSkinForm() const;

  // --- text direction (DT_ flags for a right-to-left locale; ours is left to right)
  bool UseRightToLeftAlignment() const;
  bool UseRightToLeftReading() const;
  unsigned DrawTextBiDiModeFlags(unsigned flags) const;

protected:
  // Run `paint` with a state's font or colour in place of Font or Color for
  // the base painting (put back on every way out). Properties read meanwhile
  // still answer the stored values; GetFont stays the subclass's choice.
  template <class TPaint>
  void WithFont(const std::unique_ptr<TFont>& font, TPaint&& paint) {
    TTemporaryValue<TFont*> use(FPaintFont, font.get());
    paint();
  }
  template <class TPaint>
  void WithColor(TColor color, TPaint&& paint) {
    TTemporaryValue<std::optional<TColor>> use(FPaintColor, color);
    paint();
  }
  // Active of this object alone (not its children), for the length of `paint`.
  template <class TPaint>
  void WithActive(bool active, TPaint&& paint) {
    TTemporaryValue<bool> use(FActive, active);
    paint();
  }

private:
  TLuSkinObject* FindLowerCaseName(const std::string& lowerCaseName);
  void FillBackground(TDC& canvas);
  void ReadObjects(TStream& stream);
  void WriteObjects(TStream& stream);

  TLuAlign FAlign = saNone;
  TColor FColor = clWhite;
  bool FDrawIfOwner = false;
  std::unique_ptr<TFont> FFont;
  TFont* FPaintFont = nullptr;                // null: Font
  std::optional<TColor> FPaintColor;          // none: Color
  TLuKind FKind = skNone;
  bool FMasked = true;
  int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
  int FMarginLeft = 0, FMarginRight = 0, FMarginTop = 0, FMarginBottom = 0;
  TLuTextAlign FTextAlign = TLuTextAlign::taLeft;
  TLuTextEffect FTextEffect = teNone;
  int FTextMarginLeft = 0, FTextMarginRight = 0, FTextMarginTop = 0;

  bool FVisible = true;
  bool FEnabled = true;
  bool FActive = false;
  TLuState FState = ssNormal;
  TLuBitmapList* FBitmaps = nullptr;
  TControl* FParentControl = nullptr;
  int FOldWidth = 0, FOldHeight = 0;
  std::u16string FText;
  std::u16string FShortCutText;
  TLuBiDiMode FBiDiMode = bdLeftToRight;
};

// A colour, or a font's colour, shifted by a hue delta as objects shift
// theirs; clNone stays.
TColor ChangeColorHue(TColor color, int delta);
void ChangeFontHue(TFont& font, int delta);

// Editing display for skin tools: fills colourless objects with the key
// colour, makes skTranparent objects hittable and re-aligns on every
// SetBoundsRect. Nothing in the program sets it.
extern bool DesignMode;
