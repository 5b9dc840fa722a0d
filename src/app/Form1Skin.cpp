// The main window's skin: the skin file its layout loads (kelvaro-drive may
// name another), and the hue a user steps with Ctrl+PageUp and
// Ctrl+PageDown, kept for the next start.
#include "app/Form1.h"

#include "app/Settings.h"

#include <iostream>
#include <optional>

static std::optional<std::string>& SkinFileOverride() {
  static std::optional<std::string> file;
  return file;
}

void SetLayoutSkinFile(std::optional<std::string> file) { SkinFileOverride() = std::move(file); }

// A string in the layout's text form: quoted, quotes doubled, control
// characters as #N.
static std::string LayoutString(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 32) {
      quoted += "'#" + std::to_string(static_cast<unsigned char>(c)) + "'";
    } else {
      quoted += c;
      if (c == '\'') quoted += '\'';
    }
  }
  return quoted + "'";
}

std::string Form1LayoutText() {
  std::string layout(Form1Layout());
  if (const std::optional<std::string>& file = SkinFileOverride()) {
    const std::string stored = "SkinFile = '" + std::string(LayoutSkinFileName) + "'";
    const size_t at = layout.find(stored);
    if (at != std::string::npos) layout.replace(at, stored.size(), "SkinFile = " + LayoutString(*file));
  }
  return layout;
}

void TForm1::ApplySavedHue() { LuVestrel1->SetDeltaHue(LoadSettings(std::cerr).Hue); }

void TForm1::StepHue(int step) {
  const int hue = ((LuVestrel1->GetDeltaHue() + step) % HuePeriod + HuePeriod) % HuePeriod;
  LuVestrel1->SetDeltaHue(hue);
  SaveSettings({hue}, std::cerr);
}
