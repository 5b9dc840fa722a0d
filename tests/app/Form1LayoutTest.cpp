// The main window as its stored layout builds it.
#include "Form1Fixture.h"

#include "platform/forms/Application.h"
#include "platform/forms/Screen.h"
#include "platform/text/Encoding.h"
#include "platform/win/WinApi.h"

#include <gmock/gmock.h>

TEST_F(Form1Test, TheWindowItselfIsAsTheLayoutGivesIt) {
  TForm1& form = Start();
  // The application title and the form caption are stored separately in the layout and differ.
  EXPECT_EQ(Application->GetTitle(), "Kelvaro1.0");
  EXPECT_EQ(Application->MainForm(), &form);
  EXPECT_EQ(form.GetCaption(), "Kelvaro1.1");
  // The skinned frame draws its own border and caption, so the client area is
  // what the frame leaves of the window: every control must still fit in it.
  EXPECT_NEAR(form.ClientWidth(), 756, 8);
  EXPECT_NEAR(form.ClientHeight(), 525, 8);
  // The intersection equals the control's bounds only when the control lies wholly inside the
  // client rectangle.
  for (TControl* control : {static_cast<TControl*>(form.Memo2), static_cast<TControl*>(form.ScrollBox1)})
    EXPECT_EQ(form.ClientRect().Intersect(control->BoundsRect()), control->BoundsRect()) << control->Name();
  EXPECT_EQ(form.GetBorderIcons(), TBorderIcons{biMinimize});
  EXPECT_EQ(form.GetColor(), clBtnFace) << "the skinned frame without a skin gives the form the plain face colour";
  EXPECT_EQ(form.Font().GetName(), "MS Sans Serif");
  // A negative height follows the Windows font convention: it gives the character height without
  // internal leading.
  EXPECT_EQ(form.Font().GetHeight(), -11);
  EXPECT_EQ(form.Font().GetColor(), clWindowText);
  EXPECT_TRUE(form.Font().GetStyle().Empty());
  EXPECT_FALSE(form.GetKeyPreview());
  EXPECT_FALSE(form.GetAutoScroll());
  EXPECT_EQ(form.GetPosition(), poScreenCenter);
  // Handlers are checked by method name, as the layout binds events to methods by name.
  EXPECT_EQ(form.OnCreate.MethodName(), "FormCreate");
  EXPECT_EQ(form.OnDestroy.MethodName(), "FormDestroy");
  EXPECT_EQ(form.OnKeyDown.MethodName(), "FormKeyDown");
  // Two images in the icon, one per size. ImageFor picks the one matching the requested size.
  ASSERT_EQ(form.Icon().Images().size(), 2u);
  EXPECT_EQ(form.Icon().ImageFor({32, 32})->Pixels.Width(), 32);
  EXPECT_EQ(form.Icon().ImageFor({16, 16})->Pixels.Width(), 16);

  TRect window;
  GetWindowRect(form.Handle(), window);
  // The tolerance of one pixel allows for the integer halving of odd widths and heights.
  EXPECT_NEAR(window.Left + window.Width() / 2, Screen->Width() / 2, 1) << "centred on the screen";
  EXPECT_NEAR(window.Top + window.Height() / 2, Screen->Height() / 2, 1);
}

// The table order is creation order, not tab order. Tab order -1 is never compared, because only
// windowed controls are checked for it.
TEST_F(Form1Test, TheControlsSitWhereTheLayoutPutsThemInTabOrder) {
  TForm1& form = Start();
  const struct {
    TControl* Control;
    TRect Bounds;
    int TabOrder;  // -1: no window of its own
  } controls[] = {
      {form.LuSkinLabel1, TRect::FromSize(16, 16, 120, 13), -1},
      {form.MediaPlayer1, TRect::FromSize(32, 144, 85, 30), 5},
      {form.Memo1, TRect::FromSize(16, 32, 561, 105), 0},
      {form.Memo2, TRect::FromSize(16, 184, 561, 329), 1},
      {form.Button1, TRect::FromSize(312, 152, 83, 25), 2},
      {form.Button2, TRect::FromSize(400, 152, 75, 25), 3},
      {form.ScrollBox1, TRect::FromSize(584, 8, 153, 505), 4},
      {form.Button3, TRect::FromSize(480, 152, 75, 25), 6},
  };
  for (int i = 0; i < int(std::size(controls)); ++i) {
    const auto& c = controls[i];
    SCOPED_TRACE(c.Control->Name());
    // The component index must equal the position in the table. Adding a component to the layout
    // ahead of these controls shifts every later index.
    EXPECT_EQ(c.Control->ComponentIndex(), i) << "creation order";
    EXPECT_EQ(c.Control->Parent(), &form);
    // The label's bounds are skipped here because it sizes itself. Only its top-left corner is
    // checked after the loop.
    if (c.Control != form.LuSkinLabel1) {
      EXPECT_EQ(c.Control->BoundsRect(), c.Bounds);
    }
    if (auto* windowed = dynamic_cast<TWinControl*>(c.Control)) {
      EXPECT_EQ(windowed->GetTabOrder(), c.TabOrder);
    }
  }
  EXPECT_EQ(form.LuSkinLabel1->BoundsRect().TopLeft(), (TPoint{16, 16})) << "the label sizes itself to its text";
  EXPECT_FALSE(form.MediaPlayer1->GetVisible());
  EXPECT_EQ(form.MediaPlayer1->GetVisibleButtons(), (TButtonSet{btPlay, btPause, btStop}));
  EXPECT_EQ(form.MediaPlayer1->OnNotify.MethodName(), "MediaPlayer1Notify");
}

