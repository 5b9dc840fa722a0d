/*
 * Keeps a map from handle to frames. The drawn system cursors are stored under their own ids at
 * construction, and Create adds cursors under handles counting up from FNextHandle. Set picks how
 * to show a cursor: a null handle clears the image, a single step is shown once, and several steps
 * go to the display's own animation or, when it refuses, to a system timer. The timer runs Step,
 * which advances FStep and rearms itself for the next step's time.
 */
#include "platform/win/Cursors.h"

#include "platform/win/WindowSystem.h"

#include <stdexcept>

namespace {

constexpr UINT kSystemCursorIds[] = {IDC_ARROW,  IDC_IBEAM,  IDC_WAIT,  IDC_CROSS,   IDC_UPARROW,
                                     IDC_SIZENWSE, IDC_SIZENESW, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL,
                                     IDC_NO,     IDC_HAND,   IDC_APPSTARTING, IDC_HELP};

bool IsSystemCursor(UINT id) {
  for (UINT known : kSystemCursorIds)
    if (known == id) return true;
  return false;
}

// For example, three frames with Sequence {0, 1, 2, 1} give four steps.
size_t StepCount(const TCursorFrames& frames) {
  return frames.Sequence.empty() ? frames.Frames.size() : frames.Sequence.size();
}

// With no times each step lasts 100 ms. Otherwise entries wrap by step, so StepMs {50, 80} gives
// step 2 50 ms.
uint32_t StepTime(const TCursorFrames& frames, size_t step) {
  if (frames.StepMs.empty()) return 100;
  return frames.StepMs.size() == 1 ? frames.StepMs[0] : frames.StepMs[step % frames.StepMs.size()];
}

}  // namespace

TCursors::TCursors(TWindowSystem& system) : FSystem(system) {
  for (UINT id : kSystemCursorIds) FCursors[id] = TCursorFrames{{SystemCursorImage(id)}, {}, {}};
}

TCursors::~TCursors() {
  if (FTimer != 0) FSystem.Timers().KillSystem(FTimer);
}

// System handles equal their ids, so loading only checks membership.
HCURSOR TCursors::Load(UINT id) const { return IsSystemCursor(id) ? HCURSOR(id) : 0; }

HCURSOR TCursors::Create(TCursorFrames frames) {
  if (frames.Frames.empty()) throw std::invalid_argument("Cursor has no frames");
  for (int index : frames.Sequence)
    if (index < 0 || size_t(index) >= frames.Frames.size())
      throw std::invalid_argument("Cursor sequence names frame " + std::to_string(index) + " of " +
                                  std::to_string(frames.Frames.size()));
  for (uint32_t ms : frames.StepMs)
    if (ms == 0) throw std::invalid_argument("Cursor step lasts 0 ms");
  // Handles from 0x10000 lie above every system id, so the two never collide.
  const HCURSOR handle = FNextHandle++;
  FCursors[handle] = std::move(frames);
  return handle;
}

bool TCursors::Destroy(HCURSOR cursor) {
  if (IsSystemCursor(cursor) || FCursors.find(cursor) == FCursors.end()) return false;
  // Switching away first keeps ShowStep and Step from reaching an erased entry.
  if (FCurrent == cursor) Set(IDC_ARROW);
  FCursors.erase(cursor);
  return true;
}

const TCursorFrames* TCursors::Frames(HCURSOR cursor) const {
  auto it = FCursors.find(cursor);
  return it == FCursors.end() ? nullptr : &it->second;
}

HCURSOR TCursors::Set(HCURSOR cursor) {
  const HCURSOR previous = FCurrent;
  // Setting the current cursor again does not restart its animation.
  if (cursor == previous) return previous;
  if (cursor != 0 && Frames(cursor) == nullptr) return previous;
  FCurrent = cursor;
  // The old timer is killed before anything else so it cannot step the new cursor.
  FStep = 0;
  if (FTimer != 0) {
    FSystem.Timers().KillSystem(FTimer);
    FTimer = 0;
  }
  if (cursor == 0) {
    FSystem.Display().SetCursorImage(TIconImage{});
    return previous;
  }
  const TCursorFrames& frames = *Frames(cursor);
  if (StepCount(frames) > 1) {
    // When the display animates, no timer runs and ShowStep is skipped.
    if (HandToDisplay(frames)) return previous;
    FTimer = FSystem.Timers().SetSystem(StepTime(frames, 0), FSystem.Now(), [this] { Step(); });
  }
  ShowStep();
  return previous;
}

bool TCursors::HandToDisplay(const TCursorFrames& frames) {
  std::vector<TIconImage> steps;
  std::vector<uint32_t> times;
  for (size_t step = 0; step < StepCount(frames); ++step) {
    steps.push_back(frames.Frames[frames.Sequence.empty() ? step : size_t(frames.Sequence[step])]);
    times.push_back(StepTime(frames, step));
  }
  return FSystem.Display().AnimateCursor(steps, times);
}

void TCursors::ShowStep() {
  const TCursorFrames& frames = *Frames(FCurrent);
  const size_t step = FStep % StepCount(frames);
  const size_t frame = frames.Sequence.empty() ? step : size_t(frames.Sequence[step]);
  FSystem.Display().SetCursorImage(frames.Frames[frame]);
}

void TCursors::Step() {
  const TCursorFrames* frames = Frames(FCurrent);
  // If the current cursor is gone, the timer is not rearmed.
  if (frames == nullptr) return;
  FStep = (FStep + 1) % StepCount(*frames);
  ShowStep();
  FSystem.Timers().ResetSystem(FTimer, StepTime(*frames, FStep), FSystem.Now());
}
