// Forms read from layouts in the text form of property streams: creation in
// file order, owner and parents, properties, references to components
// declared later, event binding on the root, Loaded, tab order and the
// defined properties (icon data, string lists, pictures).
#include "FormsFixture.h"

#include "platform/forms/Layout.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"
#include "platform/framework/Strings.h"
#include "platform/image/IconFile.h"
#include "platform/win/WinApi.h"
#include "platform/framework/streams/PropertyStream.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

// Windowed test control that turns TabStop on and counts Loaded calls, so a test can check the
// reader calls Loaded exactly once per component.
class TTestPanel : public TCustomControl {
  DECLARE_CLASS(TTestPanel, TCustomControl)
public:
  explicit TTestPanel(TComponent* owner) : TCustomControl(owner) { SetTabStop(true); }
  int LoadedCount = 0;

protected:
  void Loaded() override {
    // The base Loaded runs first, so the count rises only after the usual end-of-load work.
    inherited::Loaded();
    ++LoadedCount;
  }
};
DEFINE_CLASS(TTestPanel)

class TTestButton : public TTestPanel {
  DECLARE_CLASS(TTestButton, TTestPanel)
public:
  using TTestPanel::TTestPanel;
  TComponent* GetPartner() const { return FPartner; }
  void SetPartner(TComponent* partner) { FPartner = partner; }
  // Lines and Picture are owned by the button; their setters copy with Assign into the owned
  // objects, so the object passed in is never kept. Partner is only a pointer, not owned.
  TStrings* GetLines() const { return FLines.get(); }
  void SetLines(TStrings* lines) { FLines->Assign(lines); }
  TPicture* GetPicture() const { return FPicture.get(); }
  void SetPicture(TPicture* picture) { FPicture->Assign(picture); }

private:
  TComponent* FPartner = nullptr;
  std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
};
// Publishing Lines, Partner and Picture with their getters and setters lets the layout reader set
// them by name; an unpublished name such as Bogus gives the "Property ... does not exist" error.
DEFINE_CLASS(TTestButton,
  PUBLISHED(TTestButton, Lines, GetLines, SetLines),
  PUBLISHED(TTestButton, Partner, GetPartner, SetPartner),
  PUBLISHED(TTestButton, Picture, GetPicture, SetPicture))

class TLayoutForm : public TForm {
  DECLARE_CLASS(TLayoutForm, TForm)
public:
  // Reads the layout into the form during construction; the one-argument constructor leaves the
  // form empty so a test can call ReadFormLayout itself.
  TLayoutForm(TComponent* owner, std::string_view layout) : TForm(owner) { ReadFormLayout(*this, layout); }
  explicit TLayoutForm(TComponent* owner) : TForm(owner) {}
  void Button1Click(TObject* sender) { Clicked = sender; }
  void FormCreate(TObject*) { Created = true; }
  TObject* Clicked = nullptr;
  bool Created = false;
};
// Publishing the two methods lets "OnClick = Button1Click" and "OnCreate = FormCreate" bind to
// them on the root form; an unknown handler name gives an invalid property value error.
DEFINE_CLASS(TLayoutForm, PUBLISHED_METHOD(TLayoutForm, Button1Click), PUBLISHED_METHOD(TLayoutForm, FormCreate))

std::string Hex(const std::vector<uint8_t>& bytes) {
  std::string text;
  char digits[3];
  // Writes two uppercase hex digits per byte; digits has room for both and the terminating null,
  // so byte 0x0A adds "0A".
  for (uint8_t b : bytes) {
    std::snprintf(digits, sizeof digits, "%02X", b);
    text += digits;
  }
  return text;
}

// Builds a one-image icon of 16 by 16 pixels in one colour and returns its file bytes as hex, the
// text form used between the braces of Icon.Data.
std::string IconData() {
  TIconFile file;
  TIconImage image;
  image.Pixels = TSurface(16, 16);
  image.Pixels.Fill(image.Pixels.Bounds(), 0xFF808000);
  file.Images.push_back(image);
  return Hex(WriteIconFile(file));
}