TEST_F(Form1Test, CaptionsFontsAndColoursAreTheLayouts) {
  TForm1& form = Start();
  // The label caption is stored as UTF-16. Memo lines, memo font names and the IME name are stored
  // as GBK, so each property needs its own conversion.
  EXPECT_EQ(Utf16ToUtf8(form.LuSkinLabel1->GetCaption()), "输入一个字或几句话：");
  EXPECT_TRUE(form.LuSkinLabel1->GetTransparent());
  EXPECT_EQ(form.LuSkinLabel1->GetColor(), clBtnFace);

  const struct {
    TLuSkinButton* Button;
    const char* Caption;
    const char* Handler;
    // Only Button1 is the default button.
    bool Default;
  } buttons[] = {
      {form.Button1, "转换(Ctrl+Enter)", "Button1Click", true},
      {form.Button2, "清除(Ctrl+K)", "Button2Click", false},
      {form.Button3, "播放(Ctrl+P)", "Button3Click", false},
  };
  for (const auto& b : buttons) {
    SCOPED_TRACE(b.Caption);
    EXPECT_EQ(Utf16ToUtf8(b.Button->GetCaption()), b.Caption);
    EXPECT_EQ(b.Button->OnClick.MethodName(), b.Handler);
    EXPECT_EQ(b.Button->GetDefault(), b.Default);
  }

  for (TLuSkinMemo* memo : {form.Memo1, form.Memo2}) {
    SCOPED_TRACE(memo->Name());
    EXPECT_EQ(GbkToUtf8(memo->Font().GetName()), "幼圆");
    EXPECT_EQ(memo->Font().GetHeight(), -15);
    EXPECT_EQ(memo->Font().GetColor(), clBlack);
    // Both memos carry the same font, IME and scroll-bar settings. Only their key handlers differ.
    EXPECT_EQ(int(memo->Font().GetCharset()), 134);  // GB2312_CHARSET
    EXPECT_EQ(GbkToUtf8(memo->GetImeName()), "智能陈桥输入平台  5.4");
    EXPECT_EQ(memo->GetScrollBars(), ssVertical);
    EXPECT_EQ(memo->OnKeyDown.MethodName(), memo == form.Memo1 ? "Memo1KeyDown" : "Memo2KeyDown");
  }
  ASSERT_EQ(form.Memo1->Lines().Count(), 3);
  EXPECT_EQ(GbkToUtf8(form.Memo1->Lines()[0]), "係呢度输入！而家啱啱写咗呢个东东，佢嘅功能比较简单，请指教！多谢晒");
  EXPECT_EQ(GbkToUtf8(form.Memo1->Lines()[2]), "请按Ctrl+Enter转换");
  EXPECT_EQ(form.Memo2->Lines().Count(), 0);

  // The same colour the row panels take when a conversion fills the scroll box.
  EXPECT_EQ(form.ScrollBox1->GetColor(), TColor(0xFFEEEE));
  EXPECT_EQ(form.ScrollBox1->GetBevelInner(), bvNone);
  EXPECT_EQ(form.ScrollBox1->GetBevelOuter(), bvNone);
  EXPECT_FALSE(form.ScrollBox1->GetCtl3D());
  EXPECT_EQ(GbkToUtf8(form.ScrollBox1->Font().GetName()), "新宋体");
  EXPECT_EQ(form.ScrollBox1->Font().GetHeight(), -13);
  // The scroll box font uses charset 0 while the memos use 134.
  EXPECT_EQ(int(form.ScrollBox1->Font().GetCharset()), 0);  // ANSI_CHARSET
}

