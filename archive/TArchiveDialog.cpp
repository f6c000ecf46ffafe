#include "archive/TArchiveDialog.h"

#include "archive/ArchiveListing.h"
#include "archive/ExtractTarget.h"
#include "archive/LhaCall.h"
#include "archive/LongArchiveName.h"
#include "archive/MemberCaption.h"
#include "archive/MemberDeleteQuestion.h"
#include "archive/MemberFacts.h"
#include "common/BrowseForFile.h"
#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "ops/ReplaceQuestion.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TListBox.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/TDriveSelectDialog.h"

namespace {

constexpr int kTabStops[] = {64, 100, 136, 168, 212, 248};
constexpr int kLineChars = 57;
constexpr WORD kExtractBytes = 190;
constexpr WORD kDeleteBytes = 110;
constexpr WORD kAddBytes = 165;

// Runs one archiver command line in a buffer of `size` bytes; a line that does not fit is
// a failure, never a cut command.
bool RunCommand(HWND dialog, const std::string& line, WORD size) {
  if (line.size() >= size) return false;
  std::string buffer(size, '\0');
  lstrcpyn(buffer.data(), line.c_str(), size);
  return CallLhaCommand(dialog, buffer.data(), size) == 0;
}

}  // namespace

NUVW_RESPONSE_TABLE(TArchiveDialog, TDialog)
ON_CHILD_NOTIFY(TArchiveDialog::kExtractId, BN_CLICKED, Extract);
ON_CHILD_NOTIFY(TArchiveDialog::kDeleteId, BN_CLICKED, Delete);
ON_CHILD_NOTIFY(TArchiveDialog::kAddId, BN_CLICKED, Add);
ON_CHILD_NOTIFY(TArchiveDialog::kSelectAllId, BN_CLICKED, SelectAll);
ON_CHILD_NOTIFY(TArchiveDialog::kDeselectAllId, BN_CLICKED, DeselectAll);
NUVW_END_RESPONSE_TABLE;

TArchiveDialog::TArchiveDialog(TWindow* parent, ArchiveSession& session)
    : TDialog(parent, IDD_ARCHIVE), m_session(session), m_list(new TListBox(this, kListId)) {}

void TArchiveDialog::SetupWindow() {
  TDialog::SetupWindow();
  // 1. The list's columns.
  m_list->SetTabStops(6, kTabStops);
  // 2., 3. A new archive has no members yet; any other is listed.
  if (m_session.newArchive)
    EnableMemberButtons(false);
  else
    Relist();
}

bool TArchiveDialog::Relist() {
  bool refused = false;
  m_count =
      ReadListing(HWindow, m_session.path.c_str(), m_session.listing, m_session.members, &refused);
  if (refused) {
    // As the OK button would; posted, as the dialog may still be opening, and nothing else
    // may be started before it closes.
    m_count = 0;
    m_list->ClearList();
    EnableMemberButtons(false);
    EnableWindow(GetDlgItem(HWindow, kAddId), FALSE);
    PostMessage(HWindow, WM_COMMAND, IDOK, 0);
    return false;
  }
  FillMemberList();
  return true;
}

void TArchiveDialog::FillMemberList() {
  ShowWindow(m_list->HWindow, SW_HIDE);
  m_list->ClearList();
  for (int i = 0; i < m_count; ++i) {
    if (m_list->AddString(MemberLine(m_session.members[i]).c_str()) < 0) {
      ShowError(HWindow, kStrNotAllShown);
      break;
    }
  }
  ShowWindow(m_list->HWindow, SW_SHOW);
  EnableMemberButtons(m_count != 0);
}

void TArchiveDialog::EnableMemberButtons(bool enable) {
  for (int id : {kExtractId, kDeleteId, kSelectAllId, kDeselectAllId})
    EnableWindow(GetDlgItem(HWindow, id), enable);
}

std::vector<std::string> TArchiveDialog::SelectedLines() {
  int indexes[kMaxListedMembers];
  int n = m_list->GetSelIndexes(indexes, kMaxListedMembers);
  std::vector<std::string> lines;
  for (int i = 0; i < n; ++i) {
    std::string line = m_list->GetString(indexes[i]);
    line.resize(win::CutToCharBoundary(line, kLineChars));
    lines.push_back(line);
  }
  return lines;
}

void TArchiveDialog::Report(const char* utf8Format, const std::string& what) {
  char text[256];
  wsprintf(text, win::ToCp932(utf8Format).c_str(),
           what.substr(0, win::CutToCharBoundary(what, 160)).c_str());
  ShowErrorText(HWindow, text);
}

