/*
 * Implements the skin manager. The setters for the skin file, the list entry and the hue load or
 * alter the one TLuSkinSource. Each change is framed by BeforeUpdate and Update, which walk every
 * form's control tree through PerformAll. The layout keeps a skin of its own under "SkinStream"
 * only while no list entry is chosen (SkinIndex -1).
 */
#include "skin/manager/Vestrel.h"

#include "skin/SkinMessages.h"
#include "skin/manager/SkinList.h"

#include "draw/LuBitmap.h"

#include "platform/forms/Application.h"
#include "platform/forms/Form.h"
#include "platform/forms/PublishedEvent.h"
#include "platform/forms/Screen.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"
#include "platform/framework/Stream.h"
#include "platform/win/WinApi.h"

#include <algorithm>

DEFINE_CLASS(TLuVestrel,
  PUBLISHED(TLuVestrel, DeltaHue, GetDeltaHue, SetDeltaHue),
  PUBLISHED(TLuVestrel, SkinFile, SkinFile, SetSkinFile),
  PUBLISHED(TLuVestrel, SkinList, SkinList, SetSkinList),
  PUBLISHED(TLuVestrel, SkinIndex, SkinIndex, SetSkinIndex).Default(-1),
  PUBLISHED(TLuVestrel, SkinStore, GetSkinStore, SetSkinStore),
  PUBLISHED(TLuVestrel, SkinStoreCompression, SkinStoreCompression, SetSkinStoreCompression).Default(false),
  PUBLISHED(TLuVestrel, Version, GetVersion, SetVersion),
  PUBLISHED_EVENT(TLuVestrel, OnBeforeChange),
  PUBLISHED_EVENT(TLuVestrel, OnAfterChange))

namespace {

// The flag byte before a skin kept in a layout.
constexpr uint8_t NoStoredSkin = 0;
constexpr uint8_t StoredSkin = 2;

// Clears a flag on every way out.
class TFlagGuard {
public:
  explicit TFlagGuard(bool& flag) : FFlag(flag) { FFlag = true; }
  ~TFlagGuard() { FFlag = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& FFlag;
};

void ProcessPendingMessages() {
  if (Application) Application->ProcessMessages();
}

}  // namespace

void RegisterSkinManager() {
  RegisterClasses({&TLuVestrel::StaticClass(), &TLuSkinList::StaticClass(), &TLuSkinStream::StaticClass()});
}

TLuVestrel::TLuVestrel(TComponent* owner) : TComponent(owner), FSource(std::make_unique<TLuSkinSource>(nullptr)) {}

TLuVestrel::~TLuVestrel() = default;

// ---- loading

void TLuVestrel::SetSkinFile(const std::string& name) {
  FSkinFile = name;
  // With a skin already loaded, the read runs between the broadcasts and a failed read clears the
  // source. With none loaded, the file is read without the before-broadcast.
  if (FSource->GetCount() > 0)
    ReplaceSkin([&] {
      if (!FSource->LoadFromFile(FSkinFile)) FSource->Clear();
    });
  else
    FSource->LoadFromFile(FSkinFile);
  // The hue is applied after every load, before Update tells the elements.
  FSource->SetDeltaHue(FDeltaHue);
  Update();
}

// Elements drop their copies before the skin goes; when the new skin cannot
// be read they are told the old one is back, and the error goes on.
template <class TLoad>
void TLuVestrel::ReplaceSkin(TLoad&& load) {
  FSource->SetChanging(true);
  BeforeUpdate();
  try {
    load();
  } catch (...) {
    FSource->SetChanging(false);
    Update();
    throw;
  }
  FSource->SetChanging(false);
}

void TLuVestrel::SetSkinList(TLuSkinList* list) {
  if (FSkinList == list) return;
  if (FSkinList) FSkinList->RemoveFreeNotification(this);
  FSkinList = list;
  if (FSkinList)
    FSkinList->FreeNotification(this);
  else
    FSkinIndex = -1;
}

void TLuVestrel::SetSkinIndex(int index) {
  FSkinIndex = index;
  // Indices past the end are clamped: with 3 entries, SetSkinIndex(7) loads entry 2 and stores 2.
  // A negative index or an empty or missing list only stores the value.
  if (!FSkinList || FSkinList->Skins()->Count() == 0 || FSkinIndex < 0) return;
  FSkinIndex = std::min(FSkinIndex, FSkinList->Skins()->Count() - 1);
  TLuSkinSource* entry = FSkinList->Skins()->Skins(FSkinIndex)->Source();
  if (entry->GetCount() == 0) return;
  TMemoryStream copy;
  entry->SaveToStream(copy);
  copy.SetPosition(0);
  ReplaceSkin([&] { FSource->LoadFromStream(copy); });
  FSource->SetDeltaHue(FDeltaHue);
  Update();
}

void TLuVestrel::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation == opRemove && component == FSkinList) SetSkinList(nullptr);
}

