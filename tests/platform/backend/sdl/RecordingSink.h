// TRecordingSink: an input sink that writes every call it gets as one line of
// text ("button left down 230,190", "key 116 down none", "text ab"), so tests
// can look for what they expect and print everything when it is missing.
#pragma once

#include "platform/win/Display.h"

#include <string>
#include <vector>

class TRecordingSink : public TInputSink {
public:
  void MouseMove(TPoint screen) override;
  void MouseButton(TMouseButton button, bool down, TPoint screen) override;
  void MouseWheel(int delta, TPoint screen) override;
  void Key(int virtualKey, bool down, unsigned shiftState) override;
  void Text(const std::u16string& text) override;
  void Composition(const std::u16string& text, int cursor) override;
  void CloseRequested(HWND window) override;
  void NativeActivated(HWND window, bool active) override;
  void NativeExposed(HWND window) override;
  void TrayIconEvent(uint32_t id, TMouseButton button, bool doubleClick) override;

  bool Contains(const std::string& line) const;
  // Lines that start with `prefix`.
  std::vector<std::string> Matching(const std::string& prefix) const;
  std::string AllLines() const;
  void Clear() { FLines.clear(); }

private:
  std::vector<std::string> FLines;
};
