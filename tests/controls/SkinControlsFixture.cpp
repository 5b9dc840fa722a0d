/*
 * Implements the skinned-control fixture and two picture helpers. Teardown resets the application
 * before freeing the hook list and the shared buffer. ReadSkinnedLayout saves a manager's skin to
 * the test output folder, then reads a form whose first object is a manager loading that file.
 * Picture copies a control's screen area out of a screenshot. Letters and CountNear turn such a
 * picture into rows of legend letters or a count of near-colour pixels, so tests can assert on
 * what was drawn.
 */
#include "SkinControlsFixture.h"

#include "controls/ControlHook.h"
#include "controls/SharedBuffer.h"
#include "controls/SkinControls.h"
#include "skin/manager/Vestrel.h"

#include "platform/forms/Layout.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/gfx/Color.h"

#include <cstdlib>

// The plain fixture's form is already FormColor.
TSkinControlsTest::TSkinControlsTest() = default;

TSkinControlsTest::~TSkinControlsTest() {
  // Resetting the application first removes its forms before the hook list and the shared buffer
  // are freed.
  App.reset();
  // Both belong to the window system that goes with this test.
  FreeHookList();
  FreeSharedBuffer();
}

TForm* TSkinControlsTest::ReadSkinnedLayout(TLuVestrel& manager, const std::string& skinFile,
                                            const std::string& objects) {
  // Both the skinned control classes and the manager class are registered before ReadFormLayout,
  // because the layout text names them by class.
  RegisterSkinControls();
  RegisterClasses({&TLuVestrel::StaticClass()});
  std::filesystem::path file = TestOutputFolder() / skinFile;
  // The skin is written to a file because the layout's SkinFile property takes a path, quoted in
  // single quotes in the layout text below.
  manager.Source()->SaveToFile(file.string());
  auto* root = App->CreateForm<TForm>();
  ReadFormLayout(*root, "object Form: TForm\n  object LuVestrel1: TLuVestrel\n    SkinFile = '" + file.string() +
                            "'\n  end\n" + objects + "end\n");
  return root;
}

TSurface TSkinControlsTest::Picture(const TControl& control) {
  TSurface shot = Shot();
  TSurface picture(control.GetWidth(), control.GetHeight());
  // At maps the control's own (0, 0) to screen coordinates, and each picture pixel is read from
  // the screenshot at that origin plus (x, y).
  TPoint origin = At(control, 0, 0);
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) picture.Row(y)[x] = shot.GetPixel(origin.X + x, origin.Y + y);
  return picture;
}

std::vector<std::string> Letters(const TSurface& picture, const std::map<char, COLORREF>& legend) {
  std::vector<std::string> rows;
  for (int y = 0; y < picture.Height(); ++y) {
    std::string row;
    for (int x = 0; x < picture.Width(); ++x) {
      COLORREF c = ColorRefFromPixel(picture.GetPixel(x, y));
      char letter = '?';
      // The loop never stops early, so when two keys share a colour the last key in map order
      // wins.
      for (const auto& [key, color] : legend)
        if (color == c) letter = key;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

int CountNear(const TSurface& picture, COLORREF color, int tolerance) {
  auto near = [&](int a, int b) { return std::abs(a - b) <= tolerance; };
  int count = 0;
  for (int y = 0; y < picture.Height(); ++y)
    for (int x = 0; x < picture.Width(); ++x) {
      COLORREF c = ColorRefFromPixel(picture.GetPixel(x, y));
      // A pixel counts only if all three channels are within tolerance, and each true adds 1. For
      // example, with tolerance 48, colour (0,0,96) and pixel (30,20,130), the differences are 30,
      // 20 and 34, so the pixel counts.
      count += near(GetRValue(c), GetRValue(color)) && near(GetGValue(c), GetGValue(color)) &&
               near(GetBValue(c), GetBValue(color));
    }
  return count;
}
