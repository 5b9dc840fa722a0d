// TLuSkinForm: the frame drawn from a skin. A private copy of the skin's
// frame object (SkinObject: "Form" by default, "ToolWindow" for tool
// windows) lays the frame out at the window's size: its first skClient
// object is the client area, its first skTitle object shows the caption,
// and every object's Kind says what a point over it means (caption, edge,
// corner, caption button). The copy's region is the window's shape.
//
// A skin without a client object makes the whole window client area and
// fixes the window at the object's size. Without a usable skin, or without
// the object, the classic frame of TLuCustomForm applies.
//
// The copy is dropped on WM_BEFORESKINCHANGE and re-made on WM_SKINCHANGE
// from its manager. A 100 ms timer (and every pointer move or leave over the
// frame) tells the object under the pointer MouseHover and the one it left
// MouseLeave; presses on caption-button objects go to the object.
#pragma once

#include "frame/CustomForm.h"

#include "skin/manager/Vestrel.h"
#include "skin/objects/SkinObject.h"

#include "platform/forms/Timer.h"

using TCustomActionEvent = TEvent<TLuSkinObject*>;

class TLuSkinForm : public TLuCustomForm {
  DECLARE_CLASS(TLuSkinForm, TLuCustomForm)

public:
  explicit TLuSkinForm(TComponent* owner);
  ~TLuSkinForm() override;

  TLuVestrel* GetVestrel() const { return FVestrel; }
  // Stores the manager and re-makes the frame object from its skin.
  void SetVestrel(TLuVestrel* manager);
  const std::string& GetSkinObject() const { return FSkinObject; }
  // Takes effect at the next SetVestrel or skin change.
  void SetSkinObject(const std::string& name) { FSkinObject = name; }
  std::string GetVersion() const { return "3.3.1"; }
  void SetVersion(const std::string&) {}
  TCustomActionEvent OnCustomAction;

  bool UseSkin() const;
  TLuSkinObject* FrameObject() const { return FFrameObject.get(); }
  TLuSkinObject* ClientObject() const { return FClientObject; }
  TLuSkinObject* TitleObject() const { return FTitleObject; }
  TLuSkinObject* HoverObject() const { return FHoverObject; }
  // Places the form's controls named by the frame's link objects.
  void UpdateLinkedObject();
  // Repaints the frame because `object` of it changed.
  void InvalidateObject(TLuSkinObject* object);
  // Repaints the frame and the whole window.
  void UpdateForm();
  // Tells every component of the form to refresh its skin.
  void UpdateControls();
  // The hover timer's work: MouseHover/MouseLeave for the object under the pointer.
  void DoTimer();
  TTimer& HoverTimer() { return *FTimer; }

  TRegion GetRegion() override;
  TRect GetClientBounds() override;
  TRect GetMaximizedRect() override;
  TPoint GetMaxTrackSize() override;
  TLuHitTest GetHitTest(int x, int y) override;
  void PaintNonClientArea(TDC& canvas) override;
  void PaintClientArea(TDC& canvas) override;
  void CustomAction(TLuSkinObject* skinObject) override { OnCustomAction(skinObject); }

  void Dispatch(TMessage& message) override;

protected:
  void Loaded() override;
  void Notification(TComponent* component, TOperation operation) override;
  bool NCMouseDown(TPoint point) override;
  void NCMouseMove(TPoint point) override;
  void NCMouseUp(TPoint point) override;
  void MouseLeftFrame() override;

private:
  bool SkinUsable() const;
  void DropFrameObject();
  void FitFormToFrameObject();
  void HoverAt(TPoint point);
  void RouteSkinMessages();
  TPoint ObjectPoint(const TLuSkinObject& object, TPoint point) const {
    return {point.X - object.Left(), point.Y - object.Top()};
  }

  TLuVestrel* FVestrel = nullptr;
  std::string FSkinObject = "Form";
  std::unique_ptr<TLuSkinObject> FFrameObject;
  TLuSkinObject* FClientObject = nullptr;  // in FFrameObject's tree
  TLuSkinObject* FTitleObject = nullptr;
  TLuSkinObject* FHoverObject = nullptr;
  TLuSkinObject* FPressedObject = nullptr;
  std::unique_ptr<TTimer> FTimer;
  TWndMethod FFormWindowProc;  // the form's own, while ours routes the skin messages
};

// Makes TLuSkinForm (and its settings groups) known to layouts by class name.
void RegisterSkinForm();