std::string TArchiveDialog::ChooseTarget() {
  // 2. The drive to extract to.
  int chosen = m_session.drive;
  if (TDriveSelectDialog(this, &chosen).Execute() != IDOK) return {};
  // 3. A drive that can take it (the network refused).
  char letter = chosen >= 0 ? static_cast<char>('A' + chosen) : 0;
  int drive = m_session.frame->CheckDrive(letter, 1);
  if (drive < 0) return {};
  // 4. The tree of that drive, built when it is another.
  DriveTree& tree = *m_session.tree;
  int noted = tree.CurrentIndex();
  bool other = drive != m_session.drive;
  int initial = noted;
  if (other) {
    tree.SetDrive(drive);
    tree.Build();
    initial = 0;
  }
  // 5. The directory, picked in that tree.
  std::string path;
  int result = tree.Count() > 0 ? ChooseExtractDirectory(this, &tree, initial, &path) : -1;
  // 6. The tree screen's drive, tree and cursor as they were.
  if (other) {
    tree.Free(drive);
    tree.SetDrive(m_session.drive);
  }
  tree.Select(noted);
  // 7., 8. Nothing picked, or a directory that is not there: no target.
  if (result < 0) return {};
  if (dos::_dos_access(path.c_str(), 0) != 0) {
    ShowErrorText(HWindow, win::ToCp932("ディレクトリは存在しません"));
    return {};
  }
  // 9. The target ends in a separator.
  if (path.size() != 3) path += '\\';
  return path;
}

void TArchiveDialog::Extract(TMessage&) {
  // 1. The selected members.
  std::vector<std::string> lines = SelectedLines();
  if (lines.empty()) return;
  // 2.-9. The target directory.
  std::string target = ChooseTarget();
  if (target.empty()) return;
  // 10. The archive is unchanged: no new listing. A file of a member's name in the target
  //     is replaced only when the user agrees.
  ReplaceQuestion replace;
  replace.Begin();
  MemberCaption caption(HWindow);
  int n = 0;
  for (const std::string& line : lines) {
    std::string name = MemberNameOf(line);
    if (replace.Asks()) {
      ReplaceQuestion::Answer a = AskBeforeExtracting(replace, target, name);
      if (a == ReplaceQuestion::kAbort) break;
      if (a == ReplaceQuestion::kSkip) continue;
    }
    caption.Show("解凍中", name, ++n, static_cast<int>(lines.size()));
    if (!RunCommand(HWindow, "e " + m_session.path + " " + target + " " + name, kExtractBytes))
      Report("%s が解凍できませんでした", name);
  }
}

ReplaceQuestion::Answer TArchiveDialog::AskBeforeExtracting(ReplaceQuestion& replace,
                                                            const std::string& target,
                                                            const std::string& name) {
  // The member becomes the last part of its stored name, in the target; the list's column
  // pads the name with blanks.
  const size_t first = name.find_first_not_of(' ');
  const size_t last = name.find_last_not_of(' ');
  std::string file = first == std::string::npos ? "" : name.substr(first, last - first + 1);
  size_t cut = win::FindLastByte(file, '\\');
  if (cut != std::string::npos) file.erase(0, cut + 1);
  cut = file.rfind('/');
  if (cut != std::string::npos) file.erase(0, cut + 1);
  // The member's facts are looked up only for a file in the way: most extractions meet none.
  const FileFacts existing = FactsOfFile((target + file).c_str());
  if (!existing.found) return ReplaceQuestion::kReplace;
  FileFacts incoming;
  for (int i = 0; i < m_count; ++i)
    if (MemberNameOf(MemberLine(m_session.members[i])) == name)
      incoming = MemberFacts(m_session.members[i]);
  return replace.Ask(HWindow, file, incoming, existing);
}

void TArchiveDialog::Delete(TMessage&) {
  // 1. The selected members.
  std::vector<std::string> lines = SelectedLines();
  if (lines.empty()) return;
  // 2. Each one asked for, then deleted.
  int answer = 0;
  for (const std::string& line : lines) {
    std::string name = MemberNameOf(line);
    if (answer != kDeleteAll && !AskMemberDelete(this, name, &answer)) break;
    if (answer == kDeleteNo) continue;
    if (!RunCommand(HWindow, "d " + m_session.path + " " + name, kDeleteBytes))
      Report("%s が削除できませんでした", name);
  }
  // 3. The archive changed: list it again.
  Relist();
}

void TArchiveDialog::Add(TMessage&) {
  // 1. The file to add.
  char file[kMaxPath] = "*.*";
  std::string title = win::ToCp932("追加するファイルの選択");
  std::string filter = win::ToCp932("すべてのﾌｧｲﾙ (*.*)");
  filter.append(1, '\0').append("*.*").append(2, '\0');
  if (!BrowseForFile(HWindow, file, title.c_str(), filter.c_str(), 1)) return;
  // 2., 3. Add it and list the archive again.
  bool added = false;
  {
    MemberCaption caption(HWindow);
    std::string path = file;
    size_t slash = win::FindLastByte(path, '\\');
    caption.Show("追加中", slash == std::string::npos ? path : path.substr(slash + 1), 1, 1);
    added = RunCommand(HWindow, "a " + m_session.path + " " + file, kAddBytes);
  }
  if (!added) {
    Report("%s が追加できませんでした", file);
    return;
  }
  if (m_session.newArchive) NameMadeArchive(&m_session.path);
  Relist();
}

void TArchiveDialog::SelectAll(TMessage&) {
  m_list->SetSelIndexes(nullptr, -1, TRUE);
}

void TArchiveDialog::DeselectAll(TMessage&) {
  m_list->SetSelIndexes(nullptr, -1, FALSE);
}
