// Painting, window regions and hue shifts of the base skin object.
#include "skin/objects/SkinObject.h"

#include "draw/CanvasHelpers.h"
#include "draw/KColor.h"

#include "platform/gfx/DC.h"
#include "platform/gfx/TextFormat.h"

namespace {

// Text of a disabled object is drawn in this grey instead of the font's colour.
constexpr TColor DisabledTextColor = TColor(0x808080);

unsigned TextAlignFlags(TLuTextAlign align) {
  switch (align) {
    case TLuTextAlign::taTopLeft: return DT_TOP | DT_LEFT;
    case TLuTextAlign::taTopCenter: return DT_TOP | DT_CENTER;
    case TLuTextAlign::taTopRight: return DT_TOP | DT_RIGHT;
    case TLuTextAlign::taLeft: return DT_VCENTER | DT_LEFT;
    case TLuTextAlign::taRight: return DT_VCENTER | DT_RIGHT;
    case TLuTextAlign::taBottomLeft: return DT_BOTTOM | DT_LEFT;
    case TLuTextAlign::taBottomCenter: return DT_BOTTOM | DT_CENTER;
    case TLuTextAlign::taBottomRight: return DT_BOTTOM | DT_RIGHT;
    // taCenter and any unlisted value centre the text both ways.
    default: return DT_VCENTER | DT_CENTER;
  }
}

// Left and right placement swapped; centred stays centred.
unsigned MirroredFlags(unsigned flags) {
  // DT_LEFT is 0, so left text gains DT_RIGHT and right text loses it. The vertical flags are
  // kept.
  if (flags & DT_CENTER) return flags;
  if (flags & DT_RIGHT) return flags & ~unsigned(DT_RIGHT);
  return flags | DT_RIGHT;
}

}  // namespace

void TLuSkinObject::Draw(TDC& canvas) {
  // A hidden or empty object paints nothing, including its children.
  if (!FVisible || FWidth <= 0 || FHeight <= 0) return;
  // An object with children paints its own background and text only when DrawIfOwner is set;
  // otherwise the children cover it.
  if (Count() == 0 || FDrawIfOwner) {
    FillBackground(canvas);
    DrawObjectText(canvas);
  }
  DrawChild(canvas);
}

void TLuSkinObject::FillBackground(TDC& canvas) {
  // A colour set by WithColor comes first. With clNone the area is left unpainted, except in
  // design mode.
  TColor color = FPaintColor.value_or(FColor);
  if (color != clNone)
    FillRect(canvas, BoundsRect(), color);
  else if (DesignMode)
    FillRect(canvas, BoundsRect(), TColor(KColorToColor(ckTransparent)));
}

void TLuSkinObject::DrawChild(TDC& canvas) {
  for (int i = 0; i < Count(); ++i) {
    TLuSkinObject* child = Objects(i);
    if (child->Visible() && child->Width() > 0 && child->Height() > 0) child->Draw(canvas);
  }
}

void TLuSkinObject::DrawObjectText(TDC& canvas) {
  // The text "-" draws a separator: a 1-pixel line in the font colour, inset 3 on each side. At
  // height 20 it lies 9 below the top.
  if (FText == u"-") {
    TRect line = BoundsRect();
    line.Left += 3;
    line.Right -= 3;
    line.Top += FHeight / 2 - 1;
    line.Bottom = line.Top + 1;
    FillRect(canvas, line, GetFont()->GetColor());
    return;
  }
  TRect area = BoundsRect();
  area.Left += FTextMarginLeft;
  area.Right -= FTextMarginRight;
  area.Top += FTextMarginTop;
  unsigned flags = TextAlignFlags(FTextAlign) | DT_SINGLELINE;
  // Empty text skips this block, but the shortcut text below is still drawn.
  if (!FText.empty()) {
    const TFont& font = FPaintFont ? *FPaintFont : *FFont;
    canvas.SelectFont(font.Handle());
    TColor color = FEnabled ? font.GetColor() : DisabledTextColor;
    // Titles go through FormatStr with the width left inside the text margins.
    std::u16string text = FKind == skTitle ? FormatStr(canvas, FText, FWidth - FTextMarginLeft - FTextMarginRight)
                                           : FText;
    unsigned textFlags = DrawTextBiDiModeFlags(flags);
    if (FTextEffect == teShadow) {
      canvas.SetTextColor(COLORREF(clBlack));
      // The shadow is drawn in black, one pixel right and down, before the main text so it lies
      // underneath.
      DrawText(canvas, text, {area.Left + 1, area.Top + 1, area.Right + 1, area.Bottom + 1}, textFlags);
    }
    canvas.SetTextColor(COLORREF(color));
    DrawText(canvas, text, area, textFlags);
  }
  // The platform's controls read left to right, so the shortcut needs no direction flags.
  if (!FShortCutText.empty()) DrawText(canvas, FShortCutText, area, MirroredFlags(flags));
}

std::optional<TRegion> TLuSkinObject::CreateRegion() { return TRegion(BoundsRect()); }

std::optional<TRegion> TLuSkinObject::GetRegion() {
  if (FWidth <= 0 || FHeight <= 0) return std::nullopt;
  // A leaf, an object with DrawIfOwner, or an unmasked object gives its own region.
  if (Count() == 0 || FDrawIfOwner || !FMasked) return CreateRegion();
  TRegion united;
  for (int i = 0; i < Count(); ++i) {
    TLuSkinObject* child = Objects(i);
    if (!child->Visible()) continue;
    // Hidden children and children without a region add nothing. If none adds anything, an empty
    // region is returned rather than none.
    if (std::optional<TRegion> part = child->GetRegion()) united = united.Union(*part);
  }
  return united;
}

void TLuSkinObject::ChangeHue(int delta) {
  FColor = ChangeColorHue(FColor, delta);
  ChangeFontHue(*FFont, delta);
  for (int i = 0; i < Count(); ++i) Objects(i)->ChangeHue(delta);
}

TColor ChangeColorHue(TColor color, int delta) {
  // clNone is never shifted, so transparent colours stay transparent.
  if (color == clNone) return color;
  return TColor(KColorToColor(ChangeHue(KColor(COLORREF(color), 255), delta)));
}

void ChangeFontHue(TFont& font, int delta) { font.SetColor(ChangeColorHue(font.GetColor(), delta)); }
