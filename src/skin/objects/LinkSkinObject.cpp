/*
 * Paints link place-holders only in the editing display: a white box with a black frame, and the
 * linked control's name centred on one line in the design caption font.
 */
#include "skin/objects/LinkSkinObject.h"

#include "draw/CanvasHelpers.h"

#include "platform/forms/Font.h"
#include "platform/framework/Published.h"
#include "platform/gfx/DC.h"
#include "platform/gfx/TextFormat.h"
#include "platform/text/Encoding.h"

#include <memory>

namespace {

// The caption of link boxes in the editing display: black italic Arial.
const TFont& DesignCaptionFont() {
  // Built once on first use and kept until the program ends; the lambda sets the name, colour and
  // italic style.
  static const std::unique_ptr<TFont> font = [] {
    auto caption = std::make_unique<TFont>();
    caption->SetName("Arial");
    caption->SetColor(clBlack);
    caption->SetStyle(TFontStyles{fsItalic});
    return caption;
  }();
  return *font;
}

}  // namespace

DEFINE_CLASS(TLuLinkSkinObject,
  PUBLISHED(TLuLinkSkinObject, LinkControl, LinkControl, SetLinkControl))

TLuLinkSkinObject::TLuLinkSkinObject(TComponent* owner) : TLuSkinObject(owner) {}

void TLuLinkSkinObject::Assign(const TPersistent* source) {
  inherited::Assign(source);
  if (auto other = dynamic_cast<const TLuLinkSkinObject*>(source)) FLinkControl = other->FLinkControl;
}

void TLuLinkSkinObject::Draw(TDC& canvas) {
  // Outside ssDesign, and for an object without area, nothing at all is painted.
  if (State() != ssDesign || Width() <= 0 || Height() <= 0) return;
  const TRect bounds = BoundsRect();
  FillRect(canvas, bounds, clWhite);
  DrawRect(canvas, bounds, clBlack);
  const TFont& font = DesignCaptionFont();
  // Both font and text colour come from the fixed caption font, not from the object's own Font.
  canvas.SelectFont(font.Handle());
  canvas.SetTextColor(COLORREF(font.GetColor()));
  // LinkControl is held as GBK and converted to UTF-16 for DrawText.
  DrawText(canvas, GbkToUtf16(FLinkControl), bounds, DT_SINGLELINE | DT_CENTER | DT_VCENTER);
}
