// The skin manager: loading by name, hue changes, the two broadcasts in
// their order, the skin kept in a layout and skins chosen from a list.
#include "../source/SampleSkin.h"

#include "skin/SkinMessages.h"
#include "skin/manager/SkinList.h"
#include "skin/manager/Vestrel.h"
#include "skin/source/SkinReadError.h"

#include "draw/LuBitmap.h"
#include "platform/backend/headless/HeadlessDriver.h"
#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/GraphicControl.h"
#include "platform/forms/Screen.h"
#include "platform/framework/Stream.h"
#include "platform/framework/streams/PropertyStream.h"

#include <gtest/gtest.h>

namespace {

// Writes "<name> before" / "<name> change" to a shared log for each skin
// message that carries the expected manager in both parameters.
template <class TBase>
class TSkinProbe : public TBase {
public:
  TSkinProbe(TComponent* owner, std::vector<std::string>& log, const std::string& name)
      : TBase(owner), FLog(log), FName(name) {}
  // The pointer both message parameters must equal. Probe sets it to the fixture's manager.
  TLuVestrel* Manager = nullptr;

  void Dispatch(TMessage& message) override {
    // A message counts as from the manager only when both parameters carry it. A mismatch still
    // logs, but with a trailing "?", so the exact-string comparisons in the tests fail.
    const bool fromManager = message.WParam == reinterpret_cast<WPARAM>(Manager) &&
                             message.LParam == reinterpret_cast<LPARAM>(Manager);
    if (message.Msg == WM_BEFORESKINCHANGE) FLog.push_back(FName + (fromManager ? " before" : " before?"));
    if (message.Msg == WM_SKINCHANGE) FLog.push_back(FName + (fromManager ? " change" : " change?"));
    // Forwards every message, so the base class still handles the skin messages itself.
    TBase::Dispatch(message);
  }

private:
  // Refers to the fixture's Log, which every probe and both manager events append to, so they form
  // one ordered sequence.
  std::vector<std::string>& FLog;
  std::string FName;
};

using TProbeForm = TSkinProbe<TForm>;
using TProbeWindow = TSkinProbe<TCustomControl>;
using TProbeGraphic = TSkinProbe<TGraphicControl>;

class VestrelTest : public ::testing::Test {
protected:
  // Each test saves the sample skin into a folder named after that test, so tests do not share
  // files.
  VestrelTest() : Folder(TestFolder(::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    TLuSkinSource sample(nullptr);
    FillSampleSkin(sample);
    SkinPath = (Folder / "sample.kskn").string();
    sample.SaveToFile(SkinPath);
    // These events write into the same Log as the probes, so the expected lists can place them
    // around the broadcasts.
    Manager->OnBeforeChange = TNotifyEvent([this](TObject*) { Log.push_back("OnBeforeChange"); });
    Manager->OnAfterChange = TNotifyEvent([this](TObject*) { Log.push_back("OnAfterChange"); });
    BuildForms();
  }

  // Two forms: F1 holds a window W1 (with a graphic G1 and a window W2) and a
  // graphic G2; F2 holds a graphic G3.
  void BuildForms() {
    // Forms are owned by the application and have no parent. Each other probe is owned by its form
    // and parented as the comment above describes.
    auto* f1 = Probe<TProbeForm>(App.get(), nullptr, "F1");
    auto* w1 = Probe<TProbeWindow>(f1, f1, "W1");
    Probe<TProbeGraphic>(f1, w1, "G1");
    Probe<TProbeWindow>(f1, w1, "W2");
    Probe<TProbeGraphic>(f1, f1, "G2");
    auto* f2 = Probe<TProbeForm>(App.get(), nullptr, "F2");
    Probe<TProbeGraphic>(f2, f2, "G3");
  }

  template <class TProbe>
  TProbe* Probe(TComponent* owner, TWinControl* parent, const std::string& name) {
    auto* probe = new TProbe(owner, Log, name);
    probe->Manager = Manager.get();
    if (parent) probe->SetParent(parent);
    return probe;
  }

  std::vector<std::string> Broadcast(const std::string& word) {
    std::vector<std::string> lines;
    // The expected broadcast order: F1, W1, G1, W2, G2, then F2, G3, depth first through the forms
    // in creation order, each parent before its children.
    for (const char* name : {"F1", "W1", "G1", "W2", "G2", "F2", "G3"}) lines.push_back(std::string(name) + " " + word);
    return lines;
  }

  // A replacement looks like this: OnBeforeChange, a "before" from every probe, a "change" from
  // every probe, then OnAfterChange.
  std::vector<std::string> Replacement() {
    std::vector<std::string> expected{"OnBeforeChange"};
    for (const std::string& line : Broadcast("before")) expected.push_back(line);
    for (const std::string& line : Broadcast("change")) expected.push_back(line);
    expected.push_back("OnAfterChange");
    return expected;
  }

  // A first load has no OnBeforeChange and no "before" broadcast, because there was no skin to
  // drop.
  std::vector<std::string> FirstLoad() {
    std::vector<std::string> expected = Broadcast("change");
    expected.push_back("OnAfterChange");
    return expected;
  }

  // Writes the component as a binary layout and converts it to text, so the tests can search for
  // property text.
  std::string LayoutText(TComponent& component) {
    TMemoryStream binary;
    WriteComponent(binary, component);
    binary.SetPosition(0);
    TStringStream text;
    PropertyStreamToText(binary, text);
    return text.DataString();
  }

  // Members are built in declaration order before the constructor body runs and are destroyed in
  // reverse, so the manager goes before the screen, the application and the driver.
  std::filesystem::path Folder;
  std::string SkinPath;
  THeadlessDriver Driver;
  std::unique_ptr<TApplication> App = std::make_unique<TApplication>(nullptr);
  std::unique_ptr<TScreen> ScreenObject = std::make_unique<TScreen>(nullptr);
  std::unique_ptr<TLuVestrel> Manager = std::make_unique<TLuVestrel>(nullptr);
  std::vector<std::string> Log;
};

}  // namespace

TEST_F(VestrelTest, EveryControlHearsOfAChangeDepthFirstBetweenTheEvents) {
  // A first load sends only the change half of the sequence. The sample skin holds 2 objects.
  Manager->SetSkinFile(SkinPath);
  EXPECT_EQ(Log, FirstLoad());
  EXPECT_EQ(Manager->Source()->GetCount(), 2);
  Log.clear();
  // Loading the same file again still counts as a full replacement. Afterwards Changing() is
  // false.
  Manager->SetSkinFile(SkinPath);
  EXPECT_EQ(Log, Replacement());
  EXPECT_EQ(Manager->Source()->GetCount(), 2);
  EXPECT_FALSE(Manager->Source()->Changing());
}

TEST_F(VestrelTest, ElementsFindNoObjectsWhileTheSkinIsReplaced) {
  Manager->SetSkinFile(SkinPath);
  std::vector<bool> seenWhileReplacing;
  // Replaces the handler from the constructor. It runs at the start of the replacement, when the
  // old objects can no longer be found by name.
  Manager->OnBeforeChange = TNotifyEvent(
      [&](TObject*) { seenWhileReplacing.push_back(Manager->Source()->GetObjectByName("Form") != nullptr); });
  Manager->SetSkinFile(SkinPath);
  EXPECT_EQ(seenWhileReplacing, std::vector<bool>{false});
  EXPECT_NE(Manager->Source()->GetObjectByName("Form"), nullptr);
}

TEST_F(VestrelTest, AHueSetWithoutASkinWaitsForOne) {
  // With no skin loaded, the hue is only stored and nothing is broadcast.
  Manager->SetDeltaHue(20);
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Manager->GetDeltaHue(), 20);
  Manager->SetSkinFile(SkinPath);
  TLuSkinSource unshifted(nullptr);
  ASSERT_TRUE(unshifted.LoadFromFile(SkinPath));
  // The reference is a fresh copy of the file shifted by the same 20.
  TLuBitmap* expected = unshifted.Bitmaps().GetBitmap(0);
  expected->ChangeBitmapHue(20);
  const TLuBitmap* shifted = Manager->Source()->Bitmaps().GetBitmap(0);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(shifted->GetPixel(x, y), expected->GetPixel(x, y)) << x << "," << y;

