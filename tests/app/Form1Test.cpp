// The main window's handlers, called in this process: what the end-to-end
// tests cannot see from outside (cursors while busy, the rows' make-up).
#include "Form1Fixture.h"

#include "platform/forms/Screen.h"
#include "platform/image/AnimatedCursor.h"
#include "platform/text/Encoding.h"

#include <gmock/gmock.h>

using ::testing::Each;
using ::testing::Eq;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

// The fixture makes the scratch folder current, so the cursor file is found there. Loading it
// shows no message box.
TEST_F(Form1Test, TheDrumCursorComesFromTheCurrentFolder) {
  Start();
  EXPECT_NE(Screen->Cursors(crDrum), nullptr);
  EXPECT_THAT(Messages, IsEmpty());
}

TEST_F(Form1Test, AMissingDrumCursorLeavesCursorFiveUnregistered) {
  // A relative path, so only the copy in the scratch current folder is removed.
  std::filesystem::remove("drum.ani");
  TForm1& form = Start();
  EXPECT_EQ(Screen->Cursors(crDrum), nullptr);
  // Registers a cursor by hand, then runs the creation handler again. A failed load still
  // overwrites the slot, leaving it empty.
  Screen->SetCursors(crDrum, std::make_shared<const TAnimatedCursor>(LoadAnimatedCursorFile(
                                 std::string(KELVARO_SOURCE_DIR) + "/data/program/drum.ani")));
  form.FormCreate(&form);
  EXPECT_EQ(Screen->Cursors(crDrum), nullptr) << "loading again replaces what cursor 5 held";
  EXPECT_THAT(Messages, IsEmpty()) << "a missing cursor is no error";
}

TEST_F(Form1Test, TheDrumCursorShowsWhileAConversionRunsAndGoesOnEveryWayOut) {
  TForm1& form = Start();
  std::vector<TCursor> cursorsWhileBusy;
  // The conversion writes into Memo2, so this handler samples the cursor while the work is still
  // under way.
  form.Memo2->OnChange = TNotifyEvent([&](TObject*) { cursorsWhileBusy.push_back(Screen->GetCursor()); });
  // Set to the hourglass so that restoring the previous cursor can be told apart from falling back
  // to the default one.
  Screen->SetCursor(crHourGlass);
  form.Memo1->SetText("\xCE\xD2");
  form.Button1Click(&form);
  EXPECT_THAT(cursorsWhileBusy, SizeIs(::testing::Ge(1u)));
  EXPECT_THAT(cursorsWhileBusy, Each(Eq(crDrum)));
  EXPECT_EQ(Screen->GetCursor(), crHourGlass);

  // Points the connection at a database file that does not exist, so the next conversion throws
  // part way through.
  form.ADOConnection1->SetConnectionString("Data Source=" + Program.Folder() + "gone.db");
  EXPECT_THROW(form.Button1Click(&form), Exception);
  EXPECT_EQ(Screen->GetCursor(), crHourGlass) << "an error restores the cursor too";
  EXPECT_FALSE(form.ScrollBox1->GetVisible()) << "the side column stays hidden after a failed conversion";
  EXPECT_THAT(form.Memo2->Lines().Count(), 0);
}

TEST_F(Form1Test, ARowIsAPanelWithItsLabelAndPlayImage) {
  TForm1& form = Start();
  // Row 1 sits at top 28, which is 1 × 28 for rows 28 high. The panel's width of 133 is the
  // image's left of 80 plus its width of 53.
  form.AddReadingRow(0, "\xCE\xD2ngo5");
  form.AddReadingRow(1, "\xD0\xD0hang4");
  ASSERT_THAT(form.RowPanels(), SizeIs(2));
  TPanel& panel = *form.RowPanels()[1];
  EXPECT_EQ(panel.Parent(), form.ScrollBox1);
  EXPECT_EQ(panel.BoundsRect(), TRect::FromSize(0, 28, 133, 28));
  EXPECT_EQ(panel.GetColor(), TColor(0xFFEEEE));
  EXPECT_EQ(panel.GetBevelWidth(), 0);
  EXPECT_EQ(panel.GetCaption(), "");
  EXPECT_TRUE(panel.GetVisible());
  ASSERT_EQ(panel.ControlCount(), 2);

  auto* label = dynamic_cast<TLabel*>(panel.Controls(0));
  ASSERT_NE(label, nullptr);
  // The label shows the reading text passed in, converted from GBK.
  EXPECT_EQ(GbkToUtf8(label->GetCaption()), "行hang4");
  EXPECT_EQ(label->Font().GetName(), "Comic Sans MS");
  EXPECT_EQ(label->Font().GetHeight(), 24);
  EXPECT_EQ(label->Font().GetStyle(), TFontStyles{fsBold});
  EXPECT_EQ(label->BoundsRect().TopLeft(), (TPoint{0, 0}));

  auto* image = dynamic_cast<TImage*>(panel.Controls(1));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->BoundsRect(), TRect::FromSize(80, 0, 53, 28));
  // The image's Tag holds the row index, so the shared click and mouse-move handlers know which
  // row was used.
  EXPECT_EQ(image->Tag(), 1);
  EXPECT_EQ(image->OnClick.MethodName(), "Image1Click");
  EXPECT_EQ(image->OnMouseMove.MethodName(), "Image1MouseMove");
  EXPECT_EQ(image->Picture().Width(), 53);
  EXPECT_EQ(image->Picture().Height(), 28);
}

TEST_F(Form1Test, ANewConversionDestroysTheOldRowsWithTheirLabelsAndImages) {
  TForm1& form = Start();
  form.Memo1->SetText("\xD0\xD0");
  form.Button1Click(&form);
  std::vector<TImage*> images;
  for (const auto& panel : form.RowPanels()) images.push_back(dynamic_cast<TImage*>(panel->Controls(1)));
  // Hovering the third row's image records it as the hover image.
  form.Image1MouseMove(images[2], 0, 1, 1);
  EXPECT_EQ(form.HoverImage(), images[2]);

  form.Button1Click(&form);
  // Reset to null, so the form keeps no pointer to an image the new conversion destroyed.
  EXPECT_EQ(form.HoverImage(), nullptr);
  ASSERT_EQ(form.ScrollBox1->ControlCount(), 3) << "three rows went, three came";
  // The scroll box now holds exactly the new panels, in the order the form lists them.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(form.ScrollBox1->Controls(i), form.RowPanels()[size_t(i)].get());

  form.Memo1->SetText("");
  // Empty text gives no rows, yet the scroll box is visible again, unlike after a failed
  // conversion.
  form.Button1Click(&form);
  EXPECT_THAT(form.RowPanels(), IsEmpty());
  EXPECT_EQ(form.ScrollBox1->ControlCount(), 0);
  EXPECT_TRUE(form.ScrollBox1->GetVisible());
}

TEST(ReadingSoundFile, TheSoundFolderIsJoinedWithThePlatformsSeparator) {
  // The program folder already ends with a separator. The sound folder and the ".wav" extension
  // are appended to it.
  EXPECT_EQ(ReadingSoundFile("/opt/kelvaro/", "ngo5"), "/opt/kelvaro/sound/ngo5.wav");
}
