// Aligning: how an object places its children inside its own rectangle.
#include "skin/objects/SkinObject.h"

#include "draw/CanvasHelpers.h"
#include "draw/LuBitmap.h"

#include "platform/gfx/TextFormat.h"

namespace {

// The children of one object and the rectangle not yet taken by them.
class TAligner {
public:
  explicit TAligner(TLuSkinObject& parent) : FParent(parent), FRest(parent.BoundsRect()) {}

  void Run() {
    VerticalEdges(saMostTop, saMostBottom);
    HorizontalEdges(saMostLeft, saMostRight);
    VerticalEdges(saTop, saBottom);
    HorizontalEdges(saLeft, saRight);
    TextWidths();
    Centres();
    Clients();
    Anchors();
  }

private:
  template <class TVisit>
  void EachVisible(TVisit&& visit, bool reverse = false) {
    int count = FParent.Count();
    for (int n = 0; n < count; ++n) {
      TLuSkinObject* child = FParent.Objects(reverse ? count - 1 - n : n);
      if (child->Visible()) visit(*child);
    }
  }

  void VerticalEdges(TLuAlign top, TLuAlign bottom) {
    EachVisible([&](TLuSkinObject& child) {
      int height = child.Height();
      if (child.Align() == top) {
        child.SetBoundsRect({FRest.Left, FRest.Top, FRest.Right, FRest.Top + height});
        FRest.Top += height;
      } else if (child.Align() == bottom) {
        child.SetBoundsRect({FRest.Left, FRest.Bottom - height, FRest.Right, FRest.Bottom});
        FRest.Bottom -= height;
      }
    });
  }

  void HorizontalEdges(TLuAlign left, TLuAlign right) {
    EachVisible([&](TLuSkinObject& child) {
      int width = child.Width();
      if (child.Align() == left) {
        child.SetBoundsRect({FRest.Left, FRest.Top, FRest.Left + width, FRest.Bottom});
        FRest.Left += width;
      } else if (child.Align() == right) {
        child.SetBoundsRect({FRest.Right - width, FRest.Top, FRest.Right, FRest.Bottom});
        FRest.Right -= width;
      }
    });
  }

  void TextWidths() {
    EachVisible([&](TLuSkinObject& child) {
      if (child.Align() != saText) return;
      child.SetWidth(MeasureText(child) + child.TextMarginLeft() + child.TextMarginRight());
    }, true);
  }

  void Centres() {
    EachVisible([&](TLuSkinObject& child) {
      if (child.Align() != saCenter) return;
      int left = FRest.Left + (FRest.Width() - child.Width()) / 2;
      int top = FRest.Top + (FRest.Height() - child.Height()) / 2;
      child.SetBoundsRect({left, top, left + child.Width(), top + child.Height()});
    }, true);
  }

  void Clients() {
    EachVisible([&](TLuSkinObject& child) {
      if (child.Align() == saClient) child.SetBoundsRect(FRest);
    });
  }

  // Anchored children keep their distance to the right or bottom edge as the
  // parent's size changes (saBottomRight to both); hidden ones too, so they
  // are in place when shown. A parent that had no width yet moves nothing
  // sideways: its children were placed for the size it is getting.
  void Anchors() {
    int dx = FParent.OldWidth() > 0 ? FParent.Width() - FParent.OldWidth() : 0;
    int dy = FParent.Height() - FParent.OldHeight();
    for (int i = 0; i < FParent.Count(); ++i) {
      TLuSkinObject& child = *FParent.Objects(i);
      switch (child.Align()) {
        case saTopRight: child.MoveWithoutAligning(child.Left() + dx, child.Top()); break;
        case saBottomLeft: child.MoveWithoutAligning(child.Left(), child.Top() + dy); break;
        case saBottomRight: child.MoveWithoutAligning(child.Left() + dx, child.Top() + dy); break;
        default: break;
      }
    }
  }

  // Any context measures text alike; a small private one needs no window system.
  static int MeasureText(TLuSkinObject& child) {
    static TLuBitmap measuring;
    if (measuring.Empty()) measuring.SetSize(1, 1);
    TDC& dc = *measuring.DC();
    TDCStateSaver saver(dc);
    dc.SelectFont(child.GetFont()->Handle());
    return TextWidth(dc, child.Text(), DT_SINGLELINE);
  }

  TLuSkinObject& FParent;
  TRect FRest;
};

}  // namespace

void TLuSkinObject::Aligning() {
  if (Count() == 0) return;
  TAligner(*this).Run();
}
