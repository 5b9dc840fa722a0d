// TFont: the framework's font description (name, height, style, colour,
// character set) and the platform font made from it on demand.
//
// Height follows the platform: negative = character height in pixels,
// positive = cell height. Size is the same in points at 96 pixels per inch
// (Size = -Height * 72 / 96, truncated). Every setter compares with the current
// value, stores and fires OnChange only on a change.
#pragma once

#include "platform/forms/ControlMessages.h"
#include "platform/framework/Colors.h"
#include "platform/framework/FontCharsets.h"
#include "platform/framework/Persistent.h"
#include "platform/framework/Set.h"
#include "platform/gfx/Font.h"

#include <string>

enum TFontStyle : int { fsBold, fsItalic, fsUnderline, fsStrikeOut };
DECLARE_ENUM_INFO(TFontStyle);
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch : int { fpDefault, fpVariable, fpFixed };
DECLARE_ENUM_INFO(TFontPitch);

class TFont : public TPersistent {
  DECLARE_CLASS(TFont, TPersistent)

public:
  TFont();

  void Assign(const TPersistent* source) override;

  const std::string& GetName() const { return FName; }  // GBK
  void SetName(const std::string& name);
  int GetHeight() const { return FHeight; }
  void SetHeight(int height);
  int GetSize() const;
  void SetSize(int points);
  TFontStyles GetStyle() const { return FStyle; }
  void SetStyle(TFontStyles style);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor color);
  TFontCharset GetCharset() const { return FCharset; }
  void SetCharset(TFontCharset charset);
  TFontPitch GetPitch() const { return FPitch; }
  void SetPitch(TFontPitch pitch);

  // The platform font; made at first use after a change and kept.
  const HFONT& Handle() const;
  TLogFont LogFont() const;

  TNotifyEvent OnChange;

private:
  void Changed();

  std::string FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = TFontCharset(1);  // DEFAULT_CHARSET
  TFontPitch FPitch = fpDefault;
  mutable HFONT FHandle;
};
