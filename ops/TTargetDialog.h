// What the two copy target dialogs (IDD_DIRCOPY and IDD_FILECOPY) share: the heading, static
// kPathId with the selected path, the tree list kListId, the make-directory button
// kMakeDirectoryId, OK and Cancel. Each dialog adds its own options.
#pragma once

#include <string>

#include "platform/owl/TDialog.h"

class DriveTree;
class TStatic;
class TTargetTreeList;

class TTargetDialog : public TDialog {
 public:
  static constexpr int kPathId = 22;
  static constexpr int kListId = 21;
  static constexpr int kMakeDirectoryId = 114;

  TTargetDialog(TWindow* parent, int templateId);

  // Set before Execute: the store whose current drive's tree is shown, the row selected at
  // opening, the buffer that receives the selected path, and `tracked`, an index of the tree
  // that follows the directories made here (-1: none).
  void ShowTree(DriveTree* tree, int initialRow, std::string* target, int* tracked);
  // The store's current index at OK, -1 after Cancel.
  int ResultIndex() const { return m_result; }

  void SetupWindow() override;
  void Ok(TMessage& msg) override;
  void Cancel(TMessage& msg) override;

 protected:
  virtual void SetupOptions() {}
  virtual void StoreOptions() {}

  void MakeDirectory(TMessage& msg);
  // The classic view's steps: an 8.3 name made in the directory shown, or a message.
  bool MakeShortDirectory(const char* name);
  void ListNotify(TMessage& msg);
  void SelectionChanged(TMessage& msg);

 private:
  TTargetTreeList* m_list;
  TStatic* m_path;
  DriveTree* m_tree = nullptr;
  int m_initialRow = 0;
  std::string* m_target = nullptr;
  int* m_tracked = nullptr;
  int m_result = -1;

  NUVW_DECLARE_RESPONSE_TABLE(TTargetDialog);
};