  // Reloading gives the stored colours the same shift again, not a double one.
  Manager->SetSkinFile(SkinPath);
  EXPECT_EQ(Manager->Source()->Bitmaps().GetBitmap(0)->GetPixel(0, 0), expected->GetPixel(0, 0));
}

TEST_F(VestrelTest, HueChangesBroadcastOnlyWhenTheValueChanges) {
  Manager->SetSkinFile(SkinPath);
  Log.clear();
  // 0 matches the current hue, so nothing is broadcast.
  Manager->SetDeltaHue(0);
  EXPECT_TRUE(Log.empty());
  Manager->SetDeltaHue(30);
  EXPECT_EQ(Log, Replacement());
  // AppliedHue shows the 30 now in effect on the loaded skin.
  EXPECT_EQ(Manager->Source()->AppliedHue(), 30);
  Log.clear();
  Manager->SetDeltaHue(30);
  EXPECT_TRUE(Log.empty());
}

TEST_F(VestrelTest, ASkinThatCannotBeReadLeavesTheOldOneInUse) {
  Manager->SetSkinFile(SkinPath);
  std::vector<uint8_t> bytes = FileBytes(SkinPath);
  // Keeping half of the bytes makes the read fail partway through.
  bytes.resize(bytes.size() / 2);
  const std::string broken = (Folder / "broken.kskn").string();
  WriteFileBytes(broken, bytes);
  Log.clear();
  // The failed read still sends a full replacement sequence, and the old skin's objects are found
  // again afterwards.
  EXPECT_THROW(Manager->SetSkinFile(broken), ESkinReadError);
  EXPECT_EQ(Log, Replacement());  // told to drop their copies, then that the old skin is back
  EXPECT_FALSE(Manager->Source()->Changing());
  EXPECT_NE(Manager->Source()->GetObjectByName("Button"), nullptr);
}

