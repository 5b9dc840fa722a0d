// The frame's settings groups, each a persistent the frame owns and copies on
// assignment: dragging (may the caption move the window, may the edges size
// it, and how a drag shows), gravitation (snapping to the screen's edges)
// and the size limits (0 = no limit); the drop shadow lives with the effects.
#pragma once

#include "frame/FrameTypes.h"
#include "frame/effects/Shadow.h"

#include "platform/framework/Persistent.h"

class TLuDragging : public TPersistent {
  DECLARE_CLASS(TLuDragging, TPersistent)

public:
  void Assign(const TPersistent* source) override;
  bool GetMoveable() const { return FMoveable; }
  void SetMoveable(bool value) { FMoveable = value; }
  bool GetSizeable() const { return FSizeable; }
  void SetSizeable(bool value) { FSizeable = value; }
  TLuFormDragMode GetDragMode() const { return FDragMode; }
  void SetDragMode(TLuFormDragMode mode) { FDragMode = mode; }

private:
  bool FMoveable = true;
  bool FSizeable = true;
  TLuFormDragMode FDragMode = kfdmFullDrag;
};

class TLuGravitation : public TPersistent {
  DECLARE_CLASS(TLuGravitation, TPersistent)

public:
  void Assign(const TPersistent* source) override;
  bool GetEnabled() const { return FEnabled; }
  void SetEnabled(bool value) { FEnabled = value; }
  int GetSize() const { return FSize; }
  void SetSize(int value) { FSize = value; }

private:
  bool FEnabled = true;
  int FSize = 20;
};

class TLuFormConstraints : public TPersistent {
  DECLARE_CLASS(TLuFormConstraints, TPersistent)

public:
  void Assign(const TPersistent* source) override;
  int GetMinWidth() const { return FMinWidth; }
  void SetMinWidth(int value) { FMinWidth = value; }
  int GetMinHeight() const { return FMinHeight; }
  void SetMinHeight(int value) { FMinHeight = value; }
  int GetMaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int value) { FMaxWidth = value; }
  int GetMaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int value) { FMaxHeight = value; }

private:
  int FMinWidth = 0, FMinHeight = 0, FMaxWidth = 0, FMaxHeight = 0;
};
