/*
 * Implements the base skin object: the name tables of its enumerations, its stored property list,
 * copying, searches of the tree, bounds, and setters that push one value down the whole tree.
 * CreateCopy looks up the source's registered class, creates an instance under the given owner and
 * Assigns into it. Assign in turn calls CreateCopy for each child, so a whole tree is duplicated
 * recursively. Every bounds setter ends in SetBoundsRect, which records the previous size before
 * Aligning so anchored children can shift by the difference. Repainting and finding the frame go
 * as messages to the parent control, and the text direction queries answer left to right whatever
 * BiDiMode holds.
 */
#include "skin/objects/SkinObject.h"

#include "skin/SkinMessages.h"
#include "skin/objects/SkinObjectRegistry.h"
#include "skin/objects/WindowFrame.h"

#include "platform/forms/Control.h"
#include "platform/framework/Published.h"

#include <algorithm>

// The names follow each enumeration's declaration order, because skins store the values by
// ordinal.
DEFINE_ENUM_INFO(TLuKind, skNone, skForm, skCaption, skTitle, skTop, skLeft, skRight, skBottom, skTopLeft,
                 skTopRight, skBottomLeft, skBottomRight, skSysButton, skClient, skMenuBar, skMenuBarItem,
                 skMenuBarItemText, skPopupMenu, skPopupMenuItem, skPopupMenuItemText, skItemText, skTranparent)
DEFINE_ENUM_INFO(TLuAlign, saNone, saLeft, saMostLeft, saTop, saMostTop, saRight, saMostRight, saBottom,
                 saMostBottom, saClient, saTopLeft, saTopRight, saBottomLeft, saBottomRight, saCenter, saText)
DEFINE_ENUM_INFO(TLuState, ssNormal, ssDesign, ssMaximized, ssMinimized, ssRollup, ssHot, ssPressed, ssFocused,
                 ssDisabled)
DEFINE_ENUM_INFO(TLuTextEffect, teNone, teShadow)

const TEnumInfo& EnumTypeInfo(TLuTextAlign) {
  // TLuTextAlign is scoped, so its name list is written out here by hand, in declaration order.
  static const TEnumInfo info("TLuTextAlign", "taTopLeft, taTopCenter, taTopRight, taLeft, taCenter, taRight, "
                                              "taBottomLeft, taBottomCenter, taBottomRight");
  return info;
}

// Skins store every property, in this order; none has a default.
DEFINE_CLASS(TLuSkinObject,
  PUBLISHED(TLuSkinObject, Align, Align, SetAlign),
  PUBLISHED(TLuSkinObject, Color, Color, SetColor),
  PUBLISHED(TLuSkinObject, DrawIfOwner, DrawIfOwner, SetDrawIfOwner),
  PUBLISHED(TLuSkinObject, Font, Font, SetFont),
  PUBLISHED(TLuSkinObject, Kind, Kind, SetKind),
  PUBLISHED(TLuSkinObject, Masked, Masked, SetMasked),
  PUBLISHED(TLuSkinObject, Left, Left, SetLeft),
  PUBLISHED(TLuSkinObject, Top, Top, SetTop),
  PUBLISHED(TLuSkinObject, Height, Height, SetHeight),
  PUBLISHED(TLuSkinObject, Width, Width, SetWidth),
  PUBLISHED(TLuSkinObject, MarginLeft, MarginLeft, SetMarginLeft),
  PUBLISHED(TLuSkinObject, MarginRight, MarginRight, SetMarginRight),
  PUBLISHED(TLuSkinObject, MarginTop, MarginTop, SetMarginTop),
  PUBLISHED(TLuSkinObject, MarginBottom, MarginBottom, SetMarginBottom),
  PUBLISHED(TLuSkinObject, TextAlign, TextAlign, SetTextAlign),
  PUBLISHED(TLuSkinObject, TextEffect, TextEffect, SetTextEffect),
  PUBLISHED(TLuSkinObject, TextMarginLeft, TextMarginLeft, SetTextMarginLeft),
  PUBLISHED(TLuSkinObject, TextMarginRight, TextMarginRight, SetTextMarginRight),
  PUBLISHED(TLuSkinObject, TextMarginTop, TextMarginTop, SetTextMarginTop))

bool DesignMode = false;

// SetFont and Assign copy settings into this owned font rather than replacing it.
TLuSkinObject::TLuSkinObject(TComponent* owner) : TComponent(owner), FFont(std::make_unique<TFont>()) {}

TLuSkinObject::~TLuSkinObject() = default;

