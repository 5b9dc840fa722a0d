// TScreen: the screen the forms live on: its size, the forms in z-order, and
// the screen cursor. Cursors are chosen by id: the built-in ones (crDefault,
// crArrow, crHourGlass, ...) and ones the program registers, animated cursors
// included. Selecting an id that is not registered shows the default cursor.
#pragma once

#include "platform/forms/Form.h"
#include "platform/image/AnimatedCursor.h"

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
  TCustomForm* Forms(int index) const { return FForms[index]; }
  TCustomForm* ActiveForm() const;
  TWinControl* ActiveControl() const;

  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor cursor);  // shows it at once, over every control
  // Registers (replaces) cursor `id`; a null cursor removes the registration.
  void SetCursors(TCursor id, std::shared_ptr<const TAnimatedCursor> cursor);
  std::shared_ptr<const TAnimatedCursor> Cursors(TCursor id) const;

  void AddForm(TCustomForm* form);
  void RemoveForm(TCustomForm* form);

private:
  std::vector<TCustomForm*> FForms;
  std::map<TCursor, std::shared_ptr<const TAnimatedCursor>> FCursors;
  TCursor FCursor = crDefault;
};

extern TScreen* Screen;