void TLuVestrel::Loaded() {
  inherited::Loaded();
  // A skin read from the layout's SkinStream arrives without broadcasts, so OnAfterChange is
  // raised once here. A chosen list entry is then loaded with full broadcasts.
  if (OnAfterChange && FSource->GetCount() > 0) OnAfterChange(this);
  if (FSkinList && FSkinIndex >= 0) SetSkinIndex(FSkinIndex);
}

// ---- hue and character set

void TLuVestrel::SetDeltaHue(int value) {
  // The call is skipped only when both the stored value and the source's current hue already
  // match, so a freshly loaded skin still takes the hue.
  if (value == FDeltaHue && value == FSource->DeltaHue()) return;
  FDeltaHue = value;
  // With no skin, the value is only stored for the next load. FHueChanging stops a call made from
  // inside the broadcasts from starting another round.
  if (FSource->GetCount() == 0 || FHueChanging) return;
  TFlagGuard changing(FHueChanging);
  BeforeUpdate();
  FSource->SetDeltaHue(FDeltaHue);
  Update();
}

void TLuVestrel::SetCharSet(TFontCharset charset) {
  for (int i = 0; i < FSource->GetCount(); ++i) FSource->ObjectAt(i)->SetCharset(charset);
  Update();
}

void TLuVestrel::ReplaceBitmap(TLuBitmap* old, std::unique_ptr<TLuBitmap> replacement) {
  ReplaceSkin([&] { FSource->ReplaceBitmap(old, std::move(replacement)); });
  Update();
}

// ---- broadcasts

void TLuVestrel::BeforeUpdate() {
  if (OnBeforeChange) OnBeforeChange(this);
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    PerformAll(Screen->Forms(i), WM_BEFORESKINCHANGE);
    ProcessPendingMessages();
  }
}

void TLuVestrel::Update() {
  for (int i = 0; Screen && i < Screen->FormCount(); ++i) {
    PerformAll(Screen->Forms(i), WM_SKINCHANGE);
    ProcessPendingMessages();
  }
  if (OnAfterChange) OnAfterChange(this);
}

void TLuVestrel::PerformAll(TControl* control, UINT message) {
  const auto self = reinterpret_cast<WPARAM>(this);
  TMessage dispatched{message, self, LPARAM(self), 0};
  auto* windowed = dynamic_cast<TWinControl*>(control);
  // Forms get the message through their window; other controls get it dispatched directly. The
  // walk descends only into windowed controls, as only they parent others.
  if (auto* form = dynamic_cast<TCustomForm*>(control))
    SendMessage(form->Handle(), message, self, LPARAM(self));
  else
    control->Dispatch(dispatched);
  if (!windowed) return;
  for (int i = 0; i < windowed->ControlCount(); ++i) PerformAll(windowed->Controls(i), message);
}

// ---- the skin kept in the layout

void TLuVestrel::DefineProperties(TFiler& filer) {
  inherited::DefineProperties(filer);
  // Using IsSkinLoaded as the has-data flag means a layout that uses a list entry stores no
  // SkinStream at all.
  filer.DefineBinaryProperty(
      "SkinStream", [this](TStream& stream) { ReadData(stream); }, [this](TStream& stream) { WriteData(stream); },
      IsSkinLoaded());
}

void TLuVestrel::ReadData(TStream& stream) {
  uint8_t flag = NoStoredSkin;
  stream.ReadBuffer(&flag, 1);
  // Any non-zero flag loads a skin. Loading one clears SkinFile, so the layout's copy replaces a
  // file name read earlier.
  if (flag == NoStoredSkin) return;
  FSource->LoadFromStream(stream);
  FSkinFile.clear();
}

void TLuVestrel::WriteData(TStream& stream) {
  if (!IsSkinLoaded()) return;
  const uint8_t flag = FSource->GetCount() > 0 ? StoredSkin : NoStoredSkin;
  stream.WriteBuffer(&flag, 1);
  if (flag == StoredSkin) FSource->SaveToStream(stream);
}
