/*
 * Two skin-object classes without pictures whose font changes with the object's state, and for
 * TLuActiveObject also its colour. Each owns its extra TFont objects and publishes them for the
 * property stream. Each keeps them in step with the base class in Assign, ChangeHue and
 * SetCharset. Draw paints through the base class with the state's colour or font put in place, and
 * GetFont reports the font of the current state.
 */
#include "skin/objects/StateObjects.h"

#include "platform/framework/Published.h"

// The published properties are what the property stream stores and reads for these classes, beyond
// the base ones.
DEFINE_CLASS(TLuActiveObject,
  PUBLISHED(TLuActiveObject, ActiveColor, ActiveColor, SetActiveColor),
  PUBLISHED(TLuActiveObject, ActiveFont, ActiveFont, SetActiveFont))

DEFINE_CLASS(TLuTextObject,
  PUBLISHED(TLuTextObject, FontHot, FontHot, SetFontHot),
  PUBLISHED(TLuTextObject, FontFocused, FontFocused, SetFontFocused),
  PUBLISHED(TLuTextObject, FontPressed, FontPressed, SetFontPressed),
  PUBLISHED(TLuTextObject, FontDisabled, FontDisabled, SetFontDisabled))

namespace {

// ssDisabled, ssNormal and any other state keep the base font.
bool HotPressedOrFocused(TLuState state) { return state == ssHot || state == ssPressed || state == ssFocused; }

}  // namespace

// --- TLuActiveObject

TLuActiveObject::TLuActiveObject(TComponent* owner) : TLuSkinObject(owner), FActiveFont(std::make_unique<TFont>()) {}

TLuActiveObject::~TLuActiveObject() = default;

void TLuActiveObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuActiveObject*>(source);
  // A source of another class, or this object itself, gets only the base copy. The early return
  // also skips assigning a font onto itself.
  if (!other || other == this) return;
  FActiveColor = other->FActiveColor;
  FActiveFont->Assign(other->FActiveFont.get());
}

TFont* TLuActiveObject::GetFont() const {
  // For example, in ssHot this gives ActiveFont and in ssNormal the base font.
  return HotPressedOrFocused(State()) ? FActiveFont.get() : inherited::GetFont();
}

// True also for an active window in ssNormal. Draw then paints with ActiveColor and ActiveFont,
// although GetFont still returns the base font in that state.
bool TLuActiveObject::Lit() const { return Active() || HotPressedOrFocused(State()); }

void TLuActiveObject::Draw(TDC& canvas) {
  // Checked before Lit, so an empty area is never painted and no colour or font is put in.
  if (Width() <= 0 || Height() <= 0) return;
  if (!Lit()) return inherited::Draw(canvas);
  // The colour and the font are both in place for the one base Draw call.
  WithColor(FActiveColor, [&] { WithFont(FActiveFont, [&] { inherited::Draw(canvas); }); });
}

void TLuActiveObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  FActiveColor = ChangeColorHue(FActiveColor, delta);
  // The active colour and font take the same hue shift as the base colours, so a recoloured skin
  // changes its lit look too.
  ChangeFontHue(*FActiveFont, delta);
}

void TLuActiveObject::SetCharset(TFontCharset charset) {
  inherited::SetCharset(charset);
  FActiveFont->SetCharset(charset);
}

// --- TLuTextObject

TLuTextObject::TLuTextObject(TComponent* owner)
    : TLuSkinObject(owner),
      FFontHot(std::make_unique<TFont>()),
      FFontFocused(std::make_unique<TFont>()),
      FFontPressed(std::make_unique<TFont>()),
      FFontDisabled(std::make_unique<TFont>()) {}

TLuTextObject::~TLuTextObject() = default;

void TLuTextObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  auto other = dynamic_cast<const TLuTextObject*>(source);
  if (!other || other == this) return;
  FFontHot->Assign(other->FFontHot.get());
  FFontFocused->Assign(other->FFontFocused.get());
  FFontPressed->Assign(other->FFontPressed.get());
  FFontDisabled->Assign(other->FFontDisabled.get());
}

// Null in states without a font of their own.
const std::unique_ptr<TFont>* TLuTextObject::StateFont() const {
  // ssNormal and any other unlisted state give null, which sends GetFont and Draw to the base
  // font.
  switch (State()) {
    case ssHot: return &FFontHot;
    case ssPressed: return &FFontPressed;
    case ssFocused: return &FFontFocused;
    case ssDisabled: return &FFontDisabled;
    default: return nullptr;
  }
}

TFont* TLuTextObject::GetFont() const {
  const std::unique_ptr<TFont>* font = StateFont();
  // For example, ssPressed gives FontPressed and ssNormal gives the base Font.
  return font ? font->get() : inherited::GetFont();
}

void TLuTextObject::Draw(TDC& canvas) {
  if (Width() <= 0 || Height() <= 0) return;
  const std::unique_ptr<TFont>* font = StateFont();
  // Without a state font the base Draw runs unchanged.
  if (!font) return inherited::Draw(canvas);
  WithFont(*font, [&] { inherited::Draw(canvas); });
}

void TLuTextObject::ChangeHue(int delta) {
  inherited::ChangeHue(delta);
  // All four fonts shift, not only the current state's, so a later state change shows the shifted
  // font.
  for (TFont* font : {FFontHot.get(), FFontFocused.get(), FFontPressed.get(), FFontDisabled.get()})
    ChangeFontHue(*font, delta);
}

void TLuTextObject::SetCharset(TFontCharset charset) {
  inherited::SetCharset(charset);
  // All four fonts take the charset, so every state draws in the same charset.
  for (TFont* font : {FFontHot.get(), FFontFocused.get(), FFontPressed.get(), FFontDisabled.get()})
    font->SetCharset(charset);
}
