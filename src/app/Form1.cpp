#include "app/Form1.h"

#include "platform/forms/Layout.h"
#include "platform/forms/Screen.h"
#include "platform/framework/ProgramFolder.h"
#include "platform/framework/Published.h"
#include "platform/image/AnimatedCursor.h"
#include "platform/image/ImageError.h"
#include "platform/win/VirtualKeys.h"

DEFINE_CLASS(TForm1,
  PUBLISHED_METHOD(TForm1, FormCreate),
  PUBLISHED_METHOD(TForm1, FormDestroy),
  PUBLISHED_METHOD(TForm1, FormKeyDown),
  PUBLISHED_METHOD(TForm1, Memo1KeyDown),
  PUBLISHED_METHOD(TForm1, Memo2KeyDown),
  PUBLISHED_METHOD(TForm1, Button1Click),
  PUBLISHED_METHOD(TForm1, Button2Click),
  PUBLISHED_METHOD(TForm1, Button3Click),
  PUBLISHED_METHOD(TForm1, Image1Click),
  PUBLISHED_METHOD(TForm1, Image1MouseMove),
  PUBLISHED_METHOD(TForm1, MediaPlayer1Notify))

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  ReadFormLayout(*this, Form1LayoutText());
  BindLayoutComponents();
  ApplySavedHue();
}

// Marks the window and its components as going, and hides the side column,
// before the rows are freed, so the column neither re-measures nor repaints
// itself once per removed row.
TForm1::~TForm1() {
  Destroying();
  ScrollBox1->Hide();
  FreeRows();
}

// The newest row goes first: each row then leaves the end of the column's
// lists, which costs the same however many rows the column holds.
void TForm1::FreeRows() {
  while (!FRowPanels.empty()) FRowPanels.pop_back();
}

template <class C>
static C* LayoutComponent(TComponent& form, std::string_view name) {
  if (auto* component = dynamic_cast<C*>(form.FindComponent(name))) return component;
  throw EComponentError("The layout of " + form.Name() + " has no " + std::string(C::StaticClass().ClassName()) +
                        " named " + std::string(name));
}

void TForm1::BindLayoutComponents() {
  LuSkinLabel1 = LayoutComponent<TLuSkinLabel>(*this, "LuSkinLabel1");
  MediaPlayer1 = LayoutComponent<TMediaPlayerControl>(*this, "MediaPlayer1");
  Memo1 = LayoutComponent<TLuSkinMemo>(*this, "Memo1");
  Memo2 = LayoutComponent<TLuSkinMemo>(*this, "Memo2");
  Button1 = LayoutComponent<TLuSkinButton>(*this, "Button1");
  Button2 = LayoutComponent<TLuSkinButton>(*this, "Button2");
  ScrollBox1 = LayoutComponent<TLuSkinScrollBox>(*this, "ScrollBox1");
  Button3 = LayoutComponent<TLuSkinButton>(*this, "Button3");
  ADOConnection1 = LayoutComponent<TADOConnection>(*this, "ADOConnection1");
  ADOTable1 = LayoutComponent<TADOTable>(*this, "ADOTable1");
  DataSource1 = LayoutComponent<TDataSource>(*this, "DataSource1");
  ADOQuery = LayoutComponent<TADOQuery>(*this, "ADOQuery");
  LuVestrel1 = LayoutComponent<TLuVestrel>(*this, "LuVestrel1");
  LuSkinForm1 = LayoutComponent<TLuSkinForm>(*this, "LuSkinForm1");
}

// A missing or unreadable cursor file leaves crDrum unregistered: the screen
// then shows its default cursor while the program is busy.
static std::shared_ptr<const TAnimatedCursor> LoadDrumCursor() {
  try {
    return std::make_shared<const TAnimatedCursor>(LoadAnimatedCursorFile("drum.ani"));
  } catch (const EImageError&) {
    return nullptr;
  }
}

void TForm1::FormCreate(TObject*) {
  const std::string folder = ProgramFolder();
  ADOConnection1->Close();
  ADOConnection1->SetConnectionString("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + folder +
                                      "cantoneseDictionary.db;");
  ADOConnection1->Open();
  FReadingIndex = std::make_unique<TReadingIndex>(ADOConnection1->Connection());
  FPlayBitmap = std::make_unique<TBitmap>();
  FPlayBitmap->LoadFromFile(folder + "play.bmp");
  FHoverBitmap = std::make_unique<TBitmap>();
  FHoverBitmap->LoadFromFile(folder + "mouseover.bmp");
  FHoverImage = nullptr;
  Screen->SetCursors(crDrum, LoadDrumCursor());
}

void TForm1::FormDestroy(TObject*) {
  FReadingFiles.clear();
  FFirstReadingFiles.clear();
}

// Only Control counts (Shift and Alt are ignored), and the key is never used
// up: the focused control still handles it afterwards.
void TForm1::HandleShortcut(WORD key, unsigned shift) {
  if (!(shift & ssCtrl)) return;
  switch (key) {
    case VK_RETURN:
      Button1Click(this);
      break;
    case VK_ADD:
    case 'K':
      Button2Click(this);
      break;
    case VK_F1:
    case 'P':
      Button3Click(this);
      break;
    case VK_PRIOR:
      StepHue(HueStep);
      break;
    case VK_NEXT:
      StepHue(-HueStep);
      break;
  }
}

void TForm1::FormKeyDown(TObject*, WORD& key, unsigned shift) { HandleShortcut(key, shift); }
void TForm1::Memo1KeyDown(TObject*, WORD& key, unsigned shift) { HandleShortcut(key, shift); }
void TForm1::Memo2KeyDown(TObject*, WORD& key, unsigned shift) { HandleShortcut(key, shift); }

void TForm1::Button2Click(TObject*) {
  Memo1->Lines().Clear();
  Memo2->Lines().Clear();
}
