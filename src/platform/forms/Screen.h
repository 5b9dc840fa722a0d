// TScreen: the screen the forms live on: its size, the forms (the most
// recently activated first, the others in creation order), and the screen
// cursor. Cursors are chosen by id: the built-in ones (crDefault, crArrow,
// crHourGlass, ...) and ones the program registers, animated cursors included
// (the window system steps their frames). Selecting an id that is not
// registered shows the default cursor; crDefault lets every control show its
// own Cursor again.
#pragma once

#include "platform/forms/Form.h"
#include "platform/image/AnimatedCursor.h"
#include "platform/win/WinStructs.h"

#include <map>
#include <memory>
#include <vector>

class TScreen : public TComponent {
  DECLARE_CLASS(TScreen, TComponent)

public:
  explicit TScreen(TComponent* owner);
  ~TScreen() override;

  int Width() const;
  int Height() const;
  int FormCount() const { return int(FForms.size()); }
  TCustomForm* Forms(int index) const { return FForms[size_t(index)]; }
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;

  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);  // shows it at once, over every control
  // Registers (replaces) cursor `id`; a null cursor removes the registration.
  // A cursor the window system refuses fails with an Exception.
  void SetCursors(TCursor id, std::shared_ptr<const TAnimatedCursor> cursor);
  std::shared_ptr<const TAnimatedCursor> Cursors(TCursor id) const;
  // The window system's cursor shown for `id` (the arrow for an unknown id).
  HCURSOR CursorHandle(TCursor id) const;

  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);
  // The form became the active one: it moves to the front of Forms.
  void FormActivated(TCustomForm* form);

private:
  struct TRegisteredCursor {
    std::shared_ptr<const TAnimatedCursor> Cursor;
    HCURSOR Handle = 0;
  };
  void ShowCursor();

  std::vector<TCustomForm*> FForms;
  std::map<TCursor, TRegisteredCursor> FCursors;
  TCursor FCursor = crDefault;
};

extern TScreen* Screen;
