/*
 * Registers the published properties and defaults of the three settings groups. Each group gets an
 * Assign that copies every field from a source of the same class and hands any other source to the
 * base class.
 */
#include "frame/FrameSettings.h"

#include "platform/framework/Published.h"

// These defaults equal the field initialisers in the header; the two are changed together.
DEFINE_CLASS(TLuDragging,
  PUBLISHED(TLuDragging, Moveable, GetMoveable, SetMoveable).Default(true),
  PUBLISHED(TLuDragging, Sizeable, GetSizeable, SetSizeable).Default(true),
  PUBLISHED(TLuDragging, DragMode, GetDragMode, SetDragMode).Default(kfdmFullDrag))

DEFINE_CLASS(TLuGravitation,
  PUBLISHED(TLuGravitation, Enabled, GetEnabled, SetEnabled).Default(true),
  PUBLISHED(TLuGravitation, Size, GetSize, SetSize).Default(20))

DEFINE_CLASS(TLuFormConstraints,
  PUBLISHED(TLuFormConstraints, MinWidth, GetMinWidth, SetMinWidth).Default(0),
  PUBLISHED(TLuFormConstraints, MinHeight, GetMinHeight, SetMinHeight).Default(0),
  PUBLISHED(TLuFormConstraints, MaxWidth, GetMaxWidth, SetMaxWidth).Default(0),
  PUBLISHED(TLuFormConstraints, MaxHeight, GetMaxHeight, SetMaxHeight).Default(0))

// Each group copies all its fields from its own kind; anything else is the
// framework's assignment error.

void TLuDragging::Assign(const TPersistent* source) {
  // A null source, or one of another class, gives a null cast and goes to the base Assign.
  auto* other = dynamic_cast<const TLuDragging*>(source);
  if (!other) return inherited::Assign(source);
  FMoveable = other->FMoveable;
  FSizeable = other->FSizeable;
  FDragMode = other->FDragMode;
}

void TLuGravitation::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TLuGravitation*>(source);
  if (!other) return inherited::Assign(source);
  FEnabled = other->FEnabled;
  FSize = other->FSize;
}

void TLuFormConstraints::Assign(const TPersistent* source) {
  auto* other = dynamic_cast<const TLuFormConstraints*>(source);
  if (!other) return inherited::Assign(source);
  FMinWidth = other->FMinWidth;
  FMinHeight = other->FMinHeight;
  FMaxWidth = other->FMaxWidth;
  FMaxHeight = other->FMaxHeight;
}
