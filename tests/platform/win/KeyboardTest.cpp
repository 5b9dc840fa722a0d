// Keys, characters, key state and input-method composition.
#include "WinTestSupport.h"

namespace {

// The handler stores GetKeyState(VK_CONTROL) while Enter's WM_KEYDOWN is handled; a down key has
// its high bit set, which makes the int16_t negative.
class Keyboard : public TWinTest {
protected:
  void SetUp() override {
    Window = TopLevel({0, 0, 100, 100}, WS_POPUP | WS_VISIBLE, [this](HWND, UINT m, WPARAM wp, LPARAM) -> std::optional<LRESULT> {
      if (m == WM_KEYDOWN && wp == WPARAM(VK_RETURN)) ControlDuringEnter = GetKeyState(VK_CONTROL);
      return std::nullopt;
    });
    // Focus puts key messages on Window; clearing the log drops the messages from creation and
    // focusing.
    SetFocus(Window);
    Log.Clear();
  }

  // Collects the wParam of each logged message of one kind sent to Window, in arrival order;
  // WM_CHAR by default.
  std::vector<WPARAM> Chars(UINT msg = WM_CHAR) const {
    std::vector<WPARAM> chars;
    for (const TLoggedMessage& m : Log.Of(Window, msg)) chars.push_back(m.WParam);
    return chars;
  }

  HWND Window = 0;
  int16_t ControlDuringEnter = 0;
};

// Ctrl+Enter gives Ctrl down, Enter down, Enter up, Ctrl up: two WM_KEYDOWN before two WM_KEYUP,
// Control held while Enter is handled and released afterwards.
TEST_F(Keyboard, CtrlEnterArrivesAsEnterWithControlHeld) {
  Driver.PressKey(VK_RETURN, ssCtrl);
  EXPECT_EQ(Log.Numbers(Window, {WM_KEYDOWN, WM_KEYUP}),
            (std::vector<UINT>{WM_KEYDOWN, WM_KEYDOWN, WM_KEYUP, WM_KEYUP}));
  EXPECT_LT(ControlDuringEnter, 0);
  EXPECT_GE(GetKeyState(VK_CONTROL), 0);
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{0x0A}));  // Ctrl+Enter gives a line feed
}

// lParam bits: 0x01000001 is bit 24 (extended key) with a repeat count of 1; 0x41000001 adds bit
// 30 (previously down); 0xC1000001 adds bit 31 (being released).
TEST_F(Keyboard, KeyMessagesCarryTheTransitionBits) {
  Driver.KeyDown(VK_LEFT);
  Driver.KeyDown(VK_LEFT);  // auto-repeat
  Driver.KeyUp(VK_LEFT);
  const auto downs = Log.Of(Window, WM_KEYDOWN);
  const auto ups = Log.Of(Window, WM_KEYUP);
  ASSERT_EQ(downs.size(), 2u);
  ASSERT_EQ(ups.size(), 1u);
  EXPECT_EQ(DWORD(downs[0].LParam), 0x01000001u);  // extended key, repeat 1
  EXPECT_EQ(DWORD(downs[1].LParam), 0x41000001u);  // previously down
  EXPECT_EQ(DWORD(ups[0].LParam), 0xC1000001u);    // previously down, released
}

// UTF-8 text arrives as UTF-16 units: U+1F600 lies beyond 16 bits and so comes as the pair 0xD83D,
// 0xDE00.
TEST_F(Keyboard, TextArrivesAsOneCharacterPerUtf16Unit) {
  Driver.TypeText(u8"a你\U0001F600");
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{u'a', 0x4F60, 0xD83D, 0xDE00}));
}

// Message 0 makes the test read WM_CHAR, and Char 0 means neither WM_CHAR nor WM_SYSCHAR may
// arrive.
struct TTranslateCase {
  const char* Name;
  int Key;
  unsigned Shift;
  UINT Message;
  WPARAM Char;  // 0: none
};

class Translation : public Keyboard, public ::testing::WithParamInterface<TTranslateCase> {};

TEST_P(Translation, KeysThatTypeACharacterGetOne) {
  const TTranslateCase& c = GetParam();
  Driver.PressKey(c.Key, c.Shift);
  const std::vector<WPARAM> chars = Chars(c.Message == 0 ? WM_CHAR : c.Message);
  if (c.Char == 0) {
    EXPECT_TRUE(Chars(WM_CHAR).empty());
    EXPECT_TRUE(Chars(WM_SYSCHAR).empty());
  } else {
    EXPECT_EQ(chars, (std::vector<WPARAM>{c.Char}));
  }
}

