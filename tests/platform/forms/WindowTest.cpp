// Windows of windowed controls (made on demand, mirroring parent, bounds,
// visibility) and painting (graphic children in z-order, clipping, PaintTo).
#include "FormsFixture.h"

#include "platform/gfx/SystemColors.h"
#include "platform/win/WinApi.h"

namespace {

// GetWindowRect gives screen coordinates, so only the top-left corner is mapped into the parent's
// client area; the width and height carry over unchanged.
TRect WindowRectInParent(HWND window) {
  TRect r;
  GetWindowRect(window, r);
  TPoint origin = r.TopLeft();
  ScreenToClient(GetParent(window), origin);
  return TRect::FromSize(origin.X, origin.Y, r.Width(), r.Height());
}

// Counts Resize calls, so a test can see how many bounds changes reached the control.
class TResizeCounter : public TProbeWindow {
public:
  using TProbeWindow::TProbeWindow;
  int Resizes = 0;

protected:
  void Resize() override { ++Resizes; }
};

}  // namespace

// Braced rectangles give edges and FromSize gives origin and size, so {5, 5, 25, 25} is the same
// as FromSize(5, 5, 20, 20). Windows exist only once the form is shown and processed. Moving a
// control to another parent moves its native window and keeps its bounds. Removing the parent
// destroys the window, and HandleNeeded then throws.
TEST_F(FormsTest, WindowsAreMadeWhenTheParentHasOneAndFollowTheParent) {
  auto* form = new TForm(App.get());
  auto* panel = AddProbe<TProbeWindow>(form, {10, 10, 110, 110}, clGreen);
  auto* child = AddProbe<TProbeWindow>(panel, {5, 5, 25, 25}, clBlue);
  EXPECT_FALSE(panel->HandleAllocated());
  EXPECT_FALSE(child->HandleAllocated());

  form->Show();
  Process();
  ASSERT_TRUE(child->HandleAllocated());
  EXPECT_EQ(GetParent(panel->HandleIfAllocated()), form->HandleIfAllocated());
  EXPECT_EQ(GetParent(child->HandleIfAllocated()), panel->HandleIfAllocated());

  child->SetParent(form);
  EXPECT_EQ(GetParent(child->HandleIfAllocated()), form->HandleIfAllocated());
  EXPECT_EQ(WindowRectInParent(child->HandleIfAllocated()), TRect::FromSize(5, 5, 20, 20));

  HWND old = child->HandleIfAllocated();
  child->SetParent(nullptr);
  EXPECT_FALSE(child->HandleAllocated());
  EXPECT_FALSE(IsWindow(old));
  EXPECT_THROW(child->HandleNeeded(), EInvalidOperation);
  delete child;
}

// Making a control the parent of itself or of its own ancestor is refused, and the control keeps
// its old parent.
TEST_F(FormsTest, AControlCannotBecomeItsOwnAncestor) {
  auto* form = new TForm(App.get());
  auto* outer = AddProbe<TProbeWindow>(form, {0, 0, 50, 50}, clGreen);
  auto* inner = AddProbe<TProbeWindow>(outer, {0, 0, 10, 10}, clBlue);
  EXPECT_THROW(outer->SetParent(inner), EInvalidOperation);
  EXPECT_THROW(outer->SetParent(outer), EInvalidOperation);
  EXPECT_EQ(outer->Parent(), form);
}

TEST_F(FormsTest, BoundsGoToTheWindowAndComeBackFromIt) {
  TForm* form = NewForm(TRect::FromSize(50, 50, 300, 200));
  auto* child = AddProbe<TResizeCounter>(form, {10, 20, 60, 50}, clBlue);
  // Reset after AddProbe so that only the resizes below are counted.
  child->Resizes = 0;
  child->SetBounds(30, 40, 70, 35);
  EXPECT_EQ(WindowRectInParent(child->HandleIfAllocated()), TRect::FromSize(30, 40, 70, 35));
  EXPECT_EQ(child->Resizes, 1);

  // Moved by somebody else: the control learns its new bounds.
  SetWindowPos(child->HandleIfAllocated(), 0, 5, 6, 90, 45, SWP_NOZORDER | SWP_NOACTIVATE);
  // An outside SetWindowPos is read back into the control's bounds and counts as a second resize.
  EXPECT_EQ(child->BoundsRect(), TRect::FromSize(5, 6, 90, 45));
  EXPECT_EQ(child->Resizes, 2);

  // Negative sizes are clamped to zero.
  child->SetBounds(1, 2, -5, -7);
  EXPECT_EQ(child->BoundsRect(), TRect::FromSize(1, 2, 0, 0));
}

