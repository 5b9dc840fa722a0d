// TAudioDevice: the sound output under the media player. It holds one sound
// at a time and plays it from its start when asked.
//
// Calls come from the user-interface thread. The `finished` function given to
// Start is called once, when the sound has played to its end, possibly on
// another thread; it is never called for a sound that was stopped, and never
// after Stop, Load or Unload has returned.
#pragma once

#include <functional>

class TWaveSound;

class TAudioDevice {
public:
  virtual ~TAudioDevice() = default;

  // Holds `sound` from now on; a sound that was playing stops.
  virtual void Load(const TWaveSound& sound) = 0;
  virtual void Unload() = 0;
  // Plays the held sound from its start (restarting it if it plays); with no
  // sound held it finishes at once.
  virtual void Start(std::function<void()> finished) = 0;
  virtual void Stop() = 0;
  virtual bool Playing() = 0;
};
