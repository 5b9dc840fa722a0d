// TLuSkinForm: choosing the frame object, its geometry and skin changes.
#include "frame/SkinForm.h"

#include "skin/SkinMessages.h"
#include "skin/objects/LinkSkinObject.h"

#include "platform/forms/PublishedEvent.h"
#include "platform/framework/ClassRegistry.h"
#include "platform/framework/Published.h"
#include "platform/win/WinApi.h"

#include <utility>

DEFINE_CLASS(TLuSkinForm,
  PUBLISHED(TLuSkinForm, Vestrel, GetVestrel, SetVestrel),
  PUBLISHED(TLuSkinForm, SkinObject, GetSkinObject, SetSkinObject),
  PUBLISHED(TLuSkinForm, Version, GetVersion, SetVersion),
  PUBLISHED_EVENT(TLuSkinForm, OnCustomAction))

TLuSkinForm::TLuSkinForm(TComponent* owner) : TLuCustomForm(owner), FTimer(std::make_unique<TTimer>(nullptr)) {
  // The timer fires every 100 ms into DoTimer and is left off at design time. RouteSkinMessages
  // hooks the owner form's WindowProc.
  SetActive(true);
  FTimer->SetInterval(100);
  FTimer->OnTimer = TNotifyEvent([this](TObject*) { DoTimer(); });
  FTimer->SetEnabled(!ComponentState().Contains(csDesigning));
  RouteSkinMessages();
}

TLuSkinForm::~TLuSkinForm() {
  // The timer stops first so DoTimer cannot run during teardown. The form's window procedure is
  // restored before the frame object is dropped.
  FTimer->SetEnabled(false);
  // Put back also while the form goes: it may still get messages after its components.
  if (TCustomForm* form = OwnerForm(); form && FFormWindowProc) form->WindowProc = FFormWindowProc;
  SetActive(false);
  SetWinControl(nullptr);
  DropFrameObject();
}

// Skin objects reach their painting control with Perform, which goes to the
// form's own message method and never through its window (where the hook
// listens): the two messages they send are taken there.
void TLuSkinForm::RouteSkinMessages() {
  TCustomForm* form = OwnerForm();
  if (!form) return;
  // The previous WindowProc is kept so every other message passes on to it, and so the destructor
  // can restore it.
  FFormWindowProc = form->WindowProc;
  form->WindowProc = [this](TMessage& message) {
    if (message.Msg == WM_GETSKINFORM || message.Msg == WM_INVALIDATESKINOBJECT) return Dispatch(message);
    FFormWindowProc(message);
  };
}

void TLuSkinForm::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // When the vestrel goes away, its pointer and the frame object are both cleared, so nothing
  // still points into the removed component.
  if (operation == opRemove && component == FVestrel) {
    FVestrel = nullptr;
    DropFrameObject();
  }
}

bool TLuSkinForm::SkinUsable() const {
  const TLuSkinSource* source = FVestrel ? FVestrel->Source() : nullptr;
  // A skin is usable only with a vestrel whose source exists, is not changing and holds at least
  // one object.
  return source && !source->Changing() && source->GetCount() > 0;
}

bool TLuSkinForm::UseSkin() const {
  const auto state = ComponentState();
  // UseSkin also needs the component to be neither loading nor being destroyed, and a frame object
  // to exist.
  return !state.Contains(csLoading) && !state.Contains(csDestroying) && SkinUsable() && FFrameObject;
}

void TLuSkinForm::DropFrameObject() {
  // The cached objects are cleared before the frame object is reset, since they were found inside
  // its tree.
  FHoverObject = nullptr;
  FPressedObject = nullptr;
  FClientObject = nullptr;
  FTitleObject = nullptr;
  FFrameObject.reset();
}