TEST_F(FormsTest, HidingAControlShowsWhatIsBehindIt) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  auto* window = AddProbe<TProbeWindow>(form, {10, 10, 60, 50}, clBlue);
  auto* graphic = AddProbe<TProbeGraphic>(form, {100, 10, 130, 40}, clRed);
  Process();
  window->Hide();
  graphic->Hide();
  Process();
  EXPECT_FALSE(IsWindowVisible(window->HandleIfAllocated()));
  // Screen points are the form's origin at 100,100 plus the child's coordinates, so 120,120 is
  // inside the window and 210,120 is inside the graphic.
  EXPECT_EQ(PixelAt({120, 120}), ScreenPixel(clBtnFace));
  EXPECT_EQ(PixelAt({210, 120}), ScreenPixel(clBtnFace));
  window->Show();
  graphic->Show();
  Process();
  EXPECT_EQ(PixelAt({120, 120}), ScreenPixel(clBlue));
  EXPECT_EQ(PixelAt({210, 120}), ScreenPixel(clRed));
}

TEST_F(FormsTest, GraphicChildrenPaintInZOrderClippedToTheirBoundsAndBelowWindows) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  AddProbe<TProbeGraphic>(form, {10, 10, 60, 60}, clRed);
  auto* top = AddProbe<TProbeGraphic>(form, {40, 40, 90, 90}, clLime);
  top->Overpaint = true;
  AddProbe<TProbeWindow>(form, {80, 80, 120, 120}, clBlue);
  Process();
  SaveScreenshot();
  // Red covers 10..60 and lime 40..90 in the form, so 15,15 is only red and 45,45 is the overlap.
  // At 85,85 the blue window covers the lime graphic. At 95,45 and 45,5 the lime graphic's
  // overpainting must be clipped away.
  EXPECT_EQ(PixelAt({115, 115}), ScreenPixel(clRed));      // the lower one alone
  EXPECT_EQ(PixelAt({145, 145}), ScreenPixel(clLime));     // the overlap: the upper one
  EXPECT_EQ(PixelAt({185, 185}), ScreenPixel(clBlue));     // a window covers graphic children
  EXPECT_EQ(PixelAt({100 + 95, 145}), ScreenPixel(clBtnFace));  // overpainting stays inside its bounds
  EXPECT_EQ(PixelAt({145, 100 + 5}), ScreenPixel(clBtnFace));

  // SendToBack puts lime under red in the overlap, and BringToFront puts it back on top.
  top->SendToBack();
  Process();
  EXPECT_EQ(PixelAt({145, 145}), ScreenPixel(clRed));
  top->BringToFront();
  Process();
  EXPECT_EQ(PixelAt({145, 145}), ScreenPixel(clLime));
}

TEST_F(FormsTest, WindowedChildrenStackInListOrder) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  AddProbe<TProbeWindow>(form, {10, 10, 60, 60}, clRed);
  auto* upper = AddProbe<TProbeWindow>(form, {40, 40, 90, 90}, clLime);
  Process();
  EXPECT_EQ(PixelAt({145, 145}), ScreenPixel(clLime));
  upper->SendToBack();
  Process();
  EXPECT_EQ(PixelAt({145, 145}), ScreenPixel(clRed));
}

