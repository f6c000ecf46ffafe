// The vertical tree view: the drive's tree drawn as an indented outline, one line per record
// in array order, each joined to its previous sibling or its parent by an elbow, the current
// record on a highlight bar. It scrolls in lines and moves the current record line by line.
#pragma once

#include "common/TPane.h"
#include "tree/TreeViewColours.h"

class DriveTree;

class TVertTreeView : public TPane {
 public:
  explicit TVertTreeView(TWindow* frame);

  LPCSTR GetClassName() override { return "NUV for Windows TREE2"; }
  void GetWindowClass(WNDCLASS& wc) override;
  void SetupWindow() override;

  // The store it shows, and the brushes and colours it draws with; both given by the frame.
  void SetTree(DriveTree* tree) { m_tree = tree; }
  void SetColours(const TreeViewColours& colours) { m_colours = colours; }

  // Ranges from the deepest level present (in the long-name view also the widest name), the
  // count and the client height.
  void SetRanges();
  void Repaint();
  // The record's line becomes the top line.
  void ScrollToLine(int index);
  void LineUp();
  void LineDown();

  int LineHeight() const;
  POINT Origin() const;
  // The record on the line under a client point, or -1.
  int RecordAt(int clientY) const;

  void Paint(HDC dc, BOOL erase, PAINTSTRUCT& ps) override;

 protected:
  void WMDestroy(TMessage& msg) override;
  void WMSize(TMessage& msg) override;
  void WMLButtonDown(TMessage& msg);
  void WMLButtonDblClk(TMessage& msg);
  void WMDropFiles(TMessage& msg);
  void WMRButtonDown(TMessage& msg);

 private:
  // The highlight bar's rectangle of line `i` in tree coordinates: wide enough for the visible
  // width at any horizontal scroll position.
  RECT RowRect(int i) const;
  void InvalidateLine(int i);
  void ScrollHalfPage(int direction);
  // In the long-name view, the horizontal range that brings the end of the widest host name
  // into view; 0 in the classic view.
  long LongNameColumns(const RECT& client);
  void PaintElbow(HDC dc, const struct TreeEntry* r, int i, const RECT& area);

  DriveTree* m_tree = nullptr;
  TreeViewColours m_colours;

  NUVW_DECLARE_RESPONSE_TABLE(TVertTreeView);
};