void TLuSkinForm::SetVestrel(TLuVestrel* manager) {
  if (FVestrel != manager) {
    if (FVestrel) RemoveFreeNotification(FVestrel);
    FVestrel = manager;
    if (FVestrel) FreeNotification(FVestrel);
  }
  TCustomForm* form = OwnerForm();
  // The frame object is rebuilt even when the manager is unchanged; Loaded and WM_SKINCHANGE call
  // this to choose again. "Form" picks the source's form object. Any other name is looked up,
  // falling back to the form object. The copy sets the form's font and colour; without a usable
  // skin the colour falls back to button face.
  DropFrameObject();
  if (SkinUsable()) {
    TLuSkinSource* source = FVestrel->Source();
    TLuSkinObject* chosen = nullptr;
    if (FSkinObject == "Form") chosen = source->GetForm();
    if (!chosen) chosen = source->GetObjectByName(FSkinObject);
    if (!chosen) chosen = source->GetForm();
    if (chosen) FFrameObject.reset(TLuSkinObject::CreateCopy(chosen, nullptr));
    if (FFrameObject) {
      FFrameObject->SetParentControl(form);
      FTitleObject = FFrameObject->FindObjectByKind(skTitle);
      FClientObject = FFrameObject->FindObjectByKind(skClient);
      if (form) {
        form->Font().Assign(FFrameObject->Font());
        form->SetColor(FFrameObject->Color());
      }
    }
  } else if (form) {
    form->SetColor(clBtnFace);
  }
  FitFormToFrameObject();
  Update();
}

// A skin without a client object fixes the window at the object's size.
void TLuSkinForm::FitFormToFrameObject() {
  TCustomForm* form = OwnerForm();
  // The window is fitted only when the skin is in use and has no client object; its size then
  // comes from the frame object.
  if (!form || !UseSkin() || FClientObject) return;
  form->SetBounds(form->GetLeft(), form->GetTop(), FFrameObject->Width(), FFrameObject->Height());
}

void TLuSkinForm::Loaded() {
  // Tool windows switch to the "ToolWindow" object and rebuild before the base Loaded runs.
  if (GetBorderStyle() == kbsToolWindow) {
    FSkinObject = "ToolWindow";
    SetVestrel(FVestrel);
  }
  inherited::Loaded();
  FitFormToFrameObject();
  UpdateControls();
}

// --- geometry

TRect TLuSkinForm::GetClientBounds() {
  if (!UseSkin() || GetBorderStyle() == kbsNone) return inherited::GetClientBounds();
  // With no client object, the whole frame is client.
  if (!FClientObject) return {0, 0, FrameSize().cx, FrameSize().cy};
  // The client object's bounds are used only when both its left and top are nonzero. For example,
  // left 0 and top 30 give a product of 0, so the base bounds apply.
  if (FClientObject->Left() * FClientObject->Top() != 0) return FClientObject->BoundsRect();
  return inherited::GetClientBounds();
}

TLuHitTest TLuSkinForm::GetHitTest(int x, int y) {
  if (!UseSkin()) return inherited::GetHitTest(x, y);
  TLuSkinObject* object = FFrameObject->FindObjectByPoint({x, y});
  // The hit code comes from the skin object under the point; no object means client.
  return object ? HitTestOfKind(object->Kind()) : khtClient;
}

TRect TLuSkinForm::GetMaximizedRect() {
  if (!UseSkin()) return inherited::GetMaximizedRect();
  return GetParentRect();
}

TPoint TLuSkinForm::GetMaxTrackSize() {
  if (!UseSkin()) return inherited::GetMaxTrackSize();
  const TRect area = GetParentRect();
  TPoint size{area.Width(), area.Height()};
  // The parent area is the limit, replaced in each dimension by a nonzero constraint.
  if (GetConstraints()->GetMaxWidth()) size.X = GetConstraints()->GetMaxWidth();
  if (GetConstraints()->GetMaxHeight()) size.Y = GetConstraints()->GetMaxHeight();
  return size;
}

TRegion TLuSkinForm::GetRegion() {
  if (!UseSkin()) return inherited::GetRegion();
  const TRect whole{0, 0, FrameSize().cx, FrameSize().cy};
  // A borderless form stretches its client object over the whole frame and uses the base region.
  if (GetBorderStyle() == kbsNone) {
    if (FClientObject) FClientObject->SetBoundsRect(whole);
    return inherited::GetRegion();
  }
  // The frame object is stretched to the whole window when a client object exists. Linked controls
  // are then placed, and the result is the frame's region, or the whole rectangle when it gives
  // none.
  if (FClientObject) FFrameObject->SetBoundsRect(whole);
  UpdateLinkedObject();
  std::optional<TRegion> region = FFrameObject->GetRegion();
  return region ? std::move(*region) : TRegion(whole);
}

