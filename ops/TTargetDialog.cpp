#include "ops/TTargetDialog.h"

#include <cstring>

#include "common/ErrorBox.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/ProgramValues.h"
#include "common/Settings.h"
#include "common/SoundEvents.h"
#include "ops/LongNewName.h"
#include "ops/NewName.h"
#include "ops/TTargetTreeList.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/owl/TStatic.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

namespace {

constexpr int kNameSize = 13;  // 12 characters and the zero
constexpr int kPathBytes = 80;

}  // namespace

NUVW_RESPONSE_TABLE(TTargetDialog, TDialog)
ON_CHILD_NOTIFY(kMakeDirectoryId, BN_CLICKED, MakeDirectory);
ON_COMMAND(kMakeDirectoryId, MakeDirectory);
ON_CHILD_NOTIFY(kListId, LBN_DBLCLK, ListNotify);
ON_CHILD_NOTIFY(kListId, LBN_SELCHANGE, SelectionChanged);
NUVW_END_RESPONSE_TABLE;

TTargetDialog::TTargetDialog(TWindow* parent, int templateId)
    : TDialog(parent, templateId),
      m_list(new TTargetTreeList(this, kListId)),
      m_path(new TStatic(this, kPathId, kPathBytes)) {
  // The template names the list's own class, which must exist before the dialog is made.
  m_list->Register();
}

void TTargetDialog::ShowTree(DriveTree* tree, int initialRow, std::string* target, int* tracked) {
  m_tree = tree;
  m_initialRow = initialRow;
  m_target = target;
  m_tracked = tracked;
}

void TTargetDialog::SetupWindow() {
  TDialog::SetupWindow();
  m_list->SetTree(m_tree);
  m_list->SetTarget(m_target);
  m_list->SetIndent(Metrics().CharW);
  int rows = m_tree ? m_tree->Count() - 1 : 0;
  for (int i = 0; i < rows; ++i) {
    char number[8];
    wsprintf(number, "%d", i);
    m_list->AddString(number);
  }
  TreeEntry root = m_tree ? m_tree->EntryAt(0) : TreeEntry{};
  m_path->SetText(rows > 0 ? root.Name : "");
  m_list->SetPathStatic(m_path);
  if (rows > 0) m_list->SetSelIndex(m_initialRow);
  m_list->ShowSelection();
  SetupOptions();
}

void TTargetDialog::Ok(TMessage& msg) {
  m_list->ShowSelection();
  // A path longer than the buffers of the run cannot be a target: say so, never cut it.
  if (m_target && m_target->size() + 1 > static_cast<size_t>(kMaxPath)) {
    ShowError(HWindow, kStrDirNameTooLong);
    return;
  }
  m_result = m_tree ? m_tree->CurrentIndex() : -1;
  StoreOptions();
  TDialog::Ok(msg);
}

void TTargetDialog::Cancel(TMessage& msg) {
  m_result = -1;
  TDialog::Cancel(msg);
}

void TTargetDialog::SelectionChanged(TMessage&) {
  m_list->ShowSelection();
}

void TTargetDialog::ListNotify(TMessage&) {
  PostMessage(HWindow, WM_COMMAND, IDOK, 0);
}

void TTargetDialog::MakeDirectory(TMessage&) {
  if (!m_tree) return;
  // 1. The make-directory sound.
  PlaySoundEvent(sound::kMakeDirectory);
  // 2. Ask for the name: in the long-name view a host name of up to 255 bytes.
  const bool longNames = LongNameView();
  char name[kLongNameEdit] = "";
  std::string caption = LoadText(kStrMakeDirectoryCaption);
  std::string prompt = LoadText(kStrDirectoryNamePrompt);
  if (TInputDialog(this, caption.c_str(), prompt.c_str(), name,
                   longNames ? kLongNameEdit : kNameSize)
          .Execute() != IDOK)
    return;
  std::string dosName = name, hostName;
  if (longNames) {
    if (!MakeLongDirectory(this, m_path->GetText(), name, kStrBadDirName, &dosName, &hostName))
      return;
  } else if (!MakeShortDirectory(name)) {
    return;
  }
  // 7. A full store keeps the list as it is: the directory exists, but the tree cannot show it.
  AnsiUpper(dosName.data());
  int at = m_tree->CurrentIndex() + 1;
  if (m_tree->InsertChild(dosName.data(), hostName) != 0) {
    ShowError(HWindow, kStrTooManyDirectories);
    return;
  }
  if (m_tracked && *m_tracked >= at) ++*m_tracked;
  m_tree->Layout();
  if (settings::Int("FileGetInfo", 0) == 1) {
    LockedBlock<TreeEntry> records = m_tree->Records();
    if (records) WriteCache(*m_tree, records.get());
  }
  m_path->SetText(m_tree->EntryAt(0).Name);
  char number[8];
  wsprintf(number, "%d", m_list->GetCount());
  m_list->InsertString(number, at - 1);
  // The selection moved down with the parent's row onto the new one; bring it into view.
  m_list->SetSelIndex(m_list->GetSelIndex());
  m_list->ShowSelection();
}

bool TTargetDialog::MakeShortDirectory(const char* name) {
  // 3. The path in the directory shown.
  std::optional<std::string> path = JoinPath(m_path->GetText(), name);
  if (!path) {
    ShowError(HWindow, kStrDirNameTooLong);
    return false;
  }
  // 4. Refuse a name already there.
  if (dos::_dos_access(path->c_str(), 0) == 0) {
    ShowError(HWindow, kStrNameExists);
    return false;
  }
  // 5. Characters that separate paths or stand for patterns would make another directory.
  if (!IsValidShortName(name) || !IsCreatableName(name)) {
    ShowError(HWindow, kStrBadDirName);
    return false;
  }
  // 6. Make the directory.
  if (unsigned err = dos::_dos_mkdir(path->c_str()); err != 0) {
    ShowCannotMakeDirectory(HWindow, err);
    return false;
  }
  return true;
}