TEST_F(FormsTest, InvalidateRepaintsWithTheNewLook) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  auto* window = AddProbe<TProbeWindow>(form, {10, 10, 60, 60}, clRed);
  auto* graphic = AddProbe<TProbeGraphic>(form, {100, 10, 150, 60}, clRed);
  Process();
  // Face is changed first, so the repaint that Invalidate asks for uses the new colour.
  window->Face = clYellow;
  graphic->Face = clYellow;
  window->Invalidate();
  graphic->Invalidate();
  Process();
  EXPECT_EQ(PixelAt({120, 120}), ScreenPixel(clYellow));
  EXPECT_EQ(PixelAt({220, 120}), ScreenPixel(clYellow));

  form->SetColor(clWhite);
  Process();
  // Point 180,100 in the form lies outside both children, so only the form's background shows
  // there.
  EXPECT_EQ(PixelAt({280, 200}), ScreenPixel(clWhite));
}

TEST_F(FormsTest, PaintToRendersTheControlAndItsChildrenOffScreen) {
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  auto* panel = AddProbe<TProbeWindow>(form, {20, 20, 120, 120}, clGreen);
  AddProbe<TProbeGraphic>(panel, {10, 10, 30, 30}, clRed);
  AddProbe<TProbeWindow>(panel, {50, 50, 90, 90}, clBlue);
  // The pixel at 1,1 still comes out green, so this Color does not change what the probe paints.
  panel->SetColor(clWhite);
  Process();

  TSurface pixels(110, 110);
  TDC dc(pixels);
  // The 100x100 panel is drawn at offset 5,5: its graphic child at 10..30 shows at 15, and its
  // window child at 50..90 shows at 60. Pixels outside the offset panel keep the surface's initial
  // 0.
  panel->PaintTo(dc, 5, 5);
  EXPECT_EQ(pixels.GetPixel(5 + 1, 5 + 1), ScreenPixel(clGreen));
  EXPECT_EQ(pixels.GetPixel(5 + 15, 5 + 15), ScreenPixel(clRed));
  EXPECT_EQ(pixels.GetPixel(5 + 60, 5 + 60), ScreenPixel(clBlue));
  EXPECT_EQ(pixels.GetPixel(2, 2), 0u);  // nothing outside the control

  TSurface viaMessage(100, 100);
  TDC messageDc(viaMessage);
  // The message form takes the context in WPARAM and draws at 0,0, so the blue child appears at
  // 60,60 with no offset.
  panel->Perform(CM_PAINTTOCONTEXT, WPARAM(&messageDc));
  EXPECT_EQ(viaMessage.GetPixel(60, 60), ScreenPixel(clBlue));
}

TEST_F(FormsTest, PaintToPutsTheClientAreaInsideTheFrame) {
  class TEdged : public TProbeWindow {
  public:
    using TProbeWindow::TProbeWindow;

  protected:
    // Adds WS_EX_CLIENTEDGE on top of the base parameters before the window is made, giving the
    // control a frame.
    void CreateParams(TCreateParams& params) override {
      TProbeWindow::CreateParams(params);
      params.ExStyle |= WS_EX_CLIENTEDGE;
    }
  };
  TForm* form = NewForm(TRect::FromSize(100, 100, 200, 150));
  auto* edged = AddProbe<TEdged>(form, {10, 10, 60, 60}, clBlue);
  Process();
  // A 50x50 control with a 2-pixel edge on each side leaves a 46x46 client area.
  EXPECT_EQ(edged->ClientRect(), TRect::FromSize(0, 0, 46, 46));
  TSurface pixels(51, 51);
  TDC dc(pixels);
  edged->Perform(CM_PAINTTOCONTEXT, WPARAM(&dc));
  // Only the client area is drawn, moved in by the edge: 2 and 47 are its first and last pixels,
  // while 1 and 48 lie in the frame and stay 0.
  EXPECT_EQ(pixels.GetPixel(1, 1), 0u);
  EXPECT_EQ(pixels.GetPixel(2, 2), ScreenPixel(clBlue));
  EXPECT_EQ(pixels.GetPixel(47, 47), ScreenPixel(clBlue));
  EXPECT_EQ(pixels.GetPixel(48, 48), 0u);
}