void TLuSkinForm::UpdateLinkedObject() {
  TCustomForm* form = OwnerForm();
  if (!form || !UseSkin()) return;
  const TPoint client = GetClientBounds().TopLeft();
  // The lambda takes itself as an argument to recurse through the object tree. Each link naming a
  // control on the form places that control at the link's bounds relative to the client's
  // top-left, or at an empty rectangle when the link lies outside its parent. For example, link
  // {110,60,210,80} with client at (10,30) gives a control at 100,30 sized 100×20.
  auto place = [&](auto& self, TLuSkinObject& parent) -> void {
    for (int i = 0; i < parent.Count(); ++i) {
      TLuSkinObject* child = parent.Objects(i);
      if (auto* link = dynamic_cast<TLuLinkSkinObject*>(child)) {
        if (auto* control = dynamic_cast<TControl*>(form->FindComponent(link->LinkControl()))) {
          const TRect shown = link->BoundsRect().Intersect(parent.BoundsRect());
          const TRect bounds = shown.IsEmpty() ? TRect{} : link->BoundsRect().Offset(-client.X, -client.Y);
          control->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        }
      }
      self(self, *child);
    }
  };
  place(place, *FFrameObject);
}

// --- skin messages

void TLuSkinForm::Dispatch(TMessage& message) {
  switch (message.Msg) {
    case WM_BEFORESKINCHANGE:
      // Skin-change messages carry their vestrel in LParam; those from another vestrel go to the
      // base class. Before a change, the timer stops and pending messages are processed both
      // before and after the frame object is dropped.
      if (message.LParam != LPARAM(FVestrel) || !FVestrel) break;
      FTimer->SetEnabled(false);
      ProcessMessages();
      DropFrameObject();
      ProcessMessages();
      return;
    case WM_SKINCHANGE:
      if (message.LParam != LPARAM(FVestrel) || !FVestrel) break;
      // After a change, the frame object is rebuilt, the timer restarts, and a maximised window is
      // moved to the maximised rectangle again.
      SetVestrel(FVestrel);
      FTimer->SetEnabled(true);
      if (GetWindowState() == kwsMaximized) MoveWindow(GetMaximizedRect());
      return;
    case WM_INVALIDATESKINOBJECT:
      if (message.LParam) InvalidateObject(reinterpret_cast<TLuSkinObject*>(message.LParam));
      return;
    case WM_NCACTIVATE:
      // An inactive frame tracks no hover: the hovered object is let go now.
      if (!message.WParam)
        if (TLuSkinObject* left = std::exchange(FHoverObject, nullptr)) left->MouseLeave();
      break;
    case WM_GETSKINFORM:
      // The result is this form as its TLuWindowFrame base.
      message.Result = LRESULT(static_cast<TLuWindowFrame*>(this));
      return MessageHandled();
    default: break;
  }
  inherited::Dispatch(message);
}

void TLuSkinForm::InvalidateObject(TLuSkinObject* object) {
  // Client objects do not cause a non-client repaint.
  if (!UseSkin() || !object || object->Kind() == skClient) return;
  UpdateNonClientArea();
}

void TLuSkinForm::UpdateForm() {
  // The frame is painted at once, then the whole window is invalidated with erase and frame so the
  // rest follows.
  UpdateNonClientArea();
  if (TCustomForm* form = OwnerForm(); form && form->HandleAllocated())
    RedrawWindow(form->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
}

void TLuSkinForm::UpdateControls() {
  TCustomForm* form = OwnerForm();
  if (!form || Loading()) return;
  for (int i = 0; i < form->ComponentCount(); ++i) {
    auto* control = dynamic_cast<TControl*>(form->Components(i));
    if (!control) continue;
    // Windowed controls with a handle get the message through their window; others get it through
    // Perform.
    if (auto* windowed = dynamic_cast<TWinControl*>(control); windowed && windowed->HandleAllocated())
      SendMessage(windowed->Handle(), WM_INVALIDATESKINOBJECT, 0, 0);
    else
      control->Perform(WM_INVALIDATESKINOBJECT, 0, 0);
  }
}

void RegisterSkinForm() {
  // Registers the skinned form and its settings and effect classes with the class registry.
  RegisterClasses({&TLuSkinForm::StaticClass(), &TLuDragging::StaticClass(), &TLuGravitation::StaticClass(),
                   &TLuShadow::StaticClass(), &TLuFormConstraints::StaticClass(), &TLuBlending::StaticClass()});
}