TEST_F(Form1Test, TheDatabaseComponentsAreLinkedAndTheDictionaryIsOpen) {
  TForm1& form = Start();
  EXPECT_FALSE(form.ADOConnection1->GetLoginPrompt());
  EXPECT_EQ(form.ADOConnection1->GetMode(), cmShareDenyNone);
  EXPECT_EQ(form.ADOConnection1->GetProvider(), "Microsoft.Jet.OLEDB.4.0");
  EXPECT_EQ(form.ADOConnection1->GetConnectionString(),
            "Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + Program.Folder() +
                "cantoneseDictionary.db;");
  // Connected once Start returns: creating the main window opens the dictionary file written into
  // the scratch program folder.
  EXPECT_TRUE(form.ADOConnection1->Connected());
  EXPECT_EQ(form.ADOTable1->GetConnection(), form.ADOConnection1);
  EXPECT_EQ(form.ADOTable1->GetCursorType(), ctStatic);
  EXPECT_EQ(form.ADOTable1->GetTableName(), "cantonesePhonetic");
  // DataSource1 is created before ADOQuery, so the reference only resolves once the whole layout
  // has been read.
  EXPECT_EQ(form.DataSource1->GetDataSet(), form.ADOQuery) << "a reference to a component read later";
  EXPECT_EQ(form.ADOQuery->GetConnection(), form.ADOConnection1);
  ASSERT_EQ(form.ADOQuery->SQL().Count(), 1);
  // The query text is a single empty line until a conversion sets it.
  EXPECT_EQ(form.ADOQuery->SQL()[0], "");
}

TEST_F(Form1Test, TheSkinnedPartsNameTheirObjectsAndShareOneManager) {
  TForm1& form = Start();
  // The skin manager and the skinned frame are created right after the query, in that order.
  EXPECT_EQ(form.LuVestrel1->ComponentIndex(), form.ADOQuery->ComponentIndex() + 1) << "after the query";
  EXPECT_EQ(form.LuSkinForm1->ComponentIndex(), form.ADOQuery->ComponentIndex() + 2);
  EXPECT_EQ(form.LuVestrel1->SkinFile(), "elegant99.mskn");
  // Zero because the fixture points the user settings at an empty scratch folder, so no saved hue
  // is found.
  EXPECT_EQ(form.LuVestrel1->GetDeltaHue(), 0);

  // The label still names its skin object "Label" but has no manager, and it draws unbuffered.
  EXPECT_EQ(form.LuSkinLabel1->GetVestrel(), nullptr) << "the label draws its own look";
  EXPECT_EQ(form.LuSkinLabel1->GetSkinObject(), "Label");
  EXPECT_EQ(form.LuSkinLabel1->GetPerformance(), kspNoBuffer);
  for (TLuSkinMemo* memo : {form.Memo1, form.Memo2}) {
    EXPECT_EQ(memo->GetVestrel(), form.LuVestrel1) << memo->Name();
    EXPECT_EQ(memo->GetSkinObject(), "Edit") << memo->Name();
  }
  for (TLuSkinButton* button : {form.Button1, form.Button2, form.Button3}) {
    EXPECT_EQ(button->GetVestrel(), form.LuVestrel1) << button->Name();
    EXPECT_EQ(button->GetSkinObject(), "Button") << button->Name();
    EXPECT_EQ(button->GetPerformance(), kspDoubleBuffer) << button->Name();
    EXPECT_FALSE(button->GetTransparent()) << button->Name();
  }
  EXPECT_EQ(form.ScrollBox1->GetVestrel(), form.LuVestrel1);
  EXPECT_EQ(form.ScrollBox1->GetSkinObject(), "ScrollBox");

  EXPECT_EQ(form.LuSkinForm1->GetVestrel(), form.LuVestrel1);
  EXPECT_EQ(form.LuSkinForm1->GetSkinObject(), "ToolWindow");
  EXPECT_EQ(form.LuSkinForm1->GetBorderStyle(), kbsToolWindow);
  // The skinned frame's own icon set is separate from the form's border icons checked in the first
  // test.
  EXPECT_EQ(form.LuSkinForm1->BorderIcons(), (TLuBorderIcons{kbiClose, kbiSystemMenu, kbiMinimize, kbiRollup, kbiTray}));
  EXPECT_EQ(form.LuSkinForm1->GetPerformance(), ksfpNoBuffer);
  EXPECT_EQ(form.LuSkinForm1->GetWindowState(), kwsNormal);
  EXPECT_FALSE(form.LuSkinForm1->GetStayOnTop());
}
