// Mouse input: routing to graphic children, the mouse events with their
// shift state, clicks, double clicks, the capture while a button is held,
// and CM_MOUSEENTER / CM_MOUSELEAVE.
#include "FormsFixture.h"

#include "platform/win/WinApi.h"

#include <string>

namespace {

// Records a control's mouse events as "down 5,6 left ctrl" and the like.
struct TMouseRecorder {
  std::vector<std::string> Events;

  // Builds the suffix in the fixed order left, right, shift, ctrl, double; ssLeft with ssCtrl
  // gives " left ctrl", and no flags give an empty string.
  static std::string Shift(unsigned shift) {
    std::string text;
    for (auto [bit, name] : {std::pair{unsigned(ssLeft), " left"}, {unsigned(ssRight), " right"},
                             {unsigned(ssShift), " shift"}, {unsigned(ssCtrl), " ctrl"},
                             {unsigned(ssDouble), " double"}})
      if (shift & bit) text += name;
    return text;
  }
  void Attach(TControl& control) {
    // A left press logs "down" and any other button "rdown"; up and move entries carry only the
    // shift state. Attach replaces whatever handlers the control had.
    control.OnMouseDown = TMouseEvent([this](TObject*, TMouseButton button, unsigned shift, int x, int y) {
      Events.push_back(std::string(button == TMouseButton::Left ? "down " : "rdown ") + std::to_string(x) + "," +
                       std::to_string(y) + Shift(shift));
    });
    control.OnMouseUp = TMouseEvent([this](TObject*, TMouseButton, unsigned shift, int x, int y) {
      Events.push_back("up " + std::to_string(x) + "," + std::to_string(y) + Shift(shift));
    });
    control.OnMouseMove = TMouseMoveEvent([this](TObject*, unsigned shift, int x, int y) {
      Events.push_back("move " + std::to_string(x) + "," + std::to_string(y) + Shift(shift));
    });
    control.OnClick = TNotifyEvent([this](TObject*) { Events.push_back("click"); });
    control.OnDblClick = TNotifyEvent([this](TObject*) { Events.push_back("dblclick"); });
  }
};

using TStrings = std::vector<std::string>;

}  // namespace

class MouseTest : public FormsTest {
protected:
  // Screen points in these tests are 100 plus a client offset, the form's client origin being at
  // (100,100); the graphic sits at client (10,10) and the window at (100,10), each 50 by 40.
  MouseTest() {
    Form = NewForm(TRect::FromSize(100, 100, 300, 200));
    Graphic = AddProbe<TProbeGraphic>(Form, TRect::FromSize(10, 10, 50, 40), clRed);
    Window = AddProbe<TProbeWindow>(Form, TRect::FromSize(100, 10, 50, 40), clBlue);
    GraphicEvents.Attach(*Graphic);
    WindowEvents.Attach(*Window);
    FormEvents.Attach(*Form);
    Process();
  }

  TForm* Form;
  TProbeGraphic* Graphic;
  TProbeWindow* Window;
  TMouseRecorder GraphicEvents, WindowEvents, FormEvents;
};

TEST_F(MouseTest, GraphicChildrenGetTheirOwnMouseEventsInTheirCoordinates) {
  // Screen (115,112) reaches the graphic as local (5,2): 115 − 100 − 10 and 112 − 100 − 10.
  Driver.MoveMouse({100 + 15, 100 + 12});
  // Control is held between the move and the click, so every later event carries ctrl; the click
  // logs OnClick before OnMouseUp.
  Driver.Display().InjectKey(VK_CONTROL, true, ssCtrl);
  Driver.Click({100 + 20, 100 + 30});
  Driver.Display().InjectKey(VK_CONTROL, false, ssNone);
  Process();
  EXPECT_EQ(GraphicEvents.Events,
            (TStrings{"move 5,2", "move 10,20 ctrl", "down 10,20 left ctrl", "click", "up 10,20 ctrl"}));
  // Events routed to the graphic child never reach the form's own handlers.
  EXPECT_TRUE(FormEvents.Events.empty());

  // A point on no child goes to the form in its client coordinates.
  Driver.Click({100 + 200, 100 + 150});
  EXPECT_EQ(FormEvents.Events, (TStrings{"move 200,150", "down 200,150 left", "click", "up 200,150"}));
}

TEST_F(MouseTest, AClickNeedsThePressAndTheReleaseInside) {
  struct TCase {
    TPoint Press, Release;
    bool Clicks;
  } cases[] = {
      {{120, 120}, {130, 125}, true},   // both inside
      {{120, 120}, {300, 300}, false},  // released outside
      {{300, 300}, {120, 120}, false},  // pressed outside
  };
  // Each case installs a fresh counter; (120,120) is the graphic's local (10,10), (130,125) stays
  // inside at (20,15), and (300,300) lies outside it.
  for (const TCase& c : cases) {
    int clicks = 0;
    Graphic->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
    Driver.Press(c.Press);
    Driver.Release(c.Release);
    EXPECT_EQ(clicks, c.Clicks ? 1 : 0) << c.Press.X << "," << c.Press.Y;
  }
}

