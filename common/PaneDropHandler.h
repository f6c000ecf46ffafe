// The mouse and dropped files of a pane that takes part in drag-and-drop: its left button,
// its double click and WM_DROPFILES go to a handler the frame installs, so that the drag
// source and the drop target live with drag-and-drop and the pane keeps its own drawing.
#pragma once

#include "platform/owl/TMessage.h"

class PaneDropHandler {
 public:
  virtual void LButtonDown(TMessage& msg) = 0;
  virtual void LButtonDblClk(TMessage& msg) = 0;
  virtual void DropFiles(TMessage& msg) = 0;

 protected:
  virtual ~PaneDropHandler() = default;
};
