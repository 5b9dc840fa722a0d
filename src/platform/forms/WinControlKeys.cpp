// The keyboard side of TWinControl: key messages through the form's preview,
// the key events and the dialog keys; focus and tab order.
#include "platform/forms/Form.h"
#include "platform/win/WinApi.h"

#include <algorithm>

namespace {

// The character the keyboard makes of a dialog key that was used up; it
// arrives as WM_CHAR at the same window and must not be typed.
struct TUsedDialogChar {
  // Window is the handle that used up a dialog key and Char is the character that key will still
  // produce. Both zero means no character is waiting to be dropped.
  HWND Window = 0;
  char16_t Char = 0;
} UsedDialogChar;

// Gives the character WM_CHAR brings for each of the three dialog keys. Every other key gives 0.
char16_t CharOfKey(WORD key) {
  switch (key) {
    case VK_TAB: return u'\t';
    case VK_RETURN: return u'\r';
    case VK_ESCAPE: return char16_t(27);
    default: return 0;
  }
}

}  // namespace

// --- keys

void TWinControl::WMKeyDown(TMessage& message) {
  // Any character left from an earlier used dialog key is forgotten here, so only the WM_CHAR that
  // follows this key press can be dropped.
  UsedDialogChar = {};
  WORD key = WORD(message.WParam);
  unsigned shift = KeyboardShiftState();
  // The handlers take key by reference. A stage that replaces it passes the new key on, so an
  // OnKeyDown that turns VK_RETURN into VK_TAB has Tab reach DialogKey and the default handler.
  if (DoKeyDown(key, shift)) return;
  KeyDown(key, shift);
  // 0 means a handler used the key up; otherwise the possibly changed key is written back into the
  // message before default handling.
  if (key == 0) return;
  message.WParam = key;
  DefaultHandler(message);
}

void TWinControl::WMKeyUp(TMessage& message) {
  WORD key = WORD(message.WParam);
  unsigned shift = KeyboardShiftState();
  if (DoKeyUp(key, shift)) return;
  KeyUp(key, shift);
  if (key == 0) return;
  message.WParam = key;
  DefaultHandler(message);
}

void TWinControl::WMChar(TMessage& message) {
  char16_t key = char16_t(message.WParam);
  // The character made by the used Tab, Enter or Escape is dropped once and the record cleared, so
  // a later identical character is typed normally.
  if (UsedDialogChar.Window == FHandle && UsedDialogChar.Char == key) {
    UsedDialogChar = {};
    return;
  }
  if (DoKeyPress(key)) return;
  KeyPress(key);
  if (key == 0) return;
  message.WParam = key;
  DefaultHandler(message);
}

// The order is fixed: first the form's OnKeyDown when KeyPreview is on and this control is not the
// form itself, then the control's OnKeyDown unless csNoStdEvents is set, then the dialog-key
// check. A stage that sets key to 0 stops the rest.
bool TWinControl::DoKeyDown(WORD& key, unsigned shift) {
  TCustomForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    form->OnKeyDown(form, key, shift);
    if (key == 0) return true;
  }
  if (!FControlStyle.Contains(csNoStdEvents)) {
    OnKeyDown(this, key, shift);
    if (key == 0) return true;
  }
  return DialogKey(key, shift);
}

bool TWinControl::DoKeyUp(WORD& key, unsigned shift) {
  TCustomForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    form->OnKeyUp(form, key, shift);
    if (key == 0) return true;
  }
  // Key up has no dialog-key stage; the result only says whether a handler zeroed the key.
  if (!FControlStyle.Contains(csNoStdEvents)) OnKeyUp(this, key, shift);
  return key == 0;
}

// Characters get the same preview-then-own order as key down, with no dialog-key stage.
bool TWinControl::DoKeyPress(char16_t& key) {
  TCustomForm* form = GetParentForm();
  if (form && form != this && form->GetKeyPreview()) {
    form->OnKeyPress(form, key);
    if (key == 0) return true;
  }
  if (!FControlStyle.Contains(csNoStdEvents)) OnKeyPress(this, key);
  return key == 0;
}

// Tab, Enter and Escape move the focus or press the form's buttons unless the
// control keeps them (WM_GETDLGCODE); Ctrl+Tab always leaves the control.
bool TWinControl::DialogKey(WORD key, unsigned shift) {
  // wanted is the WM_GETDLGCODE bit with which a control keeps the key: DLGC_WANTTAB for Tab,
  // DLGC_WANTALLKEYS for Enter and Escape.
  LRESULT wanted = 0;
  switch (key) {
    case VK_TAB: wanted = DLGC_WANTTAB; break;
    case VK_RETURN:
    case VK_ESCAPE: wanted = DLGC_WANTALLKEYS; break;
    default: return false;
  }
  // Combinations with Alt are never taken as dialog keys.
  if (shift & ssAlt) return false;
  bool leaveAnyway = key == VK_TAB && (shift & ssCtrl);
  // For Ctrl+Tab the control's answer is not asked. A control that answers DLGC_WANTTAB keeps
  // plain Tab but still loses Ctrl+Tab to the form.
  if (!leaveAnyway && (Perform(WM_GETDLGCODE) & wanted)) return false;
  TCustomForm* form = GetParentForm();
  // A nonzero CM_DIALOGKEY result means the form acted on the key. Only then is the coming
  // character recorded for WMChar to drop.
  if (!form || form->Perform(CM_DIALOGKEY, key, LPARAM(shift)) == 0) return false;
  UsedDialogChar = {FHandle, CharOfKey(key)};
  return true;
}