// Button1's Partner names Later, declared further down, so references resolve only after reading;
// only Inner sets its font with ParentFont False, and Button1 is expected to inherit it; Later's
// TabOrder 0 puts it before Outer; the Lines list has an empty middle entry.
std::string MainLayout() {
  return "object LayoutForm: TLayoutForm\n"
         "  Left = 226\n"
         "  Top = 359\n"
         "  BorderIcons = [biMinimize]\n"
         "  Caption = 'Kelvaro1.1'\n"
         "  ClientHeight = 525\n"
         "  ClientWidth = 756\n"
         "  Color = clWindow\n"
         "  Font.Charset = DEFAULT_CHARSET\n"
         "  Font.Color = clWindowText\n"
         "  Font.Height = -11\n"
         "  Font.Name = 'MS Sans Serif'\n"
         "  Font.Style = []\n"
         "  Icon.Data = {" + IconData() + "}\n"
         "  OldCreateOrder = False\n"
         "  Position = poScreenCenter\n"
         "  OnCreate = FormCreate\n"
         "  PixelsPerInch = 96\n"
         "  TextHeight = 13\n"
         "  object Outer: TTestPanel\n"
         "    Left = 8\n"
         "    Top = 8\n"
         "    Width = 300\n"
         "    Height = 200\n"
         "    TabOrder = 1\n"
         "    object Inner: TTestPanel\n"
         "      Left = 10\n"
         "      Top = 10\n"
         "      Width = 100\n"
         "      Height = 50\n"
         "      Font.Name = 'Tahoma'\n"
         "      ParentFont = False\n"
         "      TabOrder = 0\n"
         "      object Button1: TTestButton\n"
         "        Left = 5\n"
         "        Top = 5\n"
         "        Width = 75\n"
         "        Height = 25\n"
         "        Caption = 'Go'\n"
         "        Cursor = crHandPoint\n"
         "        Lines.Strings = (\n"
         "          'first line'\n"
         "          ''\n"
         "          'third')\n"
         "        Partner = Later\n"
         "        TabOrder = 0\n"
         "        OnClick = Button1Click\n"
         "      end\n"
         "    end\n"
         "  end\n"
         "  object Later: TTestPanel\n"
         "    Left = 400\n"
         "    Top = 8\n"
         "    Width = 50\n"
         "    Height = 50\n"
         "    TabOrder = 0\n"
         "  end\n"
         "end\n";
}

}  // namespace

class LayoutTest : public FormsTest {
protected:
  LayoutTest() {
    // The reader creates components by class name, so the form classes and the three test classes
    // are registered before each test; TNoSuchPanel never is.
    RegisterFormClasses();
    RegisterClasses({&TTestPanel::StaticClass(), &TTestButton::StaticClass(), &TLayoutForm::StaticClass()});
  }
  template <class C>
  C* Find(TComponent& root, const char* name) {
    // Yields nullptr when no component has that name or it is not a C.
    return dynamic_cast<C*>(root.FindComponent(name));
  }
};

TEST_F(LayoutTest, ALayoutBuildsTheFormItsControlsAndTheirLinks) {
  auto* form = new TLayoutForm(App.get(), MainLayout());
  form->AfterConstruction();
  // All four components are owned by the form even when nested under other parents, and they
  // appear in the order the file declares them, depth first.
  ASSERT_EQ(form->ComponentCount(), 4);
  const char* order[] = {"Outer", "Inner", "Button1", "Later"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(form->Components(i)->Name(), order[i]);

  auto* outer = Find<TTestPanel>(*form, "Outer");
  auto* inner = Find<TTestPanel>(*form, "Inner");
  auto* button = Find<TTestButton>(*form, "Button1");
  auto* later = Find<TTestPanel>(*form, "Later");
  ASSERT_TRUE(outer && inner && button && later);
  EXPECT_EQ(outer->Parent(), form);
  EXPECT_EQ(inner->Parent(), outer);
  EXPECT_EQ(button->Parent(), inner);
  EXPECT_EQ(later->Parent(), form);
  EXPECT_EQ(button->GetPartner(), later);  // declared after the reference
  EXPECT_EQ(button->BoundsRect(), TRect::FromSize(5, 5, 75, 25));
  EXPECT_EQ(button->GetCaption(), "Go");
  EXPECT_EQ(button->GetCursor(), crHandPoint);
  EXPECT_EQ(button->GetFont()->GetName(), "Tahoma");  // from its parent
  // GetText joins the strings with CRLF and ends with one, keeping the empty middle line.
  EXPECT_EQ(button->GetLines()->GetText(), "first line\r\n\r\nthird\r\n");
  for (TTestPanel* panel : std::initializer_list<TTestPanel*>{outer, inner, button, later})
    EXPECT_EQ(panel->LoadedCount, 1) << panel->Name();
  // Tab order counts among siblings only: under the form, Later is 0 and Outer 1.
  EXPECT_EQ(later->GetTabOrder(), 0);
  EXPECT_EQ(outer->GetTabOrder(), 1);

  EXPECT_TRUE(form->Created);
  EXPECT_EQ(form->Name(), "LayoutForm");
  EXPECT_EQ(form->GetColor(), clWindow);
  // Icon.Data is turned back into the 16-pixel-wide icon built by IconData.
  EXPECT_EQ(form->Icon().Width(), 16);

  form->Show();
  Process();
  HWND window = form->HandleIfAllocated();
  TRect client, frame;
  GetClientRect(window, client);
  GetWindowRect(window, frame);
  EXPECT_EQ(client, TRect::FromSize(0, 0, 756, 525));
  // poScreenCenter centres the frame on the 1280-pixel-wide screen; a frame 780 wide gets Left
  // 250.
  EXPECT_EQ(frame.Left, (1280 - frame.Width()) / 2);
  EXPECT_EQ(GetWindowText(window), u"Kelvaro1.1");
  DWORD style = DWORD(GetWindowLong(window, GWL_STYLE));
  // BorderIcons lists only biMinimize, so of these three style bits only the minimize box is set.
  EXPECT_EQ(style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX), DWORD(WS_MINIMIZEBOX));

  // The button's client point (10,10) is clicked in screen coordinates; the OnClick binding runs
  // Button1Click, which stores the sender.
  Driver.Click(button->ClientToScreen({10, 10}));
  EXPECT_EQ(form->Clicked, button);
}

