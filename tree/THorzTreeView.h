// The horizontal tree view: the drive's tree drawn as an organisation chart of two-line name
// boxes joined by lines, at the positions of the tree store's layout. It scrolls in half
// boxes horizontally and in levels vertically, and moves the current record in the
// directions of the drawing.
#pragma once

#include "common/TPane.h"
#include "tree/TreeViewColours.h"

class DriveTree;

class THorzTreeView : public TPane {
 public:
  explicit THorzTreeView(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for Windows TREE1"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void SetupWindow() override;

  // The store it shows, and the brushes and colours it draws with; both given by the frame.
  void SetTree(DriveTree* tree) { m_tree = tree; }
  void SetColours(const TreeViewColours& colours) { m_colours = colours; }

  void SetTreeRange(LONG maxX, LONG maxY);
  void Repaint();
  void ScrollToEntry(long column, long row);
  // ScrollToEntry with the column and row of record `index`.
  void ScrollToRecord(int index);

  void MoveToParent();
  void MoveToChild();
  void MoveLeft();
  void MoveRight();
  void MoveNext();

  // The record under a point in tree coordinates, or -1.
  int HitTest(LONG px, LONG py);
  // The view's origin in tree coordinates.
  POINT Origin() const;

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 protected:
  void WMDestroy(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg);
  void WMLButtonDblClk(TMessage& msg);
  void WMDropFiles(TMessage& msg);
  void WMRButtonDown(TMessage& msg);

 private:
  void SelectAndShow(int target);

  DriveTree* m_tree = nullptr;
  TreeViewColours m_colours;

  NUVW_DECLARE_RESPONSE_TABLE(THorzTreeView);
};
