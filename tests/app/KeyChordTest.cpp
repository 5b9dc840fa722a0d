/*
 * Tests parsing of key chords. Modifier names and then one key name are joined by plus signs and
 * read without regard to case. The result is a virtual key and a modifier set. Anything else is
 * refused with std::invalid_argument, and its message must contain the reason the case expects.
 */
#include "app/drive/KeyChord.h"
#include "platform/win/Display.h"
#include "platform/win/VirtualKeys.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(KeyChord, NamesAsPrintedOnAKeyboardWithTheirModifiers) {
  const struct {
    const char* Chord;
    int Key;
    unsigned Shift;
  } cases[] = {
      {"Enter", VK_RETURN, ssNone},
      {"Ctrl+Enter", VK_RETURN, ssCtrl},
      {"Ctrl+Shift+Enter", VK_RETURN, ssCtrl | ssShift},
      {"alt+ctrl+enter", VK_RETURN, ssCtrl | ssAlt},
      {"Ctrl+Add", VK_ADD, ssCtrl},
      {"Ctrl+K", 'K', ssCtrl},
      {"Ctrl+k", 'K', ssCtrl},
      {"7", '7', ssNone},
      {"F1", VK_F1, ssNone},
      {"Ctrl+F12", VK_F12, ssCtrl},
      {"PageUp", VK_PRIOR, ssNone},
      {"Shift+PageDown", VK_NEXT, ssShift},
      {"Backspace", VK_BACK, ssNone},
      {"Escape", VK_ESCAPE, ssNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Chord);
    const TKeyChord chord = ParseKeyChord(c.Chord);
    EXPECT_EQ(chord.VirtualKey, c.Key);
    EXPECT_EQ(chord.Shift, c.Shift);
  }
}

// "Ctrl++" is refused for its empty modifier rather than its empty key, so modifiers are checked
// before the key. "Add" names a key while "Plus" does not.
TEST(KeyChord, WhatIsNoChordIsRefusedWithTheReason) {
  const struct {
    const char* Chord;
    const char* Reason;
  } cases[] = {
      {"", "names no key"},
      {"Ctrl+", "names no key"},
      {"Ctrl", "unknown key \"Ctrl\""},
      {"F13", "unknown key \"F13\""},
      {"F0", "unknown key \"F0\""},
      {"Super+A", "unknown modifier \"Super\""},
      {"Ctrl++", "unknown modifier \"\""},
      {"Plus", "unknown key \"Plus\""},
  };
  // Matched as substrings. A parse that returns is reported as "accepted".
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Chord);
    try {
      ParseKeyChord(c.Chord);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      EXPECT_NE(std::string(e.what()).find(c.Reason), std::string::npos) << e.what();
    }
  }
}