TEST_F(VestrelTest, ANameThatFindsNoFileLeavesNoSkin) {
  Manager->SetSkinFile(SkinPath);
  Log.clear();
  // A missing file does not throw. It sends a replacement sequence and leaves a source with 0
  // objects.
  Manager->SetSkinFile((Folder / "missing.kskn").string());
  EXPECT_EQ(Log, Replacement());
  EXPECT_EQ(Manager->Source()->GetCount(), 0);
}

TEST_F(VestrelTest, TheLayoutKeepsTheSkinAndReadingItEmptiesSkinFile) {
  Manager->SetName("LuVestrel1");
  Manager->SetSkinFile(SkinPath);
  TMemoryStream layout;
  // This binary layout is read back below, and LayoutText writes a separate copy for the text
  // check.
  WriteComponent(layout, *Manager);
  // The flag byte 2, then the skin in the default kind: the tag and zlib level 1.
  const std::string text = LayoutText(*Manager);
  EXPECT_NE(text.find("SkinStream = {\r\n    0256584C5A7801"), std::string::npos) << text;

  layout.SetPosition(0);
  TLuVestrel read(nullptr);
  ReadComponent(layout, &read);
  // The skin comes back from the stored stream, but SkinFile stays empty.
  EXPECT_EQ(read.SkinFile(), "");
  EXPECT_EQ(read.Source()->GetCount(), 2);
  EXPECT_EQ(read.Source()->SkinName(), "Sample");
}

TEST_F(VestrelTest, AnEmptyManagerKeepsOnlyTheFlagByte) {
  // With no skin loaded, the stream holds only the flag byte.
  EXPECT_NE(LayoutText(*Manager).find("SkinStream = {00}"), std::string::npos) << LayoutText(*Manager);
}

TEST_F(VestrelTest, SkinsFromAListAreCopiedInAndNotKeptInTheLayout) {
  TLuSkinList list(nullptr);
  list.SetName("SkinList1");
  for (const char* name : {"One", "Two", "Three"}) {
    TLuSkinStream* entry = list.Skins()->AddSkin();
    FillSampleSkin(*entry->Source());
    entry->Source()->SetSkinName(name);
  }
  Manager->SetSkinList(&list);
  // 7 is past the last of three entries, so the index becomes 2.
  Manager->SetSkinIndex(7);
  EXPECT_EQ(Manager->SkinIndex(), 2);
  EXPECT_EQ(Manager->Source()->SkinName(), "Three");
  EXPECT_EQ(Manager->Source()->GetCount(), 2);
  // Different object pointers show that the manager works on its own copy of the list's skin.
  EXPECT_NE(Manager->Source()->GetObject(0), list.Skins()->Skins(2)->Source()->GetObject(0));
  EXPECT_FALSE(Manager->IsSkinLoaded());
  // A skin taken from a list is not written into the manager's layout.
  EXPECT_EQ(LayoutText(*Manager).find("SkinStream"), std::string::npos);

  Manager->SetSkinList(nullptr);
  // Detaching the list resets the index to -1.
  EXPECT_EQ(Manager->SkinIndex(), -1);
}

TEST_F(VestrelTest, SkinListEntriesKeepTheirSkinsInTheLayout) {
  TLuSkinList list(nullptr);
  FillSampleSkin(*list.Skins()->AddSkin()->Source());
  list.Skins()->AddSkin();
  EXPECT_EQ(list.Skins()->Skins(0)->DisplayName(), "Sample");
  // An entry with no skin content is listed as "(empty)".
  EXPECT_EQ(list.Skins()->Skins(1)->DisplayName(), "(empty)");
  TMemoryStream layout;
  WriteComponent(layout, list);
  layout.SetPosition(0);
  TLuSkinList read(nullptr);
  ReadComponent(layout, &read);
  ASSERT_EQ(read.Skins()->Count(), 2);
  EXPECT_EQ(read.Skins()->Skins(0)->Source()->GetCount(), 2);
  EXPECT_EQ(read.Skins()->Skins(1)->Source()->GetCount(), 0);
}

TEST_F(VestrelTest, ABitmapIsReplacedAndACharsetSetBetweenBroadcasts) {
  Manager->SetSkinFile(SkinPath);
  Log.clear();
  TLuBitmap* old = Manager->Source()->Bitmaps().GetBitmap(1);
  auto replacement = std::make_unique<TLuBitmap>();
  TLuBitmap* added = replacement.get();
  // The unique_ptr passes the new bitmap to the manager. `added` is kept to check that it now sits
  // at index 1.
  Manager->ReplaceBitmap(old, std::move(replacement));
  EXPECT_EQ(Log, Replacement());
  EXPECT_EQ(Manager->Source()->Bitmaps().GetBitmap(1), added);

  Log.clear();
  Manager->SetCharSet(TFontCharset(134));
  EXPECT_EQ(Log, FirstLoad());  // the change is announced, nothing was dropped
  // The new charset reaches the font of the first child of the skin's first object.
  EXPECT_EQ(Manager->Source()->GetObject(0)->Objects(0)->Font()->GetCharset(), TFontCharset(134));
}
