// The smaller services: system metrics and parameters, monitors, the
// clipboard, the notification area and window text.
#include "WinTestSupport.h"

namespace {

class SystemServices : public TWinTest {};

TEST_F(SystemServices, MetricsAreClassicExceptTheScreenWhichComesFromTheDisplay) {
  // The screen size matches the headless display, 1280x800, and the other entries are fixed
  // values. An unknown index such as 12345 returns 0.
  const std::pair<int, int> metrics[] = {
      {SM_CXSCREEN, 1280}, {SM_CYSCREEN, 800}, {SM_CXFRAME, 4},   {SM_CYCAPTION, 19},   {SM_CYSMCAPTION, 15},
      {SM_CXVSCROLL, 17},  {SM_CYHSCROLL, 17}, {SM_CYVTHUMB, 17}, {SM_CXSIZE, 18},      {SM_CYSIZE, 18},
      {SM_CXEDGE, 2},      {SM_CXBORDER, 1},   {SM_CXSMICON, 16}, {SM_CXICON, 32},      {SM_CXMINIMIZED, 160},
      {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {12345, 0}};
  for (const auto& [index, value] : metrics) EXPECT_EQ(GetSystemMetrics(index), value) << index;
}

TEST_F(SystemServices, ParametersGiveKeyboardSettingsAndTheWorkArea) {
  int delay = -1;
  DWORD speed = 0;
  TRect work;
  NONCLIENTMETRICS nonClient;
  EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDDELAY, 0, &delay, 0));
  EXPECT_TRUE(SystemParametersInfo(SPI_GETKEYBOARDSPEED, 0, &speed, 0));
  EXPECT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &nonClient, 0));
  // The work area is the whole screen.
  EXPECT_EQ(delay, 1);
  EXPECT_EQ(speed, 31u);
  EXPECT_EQ(work, (TRect{0, 0, 1280, 800}));
  EXPECT_EQ(nonClient.lfCaptionFont.Weight, FW_BOLD);
  // An unknown action and a null output pointer both fail.
  EXPECT_FALSE(SystemParametersInfo(0xFFFF, 0, &delay, 0));
  EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
  EXPECT_EQ(GetDoubleClickTime(), 500u);

  MONITORINFO monitor;
  // A null window with MONITOR_DEFAULTTONEAREST yields the primary monitor covering the whole
  // screen.
  ASSERT_TRUE(GetMonitorInfo(MonitorFromWindow(0, MONITOR_DEFAULTTONEAREST), monitor));
  EXPECT_EQ(monitor.rcMonitor, (TRect{0, 0, 1280, 800}));
  EXPECT_EQ(monitor.dwFlags, MONITORINFOF_PRIMARY);
}

// A plain TEST has no driver, so no window system exists. API calls throw logic_error instead of
// running.
TEST(WindowSystemInstance, CallsWithoutAWindowSystemFailWithAClearError) {
  EXPECT_EQ(TWindowSystem::CurrentOrNull(), nullptr);
  EXPECT_THROW(IsWindow(1), std::logic_error);
}

TEST_F(SystemServices, OnlyOneWindowSystemMayExist) {
  EXPECT_EQ(&TWindowSystem::Current(), &Driver.System());
  // A second window system fails in its constructor and leaves the current one in place.
  EXPECT_THROW(TWindowSystem second(Driver.Display()), std::logic_error);
  EXPECT_EQ(&TWindowSystem::Current(), &Driver.System());
}

TEST_F(SystemServices, TheClipboardHoldsText) {
  // The clipboard starts empty, and UTF-16 text outside ASCII round-trips unchanged.
  EXPECT_FALSE(GetClipboardText().has_value());
  SetClipboardText(u"粵語");
  EXPECT_EQ(GetClipboardText(), std::optional<std::u16string>(u"粵語"));
}

// Fills a tray-icon record with message, icon and tip flags, a 16x16 icon and the callback message
// WM_USER + 288. Only the tip's characters are copied into szTip.
NOTIFYICONDATA IconData(HWND window, UINT id, const char16_t* tip) {
  NOTIFYICONDATA data;
  data.hWnd = window;
  data.uID = id;
  data.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  data.uCallbackMessage = WM_USER + 288;
  data.hIcon = std::make_shared<TIconImage>(TIconImage{TSurface(16, 16), {}});
  std::u16string text(tip);
  std::copy(text.begin(), text.end(), data.szTip);
  return data;
}

