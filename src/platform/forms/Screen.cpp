/*
 * Implements TScreen, whose constructor sets the global Screen and whose destructor clears it. It
 * keeps the form list in activation order by rotating an activated form to the front, maps cursor
 * ids to registered animated cursors together with the window-system handles made for them, and
 * shows the current cursor. A registered id takes precedence over a built-in one; a positive id
 * that is not registered falls back to the arrow, and any other id to its matching system cursor
 * or the arrow.
 */
#include "platform/forms/Screen.h"

#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"

#include <algorithm>
#include <stdexcept>

DEFINE_CLASS(TScreen)

TScreen* Screen = nullptr;

namespace {

UINT SystemCursorId(TCursor id) {
  switch (id) {
    case crCross: return IDC_CROSS;
    case crIBeam: return IDC_IBEAM;
    case crSizeNESW: return IDC_SIZENESW;
    case crSizeNS: return IDC_SIZENS;
    case crSizeNWSE: return IDC_SIZENWSE;
    case crSizeWE: return IDC_SIZEWE;
    case crUpArrow: return IDC_UPARROW;
    case crHourGlass: return IDC_WAIT;
    case crNo: return IDC_NO;
    case crAppStart: return IDC_APPSTARTING;
    case crHelp: return IDC_HELP;
    case crHandPoint: return IDC_HAND;
    case crSizeAll: return IDC_SIZEALL;
    default: return IDC_ARROW;
  }
}

// Animated cursors count their steps in jiffies (1/60 s).
TCursorFrames FramesOf(const TAnimatedCursor& cursor) {
  TCursorFrames frames;
  frames.Frames = cursor.Frames;
  // Worked example: a rate of 6 jiffies gives 6 * 1000 / 60 = 100 ms, and a rate of 0 is raised to
  // the 1 ms minimum.
  for (uint32_t jiffies : cursor.Rates) frames.StepMs.push_back(std::max<uint32_t>(jiffies * 1000 / 60, 1));
  for (uint32_t frame : cursor.Sequence) frames.Sequence.push_back(int(frame));
  return frames;
}

}  // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner) { Screen = this; }

TScreen::~TScreen() {
  // Cursor handles are destroyed only while a window system is current.
  if (TWindowSystem::CurrentOrNull())
    for (auto& [id, registered] : FCursors) DestroyCursor(registered.Handle);
  // The global is cleared only if it still points here, so a newer screen stays in place.
  if (Screen == this) Screen = nullptr;
}

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }

int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }

TCustomForm* TScreen::ActiveForm() const {
  TWinControl* active = FindControl(GetActiveWindow());
  return dynamic_cast<TCustomForm*>(active);
}

TWinControl* TScreen::ActiveControl() const {
  TCustomForm* form = ActiveForm();
  return form ? form->GetActiveControl() : nullptr;
}

void TScreen::AddForm(TCustomForm* form) { FForms.push_back(form); }

void TScreen::RemoveForm(TCustomForm* form) { std::erase(FForms, form); }

void TScreen::FormActivated(TCustomForm* form) {
  auto found = std::find(FForms.begin(), FForms.end(), form);
  // Rotating moves the activated form to the front and keeps the others in order: activating C in
  // [A, B, C] gives [C, A, B].
  if (found != FForms.end()) std::rotate(FForms.begin(), found, found + 1);
}

HCURSOR TScreen::CursorHandle(TCursor id) const {
  if (id == crNone) return 0;
  auto registered = FCursors.find(id);
  if (registered != FCursors.end()) return registered->second.Handle;
  return LoadCursor(id > 0 ? IDC_ARROW : SystemCursorId(id));
}

void TScreen::SetCursor(TCursor cursor) {
  FCursor = cursor;
  ShowCursor();
}

// crDefault hands the cursor back to the window under the mouse.
void TScreen::ShowCursor() {
  if (FCursor != crDefault) {
    ::SetCursor(CursorHandle(FCursor));
    return;
  }
  TPoint point;
  GetCursorPos(point);
  HWND window = WindowFromPoint(point);
  // The window under the mouse gets WM_SETCURSOR as if the mouse moved over its client area; with
  // no window there, or a zero reply, the arrow is shown.
  if (!window || !SendMessage(window, WM_SETCURSOR, window, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)))
    ::SetCursor(LoadCursor(IDC_ARROW));
}

void TScreen::SetCursors(TCursor id, std::shared_ptr<const TAnimatedCursor> cursor) {
  HCURSOR handle = 0;
  if (cursor) {
    try {
      // The new handle is made before the old one is destroyed, so a refused cursor throws and the
      // previous registration stays.
      handle = CreateAnimatedCursor(FramesOf(*cursor));
    } catch (const std::invalid_argument& error) {
      throw Exception(std::string("Invalid cursor: ") + error.what());
    }
  }
  auto previous = FCursors.find(id);
  if (previous != FCursors.end()) {
    DestroyCursor(previous->second.Handle);
    FCursors.erase(previous);
  }
  if (cursor) FCursors[id] = {std::move(cursor), handle};
  // Re-showing happens only when the changed id is the one on screen.
  if (id == FCursor) ShowCursor();
}

std::shared_ptr<const TAnimatedCursor> TScreen::Cursors(TCursor id) const {
  auto registered = FCursors.find(id);
  return registered == FCursors.end() ? nullptr : registered->second.Cursor;
}
