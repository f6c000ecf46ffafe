// The mouse and dropped files of the three panes that take part in drag-and-drop: the
// horizontal and the vertical tree view (a directory is dragged out, dropped items land in
// the directory under the point) and the file screen (the marked files are dragged out,
// dropped items land in its current directory).
#pragma once

#include <string>

#include "common/PaneDropHandler.h"

class DriveTree;
class FrameServices;
class THorzTreeView;
class TVertTreeView;
class TFileWindow;

namespace drop {

class HorzTreeDrops : public PaneDropHandler {
 public:
  HorzTreeDrops(THorzTreeView* view, DriveTree* tree) : m_view(view), m_tree(tree) {}
  void LButtonDown(TMessage& msg) override;
  void LButtonDblClk(TMessage& msg) override;
  void DropFiles(TMessage& msg) override;

 private:
  // The entry under a client point (in the client area), or -1.
  int EntryAt(POINT client);
  THorzTreeView* m_view;
  DriveTree* m_tree;
};

class VertTreeDrops : public PaneDropHandler {
 public:
  VertTreeDrops(TVertTreeView* view, DriveTree* tree) : m_view(view), m_tree(tree) {}
  void LButtonDown(TMessage& msg) override;
  void LButtonDblClk(TMessage& msg) override;
  void DropFiles(TMessage& msg) override;

 private:
  TVertTreeView* m_view;
  DriveTree* m_tree;
};

class FileScreenDrops : public PaneDropHandler {
 public:
  FileScreenDrops(TFileWindow* window, FrameServices* frame) : m_window(window), m_frame(frame) {}
  void LButtonDown(TMessage& msg) override;
  void LButtonDblClk(TMessage& msg) override;
  void DropFiles(TMessage& msg) override;

 private:
  TFileWindow* m_window;
  FrameServices* m_frame;
};

}  // namespace drop