// These run only when no event or dialog key used the key up, and like the events they may change
// or zero it.
void TWinControl::KeyDown(WORD&, unsigned) {}

void TWinControl::KeyUp(WORD&, unsigned) {}

void TWinControl::KeyPress(char16_t&) {}

// --- focus

void TWinControl::WMSetFocus(TMessage& message) {
  // Default handling runs first, so the window holds the focus before the form records this
  // control as focused.
  DefaultHandler(message);
  if (TCustomForm* form = GetParentForm()) form->FocusControl(this);
}

bool TWinControl::CanFocus() const {
  const TCustomForm* form = GetParentForm();
  if (!form) return false;
  // Walks the parent chain up to, but not including, the form. Any hidden or disabled control on
  // the way makes this one unfocusable.
  for (const TControl* c = this; c != form; c = c->Parent())
    if (!c->GetVisible() || !c->GetEnabled()) return false;
  return true;
}

// True only when a window exists and the platform reports it as the current focus window.
bool TWinControl::Focused() const { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  TCustomForm* form = GetParentForm();
  // Inside a form, focusing goes through the form's SetActiveControl. A control with no parent
  // form fails CanFocus and throws.
  if (form && form != this) return form->SetActiveControl(this);
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::SetFocus(Handle());
}

void TWinControl::CMVisibleChanged() {
  TCustomForm* form = GetParentForm();
  // A control that becomes hidden gives up the focus through its form first. SW_SHOWNA shows the
  // window without activating it.
  if (!GetVisible() && form && form != this) form->DefocusControl(this);
  if (FHandle) ShowWindow(FHandle, GetVisible() ? SW_SHOWNA : SW_HIDE);
}

// --- tab order

int TWinControl::GetTabOrder() const {
  // Returns -1 without a parent, or when the control is not in its parent's tab list.
  if (!FParent) return -1;
  const auto& list = FParent->FTabList;
  auto found = std::find(list.begin(), list.end(), this);
  return found == list.end() ? -1 : int(found - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  // While loading, or before a parent exists, the order is only stored; FixupTabList applies
  // stored orders after loading.
  if (ComponentState().Contains(csLoading) || !FParent) {
    FTabOrderRequest = order;
    return;
  }
  UpdateTabOrder(order);
}

void TWinControl::UpdateTabOrder(int order) {
  int current = GetTabOrder();
  if (current < 0) return;
  auto& list = FParent->FTabList;
  // Out-of-range orders are clamped: with 4 entries, SetTabOrder(10) moves the control to 3 and -5
  // moves it to 0. The list is non-empty because current was found.
  order = std::clamp(order, 0, int(list.size()) - 1);
  if (order == current) return;
  // Erasing and then inserting keeps the size unchanged, so the clamped index stays in range.
  list.erase(list.begin() + current);
  list.insert(list.begin() + order, this);
}

// Layouts give TabOrder in creation order, possibly before the controls named
// by lower orders exist; once everything is read the children are sorted.
void TWinControl::FixupTabList() {
  // Children with no request (-1) sort after every requested one. stable_sort keeps ties in their
  // current order, so requests 2, -1, 0 end as 0, 2, -1.
  auto requested = [](const TWinControl* c) { return c->FTabOrderRequest < 0 ? INT32_MAX : c->FTabOrderRequest; };
  std::stable_sort(FTabList.begin(), FTabList.end(),
                   [&](const TWinControl* a, const TWinControl* b) { return requested(a) < requested(b); });
  // Clearing the requests keeps a later fixup from applying them again.
  for (TWinControl* child : FTabList) child->FTabOrderRequest = -1;
}

void TWinControl::Loaded() {
  // The inherited Loaded clears csLoading before the tab list is sorted.
  inherited::Loaded();
  FixupTabList();
}

void TWinControl::SetTabStop(bool on) {
  // Setting the same value sends no CM_TABSTOPCHANGED.
  if (FTabStop == on) return;
  FTabStop = on;
  Perform(CM_TABSTOPCHANGED);
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& list) const {
  // The walk is depth-first, each child followed by its descendants: A with children A1 and A2,
  // then sibling B, gives A, A1, A2, B.
  for (TWinControl* child : FTabList) {
    list.push_back(child);
    child->GetTabOrderList(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop,
                                          bool checkParent) const {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  if (list.empty()) return nullptr;
  int count = int(list.size());
  auto found = std::find(list.begin(), list.end(), current);
  // An unknown current starts at the end going forward, or at the start going backward, so the
  // first step lands on the first or last entry.
  int start = found != list.end() ? int(found - list.begin()) : goForward ? count - 1 : 0;
  int i = start;
  do {
    // The index wraps around, and the loop stops after one full circle back to start.
    i = goForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* candidate = list[size_t(i)];
    // checkParent admits only direct children of this control. current itself is never returned.
    if (candidate != current && candidate->CanFocus() && (!checkTabStop || candidate->FTabStop) &&
        (!checkParent || candidate->FParent == this))
      return candidate;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
  // Without tab-stop checking only direct children qualify; with it, any tab stop anywhere in the
  // nested list does.
  if (TWinControl* next = FindNextControl(current, goForward, checkTabStop, !checkTabStop)) next->SetFocus();
}
