/*
 * Formats each input callback as one text line appended to FLines in arrival order, so the
 * expected lines in tests must match the formats here exactly. Helpers turn points, buttons and
 * modifier masks into words, and Contains, Matching and AllLines search or print the lines kept so
 * far.
 */
#include "RecordingSink.h"

#include "platform/text/Encoding.h"

#include <algorithm>

namespace {

// No space after the comma: (230, 190) becomes "230,190".
std::string PointText(TPoint p) { return std::to_string(p.X) + "," + std::to_string(p.Y); }

std::string ButtonText(TMouseButton button) {
  switch (button) {
    case TMouseButton::Left:
      return "left";
    case TMouseButton::Right:
      return "right";
    case TMouseButton::Middle:
      return "middle";
  }
  // Reached only for a value outside the three cases.
  return "?";
}

// Modifiers come in the fixed order shift, ctrl, alt, each with a leading "+" that is cut off at
// the end: shift with ctrl gives "+shift+ctrl", then "shift+ctrl".
std::string ShiftText(unsigned state) {
  if (state == ssNone) return "none";
  std::string text;
  if (state & ssShift) text += "+shift";
  if (state & ssCtrl) text += "+ctrl";
  if (state & ssAlt) text += "+alt";
  return text.substr(1);
}

}  // namespace

void TRecordingSink::MouseMove(TPoint screen) { FLines.push_back("move " + PointText(screen)); }

void TRecordingSink::MouseButton(TMouseButton button, bool down, TPoint screen) {
  FLines.push_back("button " + ButtonText(button) + (down ? " down " : " up ") + PointText(screen));
}

void TRecordingSink::MouseWheel(int delta, TPoint screen) {
  FLines.push_back("wheel " + std::to_string(delta) + " " + PointText(screen));
}

void TRecordingSink::Key(int virtualKey, bool down, unsigned shiftState) {
  FLines.push_back("key " + std::to_string(virtualKey) + (down ? " down " : " up ") + ShiftText(shiftState));
}

// Converted to UTF-8 so lines compare with the tests' narrow string literals; "粤" arrives as one
// UTF-16 unit and is written as three UTF-8 bytes.
void TRecordingSink::Text(const std::u16string& text) { FLines.push_back("text " + Utf16ToUtf8(text)); }

void TRecordingSink::Composition(const std::u16string& text, int cursor) {
  FLines.push_back("composition " + Utf16ToUtf8(text) + " @" + std::to_string(cursor));
}

// Window handles are written as plain numbers, as in "close 5".
void TRecordingSink::CloseRequested(HWND window) { FLines.push_back("close " + std::to_string(window)); }

void TRecordingSink::NativeActivated(HWND window, bool active) {
  FLines.push_back("activate " + std::to_string(window) + (active ? " on" : " off"));
}

void TRecordingSink::NativeExposed(HWND window) { FLines.push_back("expose " + std::to_string(window)); }

void TRecordingSink::TrayIconEvent(uint32_t id, TMouseButton button, bool doubleClick) {
  FLines.push_back("tray " + std::to_string(id) + " " + ButtonText(button) + (doubleClick ? " double" : " single"));
}

// Whole-line match: "move 230,19" does not find "move 230,190".
bool TRecordingSink::Contains(const std::string& line) const {
  return std::find(FLines.begin(), FLines.end(), line) != FLines.end();
}

// A prefix such as "text" also matches a line like "textual", since no space is required after it.
std::vector<std::string> TRecordingSink::Matching(const std::string& prefix) const {
  std::vector<std::string> result;
  std::copy_if(FLines.begin(), FLines.end(), std::back_inserter(result),
               [&](const std::string& line) { return line.starts_with(prefix); });
  return result;
}

std::string TRecordingSink::AllLines() const {
  std::string text;
  for (const std::string& line : FLines) text += line + "\n";
  return text;
}
