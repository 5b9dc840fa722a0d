/*
 * Shows the default message box unless MessageBoxPresenter is set. TMessageForm measures the text
 * once in its constructor on a scratch 1x1 surface, word-wrapped to at most MaxTextWidth, and
 * sizes its client area to fit the text and one TMessageButton with Margin around them;
 * PaintWindow then draws the text into the measured rectangle. The button is both the default and
 * the cancel button, and clicking it sets mrOk, which ends ShowModal.
 */
#include "platform/forms/MessageBox.h"

#include "platform/forms/Application.h"
#include "platform/forms/GraphicControl.h"
#include "platform/gfx/TextFormat.h"
#include "platform/win/FrameControls.h"

#include <algorithm>

std::function<void(const std::string& text, const std::string& caption)> MessageBoxPresenter;

namespace {

constexpr int Margin = 12;
constexpr int MaxTextWidth = 480;
constexpr TSize ButtonSize{75, 23};
constexpr unsigned TextFlags = DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS;

// The box's one push button, drawn in the classic look.
class TMessageButton : public TCustomControl {
public:
  explicit TMessageButton(TComponent* owner) : TCustomControl(owner) {
    SetTabStop(true);
    SetCaption("OK");
    SetColor(clBtnFace);
  }

protected:
  void MouseDown(TMouseButton button, unsigned shift, int x, int y) override {
    TCustomControl::MouseDown(button, shift, x, y);
    // Only the left button shows the pressed face, while any button's release clears it.
    if (button == TMouseButton::Left) SetPressed(true);
  }
  void MouseUp(TMouseButton button, unsigned shift, int x, int y) override {
    SetPressed(false);
    TCustomControl::MouseUp(button, shift, x, y);
  }
  void Paint() override {
    TDC& dc = *Canvas().Handle();
    TRect face = ClientRect();
    DrawFrameControl(dc, face, DFC_BUTTON, DFCS_BUTTONPUSH | (FPressed ? DFCS_PUSHED : 0));
    dc.SelectFont(GetFont()->Handle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(clBtnText);
    // A pressed button shifts its caption one pixel down and right.
    TRect text = FPressed ? face.Offset(1, 1) : face;
    dc.DrawTextA(GetCaption(), text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (Focused()) dc.DrawFocusRect(face.Inflate(-4, -4));
  }

private:
  void SetPressed(bool on) {
    // An unchanged state causes no repaint.
    if (FPressed == on) return;
    FPressed = on;
    Invalidate();
  }
  bool FPressed = false;
};

// The text above the button; the box sizes itself to it.
class TMessageForm : public TForm {
public:
  TMessageForm(const std::string& text, const std::string& caption) : TForm(nullptr), FText(text) {
    SetCaption(caption);
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poScreenCenter);
    FTextRect = MeasureText();
    // Worked example: text 300 wide gives a client width of 300 + 24 = 324, while text 40 wide
    // still gets 75 + 24 = 99 so the button fits.
    int clientWidth = std::max(FTextRect.Width(), ButtonSize.cx) + 2 * Margin;
    int buttonTop = FTextRect.Bottom + Margin;
    SetClientWidth(clientWidth);
    SetClientHeight(buttonTop + ButtonSize.cy + Margin);
    auto* button = new TMessageButton(this);
    button->SetParent(this);
    // The button is centred: with a client width of 324 its left edge is (324 - 75) / 2 = 124.
    button->SetBounds((clientWidth - ButtonSize.cx) / 2, buttonTop, ButtonSize.cx, ButtonSize.cy);
    button->OnClick = TNotifyEvent([this](TObject*) { SetModalResult(mrOk); });
    SetDefaultButton(button, true);
    SetCancelButton(button, true);
  }

protected:
  void PaintWindow(TDC& dc) override {
    dc.SelectFont(GetFont()->Handle());
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetFont()->GetColor());
    TRect r = FTextRect;
    dc.DrawTextA(FText, r, TextFlags);
  }

private:
  TRect MeasureText() const {
    TSurface scratch(1, 1);
    TDC dc(scratch);
    dc.SelectFont(GetFont()->Handle());
    TRect r{Margin, Margin, Margin + MaxTextWidth, Margin};
    // An empty text is measured as one space, so the rectangle still gets one line's height.
    dc.DrawTextA(FText.empty() ? " " : FText, r, TextFlags | DT_CALCRECT);
    return r;
  }

  std::string FText;
  TRect FTextRect;
};

}  // namespace

void MessageBox(const std::string& text, const std::string& caption) {
  // With a presenter set, no window is made and the call returns as soon as the presenter does.
  if (MessageBoxPresenter) return MessageBoxPresenter(text, caption);
  TMessageForm box(text, caption);
  box.ShowModal();
}

// Without an Application the caption is an empty string.
void ShowMessage(const std::string& text) { MessageBox(text, Application ? Application->GetTitle() : std::string()); }
