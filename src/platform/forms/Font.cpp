/*
 * Implements TFont. Each setter stores a value only when it differs, then calls Changed, which
 * drops the cached platform font and fires OnChange. Handle builds a new platform font from
 * LogFont on its next call. Assign copies all six stored fields together and fires one change;
 * sources that are not fonts go to the base class. Size is converted to and from Height at a fixed
 * 96 pixels per inch.
 */
#include "platform/forms/Font.h"

#include "platform/framework/Published.h"
#include "platform/text/Encoding.h"

#include <cstdlib>

DEFINE_ENUM_INFO(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut)
DEFINE_ENUM_INFO(TFontPitch, fpDefault, fpVariable, fpFixed)

DEFINE_CLASS(TFont,
  PUBLISHED(TFont, Charset, GetCharset, SetCharset),
  PUBLISHED(TFont, Color, GetColor, SetColor),
  PUBLISHED(TFont, Height, GetHeight, SetHeight),
  PUBLISHED(TFont, Name, GetName, SetName),
  PUBLISHED(TFont, Pitch, GetPitch, SetPitch).Default(fpDefault),
  PUBLISHED(TFont, Size, GetSize, SetSize).Stored(false),
  PUBLISHED(TFont, Style, GetStyle, SetStyle))

namespace {

constexpr int PixelsPerInch = 96;

}  // namespace

TFont::TFont() = default;

void TFont::Assign(const TPersistent* source) {
  auto font = dynamic_cast<const TFont*>(source);
  if (!font) return inherited::Assign(source);
  if (font == this) return;
  // Comparing first means that assigning an equal font fires no OnChange and keeps the cached
  // handle.
  bool same = FName == font->FName && FHeight == font->FHeight && FStyle == font->FStyle &&
              FColor == font->FColor && FCharset == font->FCharset && FPitch == font->FPitch;
  if (same) return;
  FName = font->FName;
  FHeight = font->FHeight;
  FStyle = font->FStyle;
  FColor = font->FColor;
  FCharset = font->FCharset;
  FPitch = font->FPitch;
  Changed();
}

void TFont::SetName(const std::string& name) {
  if (FName == name) return;
  FName = name;
  Changed();
}

void TFont::SetHeight(int height) {
  if (FHeight == height) return;
  if (std::abs(height) > MAX_FONT_HEIGHT)
    throw Exception("Font height " + std::to_string(height) + " is out of range");
  FHeight = height;
  Changed();
}

// Truncates toward zero: Height -11 gives 11 * 72 / 96 = 792 / 96 = 8 points.
int TFont::GetSize() const { return -FHeight * 72 / PixelsPerInch; }

void TFont::SetSize(int points) {
  // Rounds to the nearest pixel: 8 points gives (768 + 36) / 72 = 11. The sign is flipped, so
  // positive points become a negative (character) height of -11, and negative points become a
  // positive cell height.
  int pixels = (std::abs(points) * PixelsPerInch + 36) / 72;
  SetHeight(points < 0 ? pixels : -pixels);
}

void TFont::SetStyle(TFontStyles style) {
  if (FStyle == style) return;
  FStyle = style;
  Changed();
}

void TFont::SetColor(TColor color) {
  if (FColor == color) return;
  FColor = color;
  Changed();
}

void TFont::SetCharset(TFontCharset charset) {
  if (FCharset == charset) return;
  FCharset = charset;
  Changed();
}

void TFont::SetPitch(TFontPitch pitch) {
  if (FPitch == pitch) return;
  FPitch = pitch;
  Changed();
}

void TFont::Changed() {
  // Once the handle is cleared, Handle makes a new platform font on its next call, so the font
  // always matches the current fields.
  FHandle.reset();
  OnChange(this);
}

TLogFont TFont::LogFont() const {
  TLogFont logFont;
  // The stored name is GBK, and the platform face name is given as UTF-8.
  logFont.FaceName = GbkToUtf8(FName);
  logFont.Height = FHeight;
  logFont.Weight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
  logFont.Italic = FStyle.Contains(fsItalic);
  logFont.Underline = FStyle.Contains(fsUnderline);
  logFont.StrikeOut = FStyle.Contains(fsStrikeOut);
  logFont.CharSet = uint8_t(FCharset);
  return logFont;
}

const HFONT& TFont::Handle() const {
  if (!FHandle) FHandle = CreateFontIndirect(LogFont());
  return FHandle;
}