TLuSkinObject* TLuSkinObject::CreateCopy(const TLuSkinObject* source, TComponent* owner) {
  // A null source, or a class that is not registered, gives null and creates nothing.
  if (!source) return nullptr;
  const TClassInfo* type = GetSkinObjectClass(source->ClassName());
  if (!type) return nullptr;
  // The copy is held in a unique_ptr while Assign runs, so an exception from Assign destroys it;
  // on success the caller gets the pointer, and owner holds it as a component as well.
  auto copy = std::unique_ptr<TLuSkinObject>(CreateSkinObject(*type, owner));
  copy->Assign(source);
  return copy.release();
}

void TLuSkinObject::Assign(const TPersistent* source) {
  auto other = dynamic_cast<const TLuSkinObject*>(source);
  if (!other) return inherited::Assign(source);
  // Without this check, copying its own children into itself would keep raising Count while the
  // loop below runs.
  if (other == this) return;
  SetName(other->Name());
  FMasked = other->FMasked;
  FAlign = other->FAlign;
  FKind = other->FKind;
  // Only the pointer is copied, so both objects share one bitmap list.
  FBitmaps = other->FBitmaps;
  FColor = other->FColor;
  FDrawIfOwner = other->FDrawIfOwner;
  FFont->Assign(other->FFont.get());
  FTextAlign = other->FTextAlign;
  FTextEffect = other->FTextEffect;
  FTextMarginLeft = other->FTextMarginLeft;
  FTextMarginRight = other->FTextMarginRight;
  FTextMarginTop = other->FTextMarginTop;
  FMarginLeft = other->FMarginLeft;
  FMarginRight = other->FMarginRight;
  FMarginTop = other->FMarginTop;
  FMarginBottom = other->FMarginBottom;
  // Each child is copied and becomes an owned child of this object, after any children it already
  // had, which are kept. A child of an unregistered class gives null from CreateCopy and is
  // skipped.
  for (int i = 0; i < other->Count(); ++i) CreateCopy(other->Objects(i), this);
  // Plain values: the copied children already carry their own rectangles.
  FLeft = other->FLeft;
  // These are set directly, not through SetBoundsRect, so no Aligning runs and OldWidth and
  // OldHeight keep this object's values.
  FTop = other->FTop;
  FWidth = other->FWidth;
  FHeight = other->FHeight;
}

// The caller keeps its own font; only its settings are copied.
void TLuSkinObject::SetFont(TFont* font) { FFont->Assign(font); }

// The base ignores both the state and any font set by WithFont.
TFont* TLuSkinObject::GetFont() const { return FFont.get(); }

// --- tree

TLuSkinObject* TLuSkinObject::Objects(int index) const { return static_cast<TLuSkinObject*>(Components(index)); }

void TLuSkinObject::Add(TLuSkinObject* child) {
  // A child owned elsewhere is first taken from that owner, so it ends up with exactly one owner.
  if (child->Owner()) child->Owner()->RemoveComponent(child);
  InsertComponent(child);
}

void TLuSkinObject::Remove(TLuSkinObject* child) {
  // A child owned by another object is left alone.
  if (child->Owner() == this) RemoveComponent(child);
}

namespace {

// Only ASCII letters are lowered; every other byte, including those of UTF-8 sequences, stays
// unchanged.
char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string LowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = LowerCase(c);
  return lower;
}

bool EqualsLowerCase(std::string_view text, std::string_view lowerCase) {
  // The four-iterator form also requires equal lengths. For example, "Caption" matches "caption",
  // but "Captions" does not.
  return std::equal(text.begin(), text.end(), lowerCase.begin(), lowerCase.end(),
                    [](char a, char b) { return LowerCase(a) == b; });
}

}  // namespace

// The search name is lowered once; each node's name is lowered character by character during the
// compare, with no copy.
TLuSkinObject* TLuSkinObject::FindObjectByName(std::string_view name) { return FindLowerCaseName(LowerCase(name)); }

TLuSkinObject* TLuSkinObject::FindLowerCaseName(const std::string& lowerCaseName) {
  // Depth-first: this object first, then each child's subtree in order, and the first match wins.
  if (EqualsLowerCase(Name(), lowerCaseName)) return this;
  for (int i = 0; i < Count(); ++i)
    if (TLuSkinObject* found = Objects(i)->FindLowerCaseName(lowerCaseName)) return found;
  return nullptr;
}

TLuSkinObject* TLuSkinObject::FindObjectByKind(TLuKind kind) {
  // This uses the same depth-first order as the name search.
  if (FKind == kind) return this;
  for (int i = 0; i < Count(); ++i)
    if (TLuSkinObject* found = Objects(i)->FindObjectByKind(kind)) return found;
  return nullptr;
}