TEST_F(MouseTest, DoubleClicksReachGraphicAndWindowedControls) {
  // The second press of a double click fires OnDblClick before its down, carries ssDouble and
  // gives no second click, both for the graphic and for the windowed probe.
  Driver.DoubleClick({100 + 20, 100 + 20});
  EXPECT_EQ(GraphicEvents.Events, (TStrings{"move 10,10", "down 10,10 left", "click", "up 10,10", "dblclick",
                                            "down 10,10 left double", "up 10,10"}));
  Driver.DoubleClick({100 + 110, 100 + 20});
  EXPECT_EQ(WindowEvents.Events, (TStrings{"move 10,10", "down 10,10 left", "click", "up 10,10", "dblclick",
                                           "down 10,10 left double", "up 10,10"}));
}

TEST_F(MouseTest, ControlsWithoutDoubleClicksSeeTwoPresses) {
  class TSingleClicks : public TProbeGraphic {
  public:
    // Removing csDoubleClicks from the control style makes the second press an ordinary one.
    explicit TSingleClicks(TComponent* owner, TColor face) : TProbeGraphic(owner, face) {
      FControlStyle.Exclude(csDoubleClicks);
    }
  };
  auto* single = AddProbe<TSingleClicks>(Form, TRect::FromSize(10, 100, 50, 40), clLime);
  int clicks = 0, doubles = 0;
  single->OnClick = TNotifyEvent([&](TObject*) { ++clicks; });
  single->OnDblClick = TNotifyEvent([&](TObject*) { ++doubles; });
  // Screen (120,210) is local (10,10) on this probe at client (10,100).
  Driver.DoubleClick({100 + 20, 100 + 110});
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(doubles, 0);
}

TEST_F(MouseTest, TheCaptureKeepsTheMouseWhileTheButtonIsHeld) {
  Driver.Press({100 + 20, 100 + 20});
  // The graphic has no window of its own, so the system capture sits on the form's handle while
  // the graphic holds the capture flag; moves over the sibling and a release off the form still
  // reach the graphic, (50,50) becoming (−60,−60).
  EXPECT_TRUE(Graphic->GetMouseCapture());
  EXPECT_EQ(GetCapture(), Form->HandleIfAllocated());
  Driver.MoveMouse({100 + 110, 100 + 20});  // over the windowed sibling
  Driver.Release({50, 50});                 // off the form
  EXPECT_EQ(GraphicEvents.Events,
            (TStrings{"move 10,10", "down 10,10 left", "move 100,10 left", "move -60,-60 left", "up -60,-60"}));
  EXPECT_TRUE(WindowEvents.Events.empty());
  EXPECT_FALSE(Graphic->GetMouseCapture());
  // Releasing the button clears both the graphic's flag and the system capture.
  EXPECT_EQ(GetCapture(), HWND(0));

  // With the capture gone, the next move over the window reaches the window.
  Driver.MoveMouse({100 + 110, 100 + 20});
  EXPECT_EQ(WindowEvents.Events, (TStrings{"move 10,10"}));
}

TEST_F(MouseTest, AWindowedControlHoldsTheCaptureItself) {
  // The windowed probe captures with its own handle, so a release over the graphic at (120,120)
  // still goes to it as (−80,10).
  Driver.Press({100 + 110, 100 + 20});
  EXPECT_EQ(GetCapture(), Window->HandleIfAllocated());
  EXPECT_EQ(GetCaptureControl(), Window);
  Driver.Release({100 + 20, 100 + 20});
  EXPECT_EQ(WindowEvents.Events, (TStrings{"move 10,10", "down 10,10 left", "move -80,10 left", "up -80,10"}));
  EXPECT_TRUE(GraphicEvents.Events.empty());
}

TEST_F(MouseTest, EnterAndLeaveFollowTheMouseOverGraphicAndWindowedControls) {
  std::vector<std::string> formLog;
  // Wraps the form's WindowProc, keeping the previous one and calling it after logging so the form
  // still handles every message.
  Form->WindowProc = [&, base = Form->WindowProc](TMessage& message) {
    if (message.Msg == CM_MOUSEENTER) formLog.push_back("enter");
    if (message.Msg == CM_MOUSELEAVE) formLog.push_back("leave");
    base(message);
  };
  Driver.MoveMouse({100 + 200, 100 + 150});  // the form itself
  Driver.MoveMouse({100 + 20, 100 + 20});    // the graphic child
  Driver.MoveMouse({100 + 25, 100 + 25});
  Driver.MoveMouse({100 + 110, 100 + 20});   // the windowed child
  Driver.MoveMouse({20, 20});                // the desktop
  Process();  // the leave is posted while the move is routed, and found by the next look at the queue
  // Moving from the form onto its children does not count as leaving the form; only the move to
  // the desktop brings its leave, while each probe logs its own enter and leave.
  EXPECT_EQ(formLog, (TStrings{"enter", "leave"}));
  EXPECT_EQ(Graphic->Log, (TStrings{"enter", "leave"}));
  EXPECT_EQ(Window->Log, (TStrings{"enter", "leave"}));
  EXPECT_EQ(GetMouseControl(), nullptr);
}

TEST_F(MouseTest, DestroyingTheControlUnderTheMouseForgetsIt) {
  Driver.MoveMouse({100 + 20, 100 + 20});
  EXPECT_EQ(GetMouseControl(), Graphic);
  // Deleting the control under the mouse clears the record at once; the next move over the form
  // makes the form the mouse control.
  delete Graphic;
  EXPECT_EQ(GetMouseControl(), nullptr);
  Driver.MoveMouse({100 + 200, 100 + 150});
  EXPECT_EQ(GetMouseControl(), Form);
}
