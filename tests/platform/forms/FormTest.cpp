// Forms: caption, client size, placement, window styles from the border
// settings, closing, OnCreate / OnDestroy and the icon.
#include "FormsFixture.h"

#include "platform/image/IconFile.h"
#include "platform/text/Encoding.h"
#include "platform/win/NonClient.h"
#include "platform/win/WinApi.h"

namespace {

// Counts the OnCreate / OnDestroy of forms of this class and when they ran.
class TCountingForm : public TForm {
public:
  explicit TCountingForm(TComponent* owner) : TForm(owner) {
    Log.push_back("constructed");
    OnCreate = TNotifyEvent([](TObject*) { Log.push_back("create"); });
    OnDestroy = TNotifyEvent([](TObject*) { Log.push_back("destroy"); });
  }
  ~TCountingForm() override { Log.push_back("destructed"); }
  // Shared by every instance, so the test clears it before creating a form.
  static inline std::vector<std::string> Log;
};

std::vector<uint8_t> TwoImageIcon() {
  TIconFile file;
  for (int size : {32, 16}) {
    TIconImage image;
    image.Pixels = TSurface(size, size);
    // Each size gets its own fill, so a test can tell which image it was handed.
    image.Pixels.Fill(image.Pixels.Bounds(), size == 32 ? 0xFFFF0000 : 0xFF00FF00);
    file.Images.push_back(std::move(image));
  }
  return WriteIconFile(file);
}

}  // namespace

TEST_F(FormsTest, CaptionAndClientSizeGoToTheWindow) {
  auto* form = new TForm(App.get());
  form->SetCaption("Kelvaro1.1");
  form->SetClientWidth(756);
  form->SetClientHeight(525);
  form->Show();
  Process();
  HWND window = form->HandleIfAllocated();
  EXPECT_EQ(GetWindowText(window), u"Kelvaro1.1");
  TRect client;
  GetClientRect(window, client);
  EXPECT_EQ(client, TRect::FromSize(0, 0, 756, 525));
  form->SetCaption("\xC4\xE3\xBA\xC3");  // GBK
  // SetCaption takes GBK bytes, while GetWindowText returns the window's UTF-16 text.
  EXPECT_EQ(GetWindowText(window), u"\u4F60\u597D");
}

TEST_F(FormsTest, ScreenCentredFormsAreCentredWhenShown) {
  auto* form = new TForm(App.get());
  form->SetBounds(226, 359, 300, 200);
  form->SetPosition(poScreenCenter);
  form->Show();
  Process();
  TRect window;
  GetWindowRect(form->HandleIfAllocated(), window);
  // Assumes a 1280×800 headless screen: (1280 − 300) / 2 = 490 and (800 − 200) / 2 = 300. The
  // original 226, 359 placement is overridden by centring.
  EXPECT_EQ(window, TRect::FromSize((1280 - 300) / 2, (800 - 200) / 2, 300, 200));
}

TEST_F(FormsTest, BorderIconsAndStyleMapToWindowStyles) {
  struct TCase {
    TFormBorderStyle Border;
    TBorderIcons Icons;
    // Only these bits are tested; other bits in the style are ignored.
    DWORD Style;    // the bits of interest that must be set
    DWORD Absent;   // and those that must not
    DWORD ExStyle;
  } cases[] = {
      {bsSizeable, {biSystemMenu, biMinimize, biMaximize},
       WS_CAPTION | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX, 0, 0},
      {bsSingleForm, {biMinimize}, WS_CAPTION | WS_MINIMIZEBOX, WS_SYSMENU | WS_MAXIMIZEBOX | WS_THICKFRAME, 0},
      {bsSingleForm, {biSystemMenu, biHelp}, WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX, WS_EX_CONTEXTHELP},
      {bsDialog, {biSystemMenu, biMinimize, biMaximize}, WS_CAPTION | WS_SYSMENU, WS_MINIMIZEBOX | WS_MAXIMIZEBOX,
       WS_EX_DLGMODALFRAME},
      {bsToolWindow, {biSystemMenu}, WS_CAPTION, WS_THICKFRAME, WS_EX_TOOLWINDOW},
      {bsNoneForm, {}, WS_POPUP, WS_CAPTION | WS_SYSMENU, 0},
  };
  for (const TCase& c : cases) {
    auto* form = new TForm(App.get());
    form->SetBorderStyle(c.Border);
    form->SetBorderIcons(c.Icons);
    // The form is never shown, so the styles are read from the window that Handle() returns.
    HWND window = form->Handle();
    DWORD style = DWORD(GetWindowLong(window, GWL_STYLE));
    DWORD exStyle = DWORD(GetWindowLong(window, GWL_EXSTYLE));
    // The border value is streamed so that a failure names its case.
    EXPECT_EQ(style & c.Style, c.Style) << int(c.Border);
    EXPECT_EQ(style & c.Absent, 0u) << int(c.Border);
    EXPECT_EQ(exStyle & c.ExStyle, c.ExStyle) << int(c.Border);
    // Each case's form is deleted so its window does not linger into the next case.
    delete form;
  }
}

