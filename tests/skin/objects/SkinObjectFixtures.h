// Small fixtures for skin-object tests: a painting control that counts
// repaint requests and answers WM_GETSKINFORM with a recording frame, and
// pixel pictures written as text (one character per pixel).
#pragma once

#include "skin/SkinMessages.h"
#include "skin/objects/SkinObject.h"
#include "skin/objects/WindowFrame.h"

#include "draw/LuBitmap.h"
#include "draw/LuBitmapLink.h"

#include "platform/forms/Control.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

// A window frame that records the window operations asked of it.
class TRecordingFrame : public TLuWindowFrame {
public:
  TLuBorderIcons Icons = {kbiClose, kbiSystemMenu, kbiMinimize, kbiMaximize, kbiHelp, kbiRollup, kbiTray};
  std::vector<std::string> Calls;
  TLuSkinObject* CustomSender = nullptr;

  TLuBorderIcons BorderIcons() const override { return Icons; }
  void Close() override { Calls.push_back("Close"); }
  void Help() override { Calls.push_back("Help"); }
  void Minimize() override { Calls.push_back("Minimize"); }
  void Maximize() override { Calls.push_back("Maximize"); }
  void Restore() override { Calls.push_back("Restore"); }
  void Rollup() override { Calls.push_back("Rollup"); }
  void MinToTray() override { Calls.push_back("MinToTray"); }
  void SysMenu() override { Calls.push_back("SysMenu"); }
  void CustomAction(TLuSkinObject* skinObject) override {
    Calls.push_back("Custom");
    CustomSender = skinObject;
  }
};

// The control a skin object paints on; answers WM_GETSKINFORM with Frame (when set).
class TPaintingControl : public TControl {
public:
  TPaintingControl() : TControl(nullptr) {}

  TLuWindowFrame* Frame = nullptr;
  std::vector<TLuSkinObject*> Invalidated;

  void Dispatch(TMessage& message) override {
    if (message.Msg == WM_GETSKINFORM) {
      message.Result = LRESULT(Frame);
      return;
    }
    if (message.Msg == WM_INVALIDATESKINOBJECT) {
      Invalidated.push_back(reinterpret_cast<TLuSkinObject*>(message.LParam));
      return;
    }
    TControl::Dispatch(message);
  }
};

// Colours of the pictures: '.' is the key colour as skins store it (alpha 0),
// letters are fixed opaque colours.
inline TKColor PictureColor(char c) {
  static const std::map<char, TKColor> colors = {
      {'.', ckTransparent}, {'A', 0xFFAA0000u}, {'B', 0xFF00BB00u}, {'C', 0xFF0000CCu},
      {'D', 0xFFDDDD00u}, {'E', 0xFF00EEEEu}, {'F', 0xFFFF00FFu}, {'G', 0xFF777777u}, {'H', 0xFF333333u},
      {'I', 0xFF999999u}, {'w', 0xFFFFFFFFu}, {'k', 0xFF000000u}, {'r', 0xFFFF0000u}, {'b', 0xFF0000FFu},
      {'g', 0xFF808080u}};
  return colors.at(c);
}

inline std::unique_ptr<TLuBitmap> PictureBitmap(const std::vector<std::string>& rows, const std::string& name = {}) {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetName(name);
  bitmap->SetSize(int(rows.at(0).size()), int(rows.size()));
  for (size_t y = 0; y < rows.size(); ++y)
    for (size_t x = 0; x < rows[y].size(); ++x) bitmap->SetPixel(int(x), int(y), PictureColor(rows[y][x]));
  return bitmap;
}

// The bitmap as a picture; pixels without a letter show as '?'.
inline std::vector<std::string> PictureOf(const TLuBitmap& bitmap) {
  static const std::string letters = ".ABCDEFGHIwkrbg";
  std::vector<std::string> rows;
  for (int y = 0; y < bitmap.Height(); ++y) {
    std::string row;
    for (int x = 0; x < bitmap.Width(); ++x) {
      TKColor pixel = bitmap.GetPixel(x, y) | 0xFF000000u;
      char found = IsKeyColor(pixel) ? '.' : '?';
      for (char c : letters)
        if (PictureColor(c) == pixel) found = c;
      row += found;
    }
    rows.push_back(row);
  }
  return rows;
}

// A canvas of `rows` characters, cleared to `fill`.
inline std::unique_ptr<TLuBitmap> Canvas(int width, int height, char fill = 'w') {
  auto bitmap = std::make_unique<TLuBitmap>();
  bitmap->SetSize(width, height);
  bitmap->Clear(PictureColor(fill));
  return bitmap;
}

// A colour as the platform colour ($00BBGGRR) of a picture letter.
inline TColor PlatformColorOf(char c) { return TColor(KColorToColor(PictureColor(c))); }