TLuSkinObject* TLuSkinObject::FindObjectByPoint(TPoint point) {
  // A hidden object, or a point outside its rectangle, excludes the whole subtree, even children
  // drawn outside the parent.
  if (!FVisible || !BoundsRect().Contains(point)) return nullptr;
  // Outside design mode, an skTranparent object hides its whole subtree from hit-testing.
  if (FKind == skTranparent && !DesignMode) return nullptr;
  TLuSkinObject* hit = nullptr;
  for (int i = 0; i < Count(); ++i)
    if (TLuSkinObject* found = Objects(i)->FindObjectByPoint(point)) hit = found;  // later children lie on top
  return hit ? hit : this;
}

// --- geometry

void TLuSkinObject::SetLeft(int left) { SetBoundsRect({left, FTop, left + FWidth, FTop + FHeight}); }
void TLuSkinObject::SetTop(int top) { SetBoundsRect({FLeft, top, FLeft + FWidth, top + FHeight}); }
// Each setter keeps the other three values. For example, SetWidth(50) with Left 10 gives the
// rectangle 10..60.
void TLuSkinObject::SetWidth(int width) { SetBoundsRect({FLeft, FTop, FLeft + width, FTop + FHeight}); }
void TLuSkinObject::SetHeight(int height) { SetBoundsRect({FLeft, FTop, FLeft + FWidth, FTop + height}); }

void TLuSkinObject::SetBoundsRect(const TRect& rect) {
  // In design mode the same rectangle still lays the children out again.
  if (!DesignMode && rect == BoundsRect()) return;
  // The previous size is recorded before the change, so Anchors can use the difference. If the
  // width goes from 100 to 120, saTopRight children move 20 to the right. A move that keeps the
  // size gives a difference of 0.
  FOldWidth = FWidth;
  FOldHeight = FHeight;
  FLeft = rect.Left;
  FTop = rect.Top;
  // A rectangle whose right edge is left of its left edge gives width 0.
  FWidth = std::max(rect.Right - rect.Left, 0);
  FHeight = std::max(rect.Bottom - rect.Top, 0);
  Aligning();
}

// --- recursive setters

void TLuSkinObject::SetBitmaps(TLuBitmapList* bitmaps) {
  FBitmaps = bitmaps;
  for (int i = 0; i < Count(); ++i) Objects(i)->SetBitmaps(bitmaps);
}

void TLuSkinObject::SetBiDiMode(TLuBiDiMode mode) {
  FBiDiMode = mode;
  for (int i = 0; i < Count(); ++i) Objects(i)->SetBiDiMode(mode);
}

void TLuSkinObject::SetActive(bool active) {
  // When this object's value is unchanged the children are not visited, so a child holding a
  // different Active keeps it.
  if (FActive == active) return;
  FActive = active;
  for (int i = 0; i < Count(); ++i) Objects(i)->SetActive(active);
}

void TLuSkinObject::SetParentControl(TControl* control) {
  FParentControl = control;
  // The platform's controls are always left to right.
  if (control) FBiDiMode = bdLeftToRight;
  for (int i = 0; i < Count(); ++i) Objects(i)->SetParentControl(control);
}

void TLuSkinObject::SetState(TLuState state) {
  FState = state;
  // The virtual call lets a subclass child take its own SetState.
  for (int i = 0; i < Count(); ++i) Objects(i)->SetState(state);
}

void TLuSkinObject::AfterLoad() {
  // The base has nothing of its own to resolve, so it only passes the call to its children in
  // order.
  for (int i = 0; i < Count(); ++i) Objects(i)->AfterLoad();
}

// Font itself, whatever GetFont picks for the state: every font of the tree is reached.
void TLuSkinObject::SetCharset(TFontCharset charset) {
  FFont->SetCharset(charset);
  for (int i = 0; i < Count(); ++i) Objects(i)->SetCharset(charset);
}

// --- messages to the painting control

void TLuSkinObject::Invalidate() {
  // lParam carries this object's address. Nothing is sent when the object is hidden or has no
  // control.
  if (FVisible && FParentControl) FParentControl->Perform(WM_INVALIDATESKINOBJECT, 0, LPARAM(this));
}

TLuWindowFrame* TLuSkinObject::GetSkinForm() const {
  if (!FParentControl) return nullptr;
  // The control answers with the frame's address as the message result; 0 gives null.
  return reinterpret_cast<TLuWindowFrame*>(FParentControl->Perform(WM_GETSKINFORM));
}

// --- text direction: the platform runs no right-to-left locale, so whatever
// BiDiMode says, text keeps its placement and reading order.

bool TLuSkinObject::UseRightToLeftAlignment() const { return false; }

bool TLuSkinObject::UseRightToLeftReading() const { return false; }

// The flags are returned unchanged.
unsigned TLuSkinObject::DrawTextBiDiModeFlags(unsigned flags) const { return flags; }