// Ctrl+letter gives the letter's control code, 'A' 1 and 'Z' 26; Alt+F gives lowercase 'f' as
// WM_SYSCHAR. Each case's Name becomes its test name.
INSTANTIATE_TEST_SUITE_P(
    Keys, Translation,
    ::testing::Values(TTranslateCase{"Enter", VK_RETURN, ssNone, WM_CHAR, 13},
                      TTranslateCase{"Tab", VK_TAB, ssNone, WM_CHAR, 9},
                      TTranslateCase{"Backspace", VK_BACK, ssNone, WM_CHAR, 8},
                      TTranslateCase{"Escape", VK_ESCAPE, ssNone, WM_CHAR, 27},
                      TTranslateCase{"CtrlA", 'A', ssCtrl, WM_CHAR, 1},
                      TTranslateCase{"CtrlZ", 'Z', ssCtrl, WM_CHAR, 26},
                      TTranslateCase{"AltF", 'F', ssAlt, WM_SYSCHAR, 'f'},
                      TTranslateCase{"LetterAlone", 'A', ssNone, 0, 0},  // text input brings the letter
                      TTranslateCase{"Arrow", VK_DOWN, ssNone, 0, 0}),
    [](const ::testing::TestParamInfo<TTranslateCase>& param) { return std::string(param.param.Name); });

// With Alt held, both downs come as WM_SYSKEYDOWN; Alt+F4 sends SC_CLOSE, and the window is
// destroyed before any key-up could reach it.
TEST_F(Keyboard, AltMakesSystemKeysAndAltF4AsksToClose) {
  Driver.PressKey(VK_F4, ssAlt);
  EXPECT_EQ(Log.Numbers(Window, {WM_SYSKEYDOWN, WM_SYSKEYUP, WM_KEYDOWN}),
            (std::vector<UINT>{WM_SYSKEYDOWN, WM_SYSKEYDOWN}));  // gone before the keys come up
  EXPECT_EQ(Log.Of(Window, WM_SYSCOMMAND).at(0).WParam, WPARAM(SC_CLOSE));
  EXPECT_FALSE(IsWindow(Window));
}

// After focus moves to the child, its key and character messages go only to it and none to the
// parent Window.
TEST_F(Keyboard, KeysGoToTheFocusWindow) {
  HWND child = Child(Window, {0, 0, 10, 10});
  SetFocus(child);
  Log.Clear();
  Driver.PressKey('Q');
  Driver.TypeText(u"q");
  EXPECT_EQ(Log.Numbers(child, {WM_KEYDOWN, WM_KEYUP, WM_CHAR}), (std::vector<UINT>{WM_KEYDOWN, WM_KEYUP, WM_CHAR}));
  EXPECT_TRUE(Log.Numbers(Window, {WM_KEYDOWN, WM_CHAR}).empty());
}

// Pumping the display into the system without Process updates the async state at once, while
// GetKeyState changes only after the program takes the message.
TEST_F(Keyboard, AsyncStateFollowsInputAsItArrives) {
  Driver.Display().InjectKey(VK_SHIFT, true, ssShift);
  Driver.Display().PumpEvents(Driver.System(), 0);
  EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0);
  EXPECT_GE(GetKeyState(VK_SHIFT), 0);  // the program has not taken the message yet
  Driver.Process();
  EXPECT_LT(GetKeyState(VK_SHIFT), 0);
  Driver.KeyUp(VK_SHIFT);
  EXPECT_GE(GetAsyncKeyState(VK_SHIFT), 0);
}

// "ni" starts the composition, "nihao" updates it (both with GCS_COMPSTR and GCS_CURSORPOS),
// typing while composing commits the result as the third WM_IME_COMPOSITION with GCS_RESULTSTR,
// and the empty string ends it.
TEST_F(Keyboard, CompositionStartsUpdatesAndCommitsTheResult) {
  Driver.Compose(u"ni", 2);
  Driver.Compose(u"nihao", 5);
  EXPECT_EQ(ImmGetCompositionString(Window, GCS_COMPSTR), u"nihao");
  EXPECT_EQ(ImmGetCompositionCursor(Window), 5);
  Driver.TypeText(u"你好");
  Driver.Compose(u"", 0);
  EXPECT_EQ(Log.Numbers(Window, {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}),
            (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION, WM_IME_COMPOSITION,
                               WM_IME_ENDCOMPOSITION}));
  const auto compositions = Log.Of(Window, WM_IME_COMPOSITION);
  EXPECT_EQ(compositions[0].LParam, LPARAM(GCS_COMPSTR | GCS_CURSORPOS));
  EXPECT_EQ(compositions[2].LParam, LPARAM(GCS_RESULTSTR));
  EXPECT_EQ(ImmGetCompositionString(Window, GCS_RESULTSTR), u"你好");
  // The default handling of the result types it.
  EXPECT_EQ(Chars(), (std::vector<WPARAM>{0x4F60, 0x597D}));
}

// Ending with an empty string and no committed result sends only the start, one update and the
// end, and types no characters.
TEST_F(Keyboard, ACancelledCompositionJustEnds) {
  Driver.Compose(u"x", 1);
  Driver.Compose(u"", 0);
  EXPECT_EQ(Log.Numbers(Window, {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}),
            (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION, WM_IME_ENDCOMPOSITION}));
  EXPECT_TRUE(Chars().empty());
}

}  // namespace
