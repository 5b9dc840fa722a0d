// Test support for the skinned controls: a form shown on a headless screen,
// controls made on it, the colours the screen shows at points of a control,
// and the folder pictures are written to. A failing test leaves its
// screenshot in that folder.
#pragma once

#include "ControlsFixture.h"
#include "TestOutput.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TLuVestrel;

// The plain controls' fixture (a form on a headless screen, Make, At, Shot,
// ColorAt, a screenshot when a test fails) with what skinned controls add.
class TSkinControlsTest : public TControlsTest {
protected:
  TSkinControlsTest();
  ~TSkinControlsTest() override;

  // The control's whole area as the screen shows it.
  TSurface Picture(const TControl& control);
  // A new form read from a layout: a manager LuVestrel1 loading `manager`'s
  // skin (saved to the test output folder as `skinFile`), then `objects`.
  TForm* ReadSkinnedLayout(TLuVestrel& manager, const std::string& skinFile, const std::string& objects);
};

// The picture as rows of letters from `legend` ('?' for any other colour).
std::vector<std::string> Letters(const TSurface& picture, const std::map<char, COLORREF>& legend);

// How many pixels of `picture` lie within `tolerance` of `color` in each
// channel (text is smoothed: only its cores show the colour itself).
int CountNear(const TSurface& picture, COLORREF color, int tolerance = 48);

inline constexpr COLORREF FormColor = RGB(0, 128, 0);