TEST_F(SystemServices, TrayIconsCallBackTheirWindowAndGoWithIt) {
  HWND w = TopLevel({0, 0, 10, 10}, WS_POPUP);
  NOTIFYICONDATA data = IconData(w, 5, u"Kelvaro1.0");
  ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, data));
  // Adding the same window and id twice fails.
  EXPECT_FALSE(Shell_NotifyIcon(NIM_ADD, data));
  const auto& icons = Driver.Display().TrayIcons();
  ASSERT_EQ(icons.size(), 1u);
  // The display keys icons by its own id, which InjectTrayClick needs. That id is separate from
  // uID 5.
  const uint32_t displayId = icons.begin()->first;
  EXPECT_EQ(icons.begin()->second.Tip, u"Kelvaro1.0");

  data.uFlags = NIF_TIP;
  // Zero-filling first keeps the tail of the longer old tip from trailing after "Busy".
  std::fill(std::begin(data.szTip), std::end(data.szTip), u'\0');
  std::u16string tip = u"Busy";
  std::copy(tip.begin(), tip.end(), data.szTip);
  EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, data));
  EXPECT_EQ(icons.begin()->second.Tip, u"Busy");

  Driver.Display().InjectTrayClick(displayId, TMouseButton::Left, true);
  Driver.Display().InjectTrayClick(displayId, TMouseButton::Right, false);
  Driver.Process();
  std::vector<LPARAM> events;
  for (const TLoggedMessage& m : Log.Of(w, WM_USER + 288)) {
    EXPECT_EQ(m.WParam, 5u);
    events.push_back(m.LParam);
  }
  // A left click flagged true arrives as a double-click then button-up, and a plain right click as
  // down then up. wParam carries uID 5.
  EXPECT_EQ(events, (std::vector<LPARAM>{WM_LBUTTONDBLCLK, WM_LBUTTONUP, WM_RBUTTONDOWN, WM_RBUTTONUP}));

  EXPECT_TRUE(Shell_NotifyIcon(NIM_DELETE, data));
  EXPECT_TRUE(icons.empty());
  // Once deleted, the icon can no longer be modified.
  EXPECT_FALSE(Shell_NotifyIcon(NIM_MODIFY, data));
  Shell_NotifyIcon(NIM_ADD, IconData(w, 6, u"x"));
  DestroyWindow(w);
  // Destroying the window removes the icon it still owned.
  EXPECT_TRUE(icons.empty());
}

TEST_F(SystemServices, WindowTextIsUtf16AndReachesTheNativeTitle) {
  HWND w = TopLevel({0, 0, 10, 10});
  EXPECT_TRUE(SetWindowText(w, u"粵語 Kelvaro"));
  EXPECT_EQ(GetWindowText(w), u"粵語 Kelvaro");
  // Length counts UTF-16 units: 2 + 1 + 7 = 10.
  EXPECT_EQ(GetWindowTextLength(w), 10);
  EXPECT_EQ(Driver.Display().NativeWindow(w)->Info.Title, u"粵語 Kelvaro");
  char16_t small[4];
  // A buffer of 4 holds 3 characters plus the terminator, and the call returns 3.
  EXPECT_EQ(SendMessage(w, WM_GETTEXT, 4, LPARAM(small)), 3);
  EXPECT_EQ(std::u16string(small), u"粵語 ");
}

TEST_F(SystemServices, WindowLongsHoldStylesIdsAndUserData) {
  HWND owner = TopLevel({0, 0, 10, 10});
  HWND w = CreateWindowEx(0, WS_POPUP, {0, 0, 10, 10}, 0, owner, Log.Recorder());
  // The owner given to CreateWindowEx is what GWL_HWNDPARENT and GetParent report for this popup.
  EXPECT_EQ(HWND(GetWindowLong(w, GWL_HWNDPARENT)), owner);
  EXPECT_EQ(GetParent(w), owner);
  SetWindowLong(w, GWL_USERDATA, 1234);
  SetWindowLong(w, GWL_ID, 7);
  EXPECT_EQ(GetWindowLong(w, GWL_USERDATA), 1234);
  EXPECT_EQ(GetWindowLong(w, GWL_ID), 7);
  Log.Clear();
  const LONG_PTR style = GetWindowLong(w, GWL_STYLE);
  // SetWindowLong returns the previous style, and a style change sends WM_STYLECHANGING then
  // WM_STYLECHANGED.
  EXPECT_EQ(SetWindowLong(w, GWL_STYLE, style | WS_CAPTION), style);
  EXPECT_TRUE(GetWindowLong(w, GWL_STYLE) & WS_CAPTION);
  EXPECT_EQ(Log.Numbers(w, {WM_STYLECHANGING, WM_STYLECHANGED}), (std::vector<UINT>{WM_STYLECHANGING, WM_STYLECHANGED}));
  SetWindowLong(w, GWL_EXSTYLE, WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLong(w, GWL_EXSTYLE) & WS_EX_TOPMOST);  // only SetWindowPos changes the band
}

TEST_F(SystemServices, SetParentMovesAWindowBetweenParentsAndTheDesktop) {
  HWND a = TopLevel({0, 0, 200, 200});
  HWND b = TopLevel({300, 0, 500, 200}, WS_POPUP | WS_VISIBLE);
  HWND child = Child(a, {10, 10, 50, 50});
  EXPECT_EQ(SetParent(child, b), a);
  EXPECT_EQ(GetParent(child), b);
  TRect r;
  GetWindowRect(child, r);
  // The child keeps its (10,10) offset inside b at (300,0), which gives screen (310,10).
  EXPECT_EQ(r, (TRect{310, 10, 350, 50}));
  EXPECT_EQ(SetParent(b, child), 0u);  // a window cannot go inside its own child
  HWND top = TopLevel({0, 0, 10, 10}, WS_POPUP | WS_VISIBLE);
  // Making a top-level window a child fails with result 0 here. The checks below expect it to drop
  // its native window and be a child of a.
  EXPECT_EQ(SetParent(top, a), 0u);
  EXPECT_EQ(Driver.Display().NativeWindow(top), nullptr);
  EXPECT_TRUE(IsChild(a, top));
}

}  // namespace
