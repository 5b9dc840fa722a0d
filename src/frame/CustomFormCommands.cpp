// TLuCustomForm: the window operations the caption buttons and the system
// menu run, and the default system menu's item tree.
//
// The frame keeps its own window state; maximising and rolling up give the
// form the state's rectangle and Restore puts the remembered bounds back.
// Until the notification-area icon exists, going to the tray minimises the
// window, so that it can always be brought back.
#include "frame/CustomForm.h"
#include "frame/FrameStrings.h"

#include "platform/win/Messages.h"
#include "platform/win/WinApi.h"
#include "platform/win/WindowStyles.h"

namespace {

// Glyphs of the system-menu image list.
enum : int { GlyphClose, GlyphMinimize, GlyphMaximize, GlyphRestore, GlyphRollup, GlyphTray };

}  // namespace

void TLuCustomForm::EnterState(TLuWindowState state) {
  TCustomForm* form = OwnerForm();
  if (form && FWindowState == kwsNormal) FNormalBounds = form->BoundsRect();
  FWindowState = state;
  FHoverCode = khtNonClient;
}

void TLuCustomForm::Close() {
  if (TCustomForm* form = OwnerForm()) form->Close();
}

void TLuCustomForm::Help() {
  if (GetHandle()) SendMessage(GetHandle(), WM_SYSCOMMAND, SC_CONTEXTHELP, 0);
}

void TLuCustomForm::Minimize() {
  TCustomForm* form = OwnerForm();
  if (!form || FWindowState == kwsMinimized) return;
  EnterState(kwsMinimized);
  form->SetWindowState(wsMinimized);
  OnMinimize(this);
}

void TLuCustomForm::MinToTray() {
  TCustomForm* form = OwnerForm();
  if (!form || FWindowState == kwsTray) return;
  EnterState(kwsTray);
  form->SetWindowState(wsMinimized);
  OnMinToTray(this);
}

void TLuCustomForm::Maximize() {
  if (!OwnerForm() || FWindowState == kwsMaximized) return;
  const bool fromIcon = FWindowState == kwsMinimized || FWindowState == kwsTray;
  EnterState(kwsMaximized);
  if (fromIcon) OwnerForm()->SetWindowState(wsNormal);
  MoveWindow(GetMaximizedRect());
  Update();
  OnMaximize(this);
}

void TLuCustomForm::Rollup() {
  if (!OwnerForm() || FWindowState == kwsRollup) return;
  EnterState(kwsRollup);
  MoveWindow(GetRollupRect());
  Update();
  OnRollup(this);
}

void TLuCustomForm::Restore() {
  TCustomForm* form = OwnerForm();
  if (!form || FWindowState == kwsNormal) return;
  const TLuWindowState previous = FWindowState;
  FWindowState = kwsNormal;
  FHoverCode = khtNonClient;
  if (previous == kwsMinimized || previous == kwsTray) form->SetWindowState(wsNormal);
  MoveWindow(FNormalBounds);
  Update();
}

TLuCustomItem* TLuCustomForm::CreateMenuItem(TComponent* owner) { return new TLuCustomItem(owner); }

void TLuCustomForm::CreateSysMenu() {
  delete FSysMenuRoot;
  FSysMenuRoot = CreateMenuItem(this);
  const TLuWindowState s = FWindowState;
  const TLuBorderIcons& icons = FBorderIcons;
  auto add = [&](std::u16string_view caption, int glyph) {
    TLuCustomItem* item = FSysMenuRoot->Add(std::u16string(caption), glyph);
    item->OnClick = TNotifyEvent(this, &TLuCustomForm::DoSysMenu);
    return item;
  };
  if (s != kwsNormal) add(SVxRestore, GlyphRestore);
  if (icons.Contains(kbiMinimize) && (s == kwsNormal || s == kwsMaximized || s == kwsRollup))
    add(SVxMinimize, GlyphMinimize);
  if (icons.Contains(kbiMaximize) && (s == kwsNormal || s == kwsRollup)) add(SVxMaximize, GlyphMaximize);
  if (icons.Contains(kbiRollup) && (s == kwsNormal || s == kwsMaximized)) add(SVxRollup, GlyphRollup);
  if (icons.Contains(kbiTray) && (s == kwsNormal || s == kwsMaximized || s == kwsRollup))
    add(SVxMinToTray, GlyphTray);
  if (icons.Contains(kbiClose)) {
    if (FSysMenuRoot->Count() > 0) add(u"-", -1);
    add(SVxClose, GlyphClose)->SetShortCutText(u"Alt+F4");
  }
}

void TLuCustomForm::DoSysMenu(TObject* sender) {
  auto* item = dynamic_cast<TLuCustomItem*>(sender);
  if (!item) return;
  const std::u16string& caption = item->Caption();
  if (caption == SVxClose) return Close();
  if (caption == SVxMaximize) return Maximize();
  if (caption == SVxMinimize) return Minimize();
  if (caption == SVxRollup) return Rollup();
  if (caption == SVxMinToTray) return MinToTray();
  if (caption == SVxRestore) return Restore();
}

// Builds the default menu at the place it would open; the popup window that
// shows it comes with the menus.
void TLuCustomForm::SysMenu() {
  CreateSysMenu();
  FSysMenuRoot->SetTrayMenu(FWindowState == kwsTray);
  if (FWindowState == kwsTray) {
    GetCursorPos(FSysMenuPos);
  } else if (FSysMenuPos == TPoint{0, 0}) {
    if (TCustomForm* form = OwnerForm()) FSysMenuPos = form->ClientToScreen({0, 0});
  }
}
