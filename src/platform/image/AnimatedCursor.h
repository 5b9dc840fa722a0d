// Animated cursors: RIFF "ACON" files (.ani). An "anih" header gives the frame
// and step counts and the default display rate; optional "rate" and "seq "
// chunks give a rate and a frame index per step; a "LIST" of type "fram" holds
// one "icon" chunk per frame with cursor (or icon) file data.
//
// TAnimatedCursor keeps one image per frame and, per step, the frame shown and
// how long, in jiffies (1/60 s). Reading always fills Rates and Sequence with
// one entry per step and checks every index. A plain .cur/.ico file reads as a
// one-frame, one-step cursor with a rate of 0 (it never needs to advance).
// Errors throw EImageError; the file helpers put the path in front.
#pragma once

#include "platform/gfx/Icon.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

struct TAnimatedCursor {
  std::vector<TIconImage> Frames;
  std::vector<uint32_t> Rates;     // jiffies per step
  std::vector<uint32_t> Sequence;  // frame index per step
};

// The standard cursor size; frames holding several images are read at this one.
constexpr TSize DefaultCursorSize{32, 32};

TAnimatedCursor ReadAnimatedCursor(std::span<const uint8_t> data, TSize wanted = DefaultCursorSize);
// Writes a RIFF "ACON" file whose frames are single-image cursor files.
std::vector<uint8_t> WriteAnimatedCursor(const TAnimatedCursor& cursor);

// Throws EImageError unless there are frames and steps, Rates and Sequence have
// one entry per step, and every step names an existing frame.
void CheckAnimatedCursor(const TAnimatedCursor& cursor);

TAnimatedCursor LoadAnimatedCursorFile(const std::filesystem::path& path, TSize wanted = DefaultCursorSize);
void SaveAnimatedCursorFile(const std::filesystem::path& path, const TAnimatedCursor& cursor);
