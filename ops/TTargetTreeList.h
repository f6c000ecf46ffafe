// The list of a copy target dialog: one owner-drawn row per directory of the shown drive's
// tree, indented by level and joined by connector lines. The selected row is the tree store's
// current entry; its full path is shown in the dialog's static 22 and kept as the target.
#pragma once

#include <string>

#include "platform/owl/TListBox.h"

class DriveTree;
class TStatic;

class TTargetTreeList : public TListBox {
 public:
  TTargetTreeList(TWindow* parent, int resourceId);

  LPCSTR GetClassName() override { return "NUV for Windows LISTBOX"; }
  void ODADrawEntire(DRAWITEMSTRUCT& item) override;
  void ODASelect(DRAWITEMSTRUCT& item) override;

  // The store whose current drive's tree is shown, the static that shows the selected path,
  // the buffer that receives it and the indentation unit (CharW).
  void SetTree(DriveTree* tree) { m_tree = tree; }
  void SetPathStatic(TStatic* path) { m_path = path; }
  void SetTarget(std::string* target) { m_target = target; }
  void SetIndent(int charW) { m_w = charW; }

  // The selected row as its drawing shows it: the store's current entry, the path in the
  // static and the target; also when the row has not been drawn yet.
  void ShowSelection();
  // Full path of record `index`: the root's name, then the names from level 1 down.
  std::string PathOfRow(int index) const;

 private:
  // 1, 2: the name, and on the selected row the store's current entry and the path.
  void DrawRowText(const DRAWITEMSTRUCT& item);
  // 3: the lines of this row's entry and of every following one, as if the rows went on.
  void DrawConnectors(const DRAWITEMSTRUCT& item);

  DriveTree* m_tree = nullptr;
  TStatic* m_path = nullptr;
  std::string* m_target = nullptr;
  int m_w = 8;
};
