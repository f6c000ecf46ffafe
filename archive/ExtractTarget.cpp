#include "archive/ExtractTarget.h"

#include "common/CommandIds.h"
#include "common/Paths.h"
#include "platform/owl/TDialog.h"
#include "platform/owl/TListBox.h"
#include "tree/DriveTree.h"

namespace {

constexpr int kPathId = 22;
constexpr int kListId = 21;

class TExtractTargetDialog : public TDialog {
 public:
  TExtractTargetDialog(TWindow* parent, DriveTree* tree, int initialRow, std::string* path)
      : TDialog(parent, IDD_EXTRACTTARGET),
        m_list(new TListBox(this, kListId)),
        m_tree(tree),
        m_initial(initialRow),
        m_path(path) {}

  int Result() const { return m_result; }

  void SetupWindow() override {
    TDialog::SetupWindow();
    for (int i = 0; i + 1 < m_tree->Count(); ++i) m_list->AddString(RowPath(i).c_str());
    *m_path = RowPath(0);
    SetDlgItemText(HWindow, kPathId, m_path->c_str());
    m_list->SetSelIndex(m_initial);
    Follow();
  }
  void Ok(TMessage& msg) override {
    m_result = m_tree->CurrentIndex();
    TDialog::Ok(msg);
  }
  void Cancel(TMessage& msg) override {
    m_result = -1;
    TDialog::Cancel(msg);
  }

 protected:
  void DoubleClick(TMessage&) { PostMessage(HWindow, WM_COMMAND, IDOK, 0); }
  void SelChange(TMessage&) { Follow(); }

 private:
  std::string RowPath(int row) {
    std::string root = m_tree->EntryAt(0).Name;
    return row == 0 ? root : root + m_tree->PathOf(row);
  }
  void Follow() {
    int row = m_list->GetSelIndex();
    if (row < 0) return;
    m_tree->Select(row);
    *m_path = RowPath(row);
    SetDlgItemText(HWindow, kPathId, m_path->c_str());
  }

  TListBox* m_list;
  DriveTree* m_tree;
  int m_initial;
  std::string* m_path;
  int m_result = -1;

  NUVW_DECLARE_RESPONSE_TABLE(TExtractTargetDialog);
};

NUVW_RESPONSE_TABLE(TExtractTargetDialog, TDialog)
ON_CHILD_NOTIFY(kListId, LBN_DBLCLK, DoubleClick);
ON_CHILD_NOTIFY(kListId, LBN_SELCHANGE, SelChange);
NUVW_END_RESPONSE_TABLE;

}  // namespace

int ChooseExtractDirectory(TWindow* parent, DriveTree* tree, int initialRow, std::string* path) {
  TExtractTargetDialog dialog(parent, tree, initialRow, path);
  dialog.Execute();
  return dialog.Result();
}
