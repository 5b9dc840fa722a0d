// TCursors: cursors by handle. The system cursors (IDC_ARROW, IDC_IBEAM, ...)
// are drawn by us and their handles equal their ids; further cursors, animated
// ones included, are registered from frames. An animated cursor is a list of
// frames, a display time per step and the order of frames; while one is set,
// the display runs it by itself when it can (so it moves while the program is
// busy); otherwise a system timer steps it and gives the display each frame.
#pragma once

#include "platform/gfx/Icon.h"
#include "platform/win/TimerList.h"
#include "platform/win/WinStructs.h"

#include <map>
#include <string>
#include <vector>

// Win32 cursor ids.
constexpr UINT IDC_ARROW = 32512;
constexpr UINT IDC_IBEAM = 32513;
constexpr UINT IDC_WAIT = 32514;
constexpr UINT IDC_CROSS = 32515;
constexpr UINT IDC_UPARROW = 32516;
constexpr UINT IDC_SIZENWSE = 32642;
constexpr UINT IDC_SIZENESW = 32643;
constexpr UINT IDC_SIZEWE = 32644;
constexpr UINT IDC_SIZENS = 32645;
constexpr UINT IDC_SIZEALL = 32646;
constexpr UINT IDC_NO = 32648;
constexpr UINT IDC_HAND = 32649;
constexpr UINT IDC_APPSTARTING = 32650;
constexpr UINT IDC_HELP = 32651;

// A cursor's images: one frame for a still cursor. Steps run in Sequence order
// (every frame once in order when Sequence is empty), each shown for its
// entry of StepMs (the first entry for every step when only one is given).
struct TCursorFrames {
  std::vector<TIconImage> Frames;
  std::vector<uint32_t> StepMs;
  std::vector<int> Sequence;
};

class TWindowSystem;

class TCursors {
public:
  explicit TCursors(TWindowSystem& system);
  ~TCursors();

  // The handle of a system cursor id, 0 for an unknown id.
  HCURSOR Load(UINT id) const;
  // Registers a cursor; throws std::invalid_argument when it has no frames, a
  // sequence entry names no frame or a step lasts 0 ms.
  HCURSOR Create(TCursorFrames frames);
  bool Destroy(HCURSOR cursor);  // system cursors cannot be destroyed
  HCURSOR Set(HCURSOR cursor);   // returns the previous cursor
  HCURSOR Current() const { return FCurrent; }
  // The frames of a cursor (null for an unknown handle).
  const TCursorFrames* Frames(HCURSOR cursor) const;

private:
  // Gives the display the whole animation; false when it cannot run it.
  bool HandToDisplay(const TCursorFrames& frames);
  void ShowStep();
  void Step();

  TWindowSystem& FSystem;
  std::map<HCURSOR, TCursorFrames> FCursors;
  HCURSOR FNextHandle = 0x10000;
  HCURSOR FCurrent = 0;
  size_t FStep = 0;
  TTimerList::TSystemTimerId FTimer = 0;
};

// The image of a system cursor drawn by us (IDC_ARROW for an unknown id).
TIconImage SystemCursorImage(UINT id);
