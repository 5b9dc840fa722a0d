// TLuVestrel: the skin manager, the component that owns the program's one
// loaded skin (a TLuSkinSource). It loads the skin named by SkinFile, a skin
// kept inside the layout ("SkinStream"), or an entry of a TLuSkinList; it
// shifts the hue of the whole skin; and it tells every form and, depth first,
// every control of the application before (WM_BEFORESKINCHANGE) and after
// (WM_SKINCHANGE) the skin changes, so that they drop and re-make their
// private copies of skin objects. OnBeforeChange comes before the first
// message, OnAfterChange after the last.
//
// A replacement that fails to read leaves the old skin in place and in use
// (the elements are told it is back) and raises the reading error; a name
// that finds no file, or an extension no filter claims, leaves no skin.
// A loaded skin starts unshifted and takes the manager's DeltaHue.
#pragma once

#include "skin/source/SkinSource.h"

#include "platform/framework/Component.h"
#include "platform/framework/Event.h"
#include "platform/framework/FontCharsets.h"
#include "platform/win/WinTypes.h"

#include <memory>
#include <string>

class TControl;
class TLuSkinList;

class TLuVestrel : public TComponent {
  DECLARE_CLASS(TLuVestrel, TComponent)

public:
  explicit TLuVestrel(TComponent* owner);
  ~TLuVestrel() override;

  TLuSkinSource* Source() const { return FSource.get(); }

  // --- published
  int GetDeltaHue() const { return FDeltaHue; }
  void SetDeltaHue(int value);
  const std::string& SkinFile() const { return FSkinFile; }
  void SetSkinFile(const std::string& name);
  TLuSkinList* SkinList() const { return FSkinList; }
  void SetSkinList(TLuSkinList* list);
  int SkinIndex() const { return FSkinIndex; }
  void SetSkinIndex(int index);
  std::string GetSkinStore() const { return "(none)"; }
  void SetSkinStore(const std::string&) {}
  bool SkinStoreCompression() const { return FSkinStoreCompression; }
  void SetSkinStoreCompression(bool value) { FSkinStoreCompression = value; }
  std::string GetVersion() const { return "3.3.1"; }
  void SetVersion(const std::string&) {}
  TNotifyEvent OnBeforeChange;
  TNotifyEvent OnAfterChange;

  // The skin does not come from SkinList.
  bool IsSkinLoaded() const { return FSkinIndex == -1; }
  // The two broadcasts, to the screen's forms in order, each followed by
  // handling the pending window messages.
  void BeforeUpdate();
  void Update();
  // `message` (WParam and LParam: this manager) to a control and, depth
  // first in child order, every control it parents; a form through its window.
  void PerformAll(TControl* control, UINT message);
  // Gives every top-level skin object the character set, then Update().
  void SetCharSet(TFontCharset charset);
  // The source's ReplaceBitmap between the two broadcasts, so no element
  // keeps a copy that points at the old bitmap.
  void ReplaceBitmap(TLuBitmap* old, std::unique_ptr<TLuBitmap> replacement);

  void Loaded() override;
  void DefineProperties(TFiler& filer) override;
  void Notification(TComponent* component, TOperation operation) override;

private:
  template <class TLoad>
  void ReplaceSkin(TLoad&& load);
  void ReadData(TStream& stream);
  void WriteData(TStream& stream);

  std::unique_ptr<TLuSkinSource> FSource;
  std::string FSkinFile;
  int FDeltaHue = 0;
  bool FSkinStoreCompression = false;
  bool FHueChanging = false;
  TLuSkinList* FSkinList = nullptr;
  int FSkinIndex = -1;
};

// Makes TLuVestrel, TLuSkinList and TLuSkinStream known to layouts by class
// name; calling again is harmless.
void RegisterSkinManager();