TEST_F(LayoutTest, LayoutErrorsNameTheObjectAndTheProperty) {
  // Each layout has one fault; property errors are prefixed with the object and property names,
  // while an unknown class has its own message without that prefix.
  struct TCase {
    std::string Layout;
    std::string Message;
  } cases[] = {
      {"object F: TLayoutForm\n  object P: TTestPanel\n    Bogus = 1\n  end\nend\n",
       "Error reading P.Bogus: Property Bogus does not exist"},
      {"object F: TLayoutForm\n  object P: TNoSuchPanel\n  end\nend\n", "Class TNoSuchPanel not found"},
      {"object F: TLayoutForm\n  OnCreate = NoSuchHandler\nend\n", "Error reading F.OnCreate: Invalid property value"},
  };
  for (const TCase& c : cases) {
    // Each case reads into a fresh ownerless form on the stack; a read that does not throw counts
    // as a failure.
    TLayoutForm form(nullptr);
    try {
      ReadFormLayout(form, c.Layout);
      ADD_FAILURE() << "no error for " << c.Message;
    } catch (const Exception& error) {
      EXPECT_EQ(std::string(error.what()), c.Message);
    }
  }
}

TEST_F(LayoutTest, LayoutFilesPutTheirNameInFrontOfErrors) {
  TLayoutForm form(nullptr);
  std::filesystem::path missing = std::filesystem::temp_directory_path() / "kelvaro-no-such-layout.txt";
  // A file that does not exist raises EFOpenError.
  EXPECT_THROW(ReadFormLayoutFile(form, missing), EFOpenError);

  std::filesystem::path broken = std::filesystem::temp_directory_path() / "kelvaro-broken-layout.txt";
  std::ofstream(broken) << "object F: TLayoutForm\n  Caption = 'unterminated\nend\n";
  try {
    ReadFormLayoutFile(form, broken);
    ADD_FAILURE() << "no error";
  } catch (const EParserError& error) {
    // The unterminated string gives a parser error whose message must start with the file's path
    // and ": "; rfind at position 0 is a prefix test.
    EXPECT_EQ(std::string(error.what()).rfind(broken.string() + ": ", 0), 0u) << error.what();
  }
  std::filesystem::remove(broken);
}

TEST_F(LayoutTest, StoredPropertiesComeBackTheSameWay) {
  auto* form = new TLayoutForm(App.get(), MainLayout());
  auto* button = Find<TTestButton>(*form, "Button1");
  // A 3 by 2 bitmap with one red pixel gives Picture.Data content to write.
  button->GetPicture()->Bitmap().SetSize(3, 2);
  button->GetPicture()->Bitmap().Canvas().SetPixel(1, 1, clRed);

  TMemoryStream binary;
  // The form goes out as a binary property stream, which is then turned into the text layout form
  // that the checks search and the copy is read from.
  WriteComponent(binary, *form);
  binary.SetPosition(0);
  TStringStream text;
  PropertyStreamToText(binary, text);
  std::string written = text.DataString();
  EXPECT_NE(written.find("Lines.Strings = ("), std::string::npos) << written;
  EXPECT_NE(written.find("Picture.Data = {"), std::string::npos) << written;
  EXPECT_NE(written.find("Icon.Data = {"), std::string::npos) << written;

  delete form;
  auto* copy = new TLayoutForm(App.get(), written);
  auto* copied = Find<TTestButton>(*copy, "Button1");
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->GetLines()->Count(), 3);
  ASSERT_NE(dynamic_cast<TBitmap*>(copied->GetPicture()->Graphic()), nullptr);
  const TSurface& pixels = copied->GetPicture()->Bitmap().Surface();
  EXPECT_EQ(pixels.Width(), 3);
  // Only the low 24 bits are compared, so the surface pixel's top byte does not matter.
  EXPECT_EQ(pixels.GetPixel(1, 1) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(copy->Icon().Width(), 16);
}