TEST_F(FormsTest, ChangingTheBorderOfAShownFormRemakesItsWindow) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  TRect before;
  GetWindowRect(form->HandleIfAllocated(), before);
  ASSERT_EQ(DWORD(GetWindowLong(form->HandleIfAllocated(), GWL_STYLE)) & WS_MINIMIZEBOX, DWORD(WS_MINIMIZEBOX));
  form->SetBorderIcons({biSystemMenu});
  // The handle is read again after the change because the window may have been re-created.
  HWND window = form->HandleIfAllocated();
  ASSERT_TRUE(IsWindow(window));
  const DWORD style = DWORD(GetWindowLong(window, GWL_STYLE));
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), DWORD(WS_SYSMENU));
  EXPECT_TRUE(IsWindowVisible(window)) << "a shown form stays shown";
  TRect after;
  GetWindowRect(window, after);
  EXPECT_EQ(after, before) << "and where it was";
}

TEST_F(FormsTest, ClosingDoesWhatOnCloseDecides) {
  struct TCase {
    TCloseAction Action;
    bool Visible;
    bool Exists;
  } cases[] = {{caNone, true, true}, {caHide, false, true}, {caMinimize, true, true}, {caFree, false, false}};
  // A separate main form means closing the test forms, which are not main, must leave the
  // application running, as the last check confirms.
  App->SetMainForm(NewForm(TRect::FromSize(600, 100, 100, 100)));
  for (const TCase& c : cases) {
    TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
    HWND window = form->HandleIfAllocated();
    form->OnClose = TCloseEvent([&](TObject*, TCloseAction& action) { action = c.Action; });
    form->Close();
    Process();
    EXPECT_EQ(IsWindow(window), c.Exists) << int(c.Action);
    EXPECT_EQ(IsWindowVisible(window), c.Visible) << int(c.Action);
    if (c.Action == caMinimize) {
      EXPECT_TRUE(IsIconic(window));
    }
    // Forms closed with caFree are already gone, so only the surviving ones are deleted.
    if (c.Exists) delete form;
  }
  EXPECT_FALSE(App->Terminated());
}

TEST_F(FormsTest, TheCaptionCloseButtonAndWmCloseCloseTheForm) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  int closes = 0;
  form->OnClose = TCloseEvent([&](TObject*, TCloseAction& action) {
    ++closes;
    action = caNone;
  });
  HWND window = form->HandleIfAllocated();
  // The caption button's rectangle is relative to the window frame, so adding the frame's top-left
  // gives the button centre in screen coordinates.
  TRect button = CaptionButtonRect(*TWindowSystem::Current().Find(window), HTCLOSE);
  TRect frame;
  GetWindowRect(window, frame);
  Driver.Click(frame.TopLeft() + TPoint{(button.Left + button.Right) / 2, (button.Top + button.Bottom) / 2});
  SendMessage(window, WM_CLOSE, 0, 0);
  // Both the click and WM_CLOSE reach OnClose, and caNone keeps the form shown each time.
  EXPECT_EQ(closes, 2);
  EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(FormsTest, ClosingTheMainFormEndsTheApplication) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 100));
  App->SetMainForm(form);
  form->Close();
  EXPECT_TRUE(App->Terminated());
}

TEST_F(FormsTest, OnCreateRunsAfterConstructionAndOnDestroyBeforeDestruction) {
  TCountingForm::Log.clear();
  App->CreateForm<TCountingForm>();
  EXPECT_EQ(TCountingForm::Log, (std::vector<std::string>{"constructed", "create"}));
  // Releasing the application destroys the forms it owns, so OnDestroy runs before the destructor.
  App.reset();
  EXPECT_EQ(TCountingForm::Log, (std::vector<std::string>{"constructed", "create", "destroy", "destructed"}));
}

TEST_F(FormsTest, AnErrorInOnCreateIsShownAndTheFormStays) {
  class TFailingForm : public TForm {
  public:
    explicit TFailingForm(TComponent* owner) : TForm(owner) {
      OnCreate = TNotifyEvent([](TObject*) { throw Exception("cantoneseDictionary.MDB not found"); });
    }
  };
  TFailingForm* form = App->CreateForm<TFailingForm>();
  // The exception from OnCreate reaches the application's OnException instead of escaping
  // CreateForm, and the form still becomes the main form.
  EXPECT_EQ(Errors, (std::vector<std::string>{"cantoneseDictionary.MDB not found"}));
  EXPECT_EQ(App->MainForm(), form);
}

TEST_F(FormsTest, TheIconBecomesTheWindowsIcons) {
  auto* form = new TForm(App.get());
  form->Icon().LoadFromBytes(TwoImageIcon());
  form->Show();
  Process();
  const auto* native = Driver.Display().NativeWindow(form->HandleIfAllocated());
  ASSERT_NE(native, nullptr);
  // The window is given the 32-pixel image, while ImageFor({16, 16}) picks the 16-pixel one.
  EXPECT_EQ(native->Icon.Pixels.Width(), 32);
  EXPECT_EQ(form->Icon().Width(), 32);
  EXPECT_EQ(form->Icon().ImageFor({16, 16})->Pixels.GetPixel(0, 0), 0xFF00FF00u);
}
