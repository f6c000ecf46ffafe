#include "ops/FileCopyStep.h"

#include <optional>

#include "common/ErrorBox.h"
#include "common/LongEntry.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "files/TFileWindow.h"
#include "ops/CopyFileLine.h"
#include "ops/LongNewName.h"
#include "ops/NewName.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TFileCopyDialog.h"
#include "ops/TransferFile.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr int kNameSize = 13;

void SetCaption(CopyRun& run, const char* format, int n, int of) {
  if (!run.Progress()) return;
  char caption[WSPRINTF_LIMIT];
  wsprintf(caption, win::ToCp932(format).c_str(), n, of);
  SetWindowText(run.Progress()->HWindow, caption);
}

// A new empty file of host name `name` in `dir`, and its DOS name.
std::optional<std::string> MakeEmptyTarget(const std::string& dir, const std::string& name) {
  int handle = -1;
  if (dos::LongCreateNew(dos::LongPath::Sjis(JoinLongPath(dir, name)), dos::A_NORMAL, &handle))
    return std::nullopt;
  dos::_dos_close(handle);
  std::optional<dos::long_find_t> made = LongEntryByHostName(dir, name);
  if (!made) return std::nullopt;
  return std::string(made->name);
}

}  // namespace

FileCopyStep::FileCopyStep(TFileWindow* files, WORD method)
    : m_files(files),
      m_records(files->Records()),
      m_method(method),
      m_count(files->Count()),
      m_markCount(files->MarkCount()) {}

bool FileCopyStep::Step(CopyRun& run, short* result) {
  // 1. Paused or already in a step: wait.
  if (run.state == CopyRun::kIdle || m_inStep) return false;
  m_inStep = true;
  // A large file goes on where the last tick left it.
  if (run.TransferPending()) {
    *result = ContinueTransfer(run);
    FileEnded(run, *result);
    m_inStep = false;
    return true;
  }
  // 2. The next marked file; none left finishes the run.
  while (m_index < m_count && m_records && !(m_records[m_index].State & FE_MARKED)) ++m_index;
  if (m_index >= m_count || !m_records) {
    run.state = CopyRun::kFinishing;
    *result = TF_DONE;
    m_inStep = false;
    return true;
  }
  // 3. Paths that do not fit fail as the file's copy, never as a cut name.
  m_name = m_records[m_index].FullName();
  std::optional<std::string> source = JoinPath(run.sourceRoot, m_name);
  std::optional<std::string> target = JoinPath(run.targetRoot, m_name);
  SetFileLine(run, kStrLineCopying, m_name.c_str());
  run.bytes.StartFile(m_records[m_index].Size);
  // 4., 5. Copy, move or copy under a new name, and show the result.
  *result = source && target ? Transfer(run, m_name, *source, *target) : TF_FAILED;
  FileEnded(run, *result);
  // 7. Out of the step.
  m_inStep = false;
  return true;
}

void FileCopyStep::FileEnded(CopyRun& run, short result) {
  if (result == TF_PENDING) return;
  run.bytes.EndFile();
  ShowFileResult(run, result, m_method == TFileCopyDialog::kMove, m_name.c_str());
  ++m_index;
  ++m_processed;
}

short FileCopyStep::Transfer(CopyRun& run, const std::string& name, const std::string& source,
                             const std::string& target) {
  if (m_method == TFileCopyDialog::kMove) {
    SetCaption(run, "ファイル移動中 (%d/%d)", m_processed + 1, m_markCount);
    return TransferFile(run, source.c_str(), target.c_str(), TF_MOVE);
  }
  SetCaption(run, "ファイルコピー中 (%d/%d)", m_processed + 1, m_markCount);
  if (m_method != TFileCopyDialog::kCopyRenamed)
    return TransferFile(run, source.c_str(), target.c_str(), TF_COPY);
  std::string renamed = NewTarget(run, name);
  if (renamed.empty()) return TF_FAILED;
  return TransferFile(run, source.c_str(), renamed.c_str(), TF_COPY);
}

std::string FileCopyStep::NewTarget(CopyRun& run, const std::string& name) {
  // 1. Ask for the new name, the file's own to begin with: its host name in the long-name
  // view, which takes one of up to 255 bytes.
  const bool longNames = LongNameView();
  std::string host;
  const std::string shown = longNames ? PromptNameOf(run.sourceRoot, name, &host) : name;
  const int size = longNames ? kLongNameEdit : kNameSize;
  char entered[kLongNameEdit] = {};
  lstrcpyn(entered, shown.c_str(), size);
  char prompt[WSPRINTF_LIMIT];
  wsprintf(prompt, LoadText(kStrNewNamePrompt).c_str(), shown.c_str());
  std::string caption = LoadText(kStrRenameFileCaption);
  TWindow* owner = TWindow::FromHandle(run.MainWindow());
  // 2. Cancelled: no copy of this file.
  if (TInputDialog(owner, caption.c_str(), prompt, entered, static_cast<WORD>(size)).Execute() !=
      IDOK)
    return "";
  if (longNames) return NewLongTarget(run, name, entered);
  // 3. Nor may the name be empty or lead out of the target directory.
  if (!*entered || !IsValidShortName(entered) || !IsCreatableName(entered)) {
    ShowError(run.MainWindow(), kStrBadFileName);
    return "";
  }
  // 4. Another directory or another name: the new target.
  if (lstrcmpi(run.sourceRoot.c_str(), run.targetRoot.c_str()) != 0 ||
      lstrcmpi(entered, name.c_str()) != 0) {
    std::optional<std::string> target = JoinPath(run.targetRoot, entered);
    return target ? *target : "";
  }
  // 5., 6. The same name in the same directory is refused.
  ShowError(run.MainWindow(), kStrSameNameSameDirectory);
  return "";
}

std::string FileCopyStep::NewLongTarget(CopyRun& run, const std::string& name,
                                        const std::string& entered) {
  // 3. A name the host cannot take.
  std::string takenDos;
  const LongNameVerdict verdict = CheckLongName(run.targetRoot, entered, nullptr, &takenDos);
  if (verdict == LongNameVerdict::kBad) {
    ShowError(run.MainWindow(), kStrBadFileName);
    return "";
  }
  // 5., 6. The file itself, by any of its names, in its own directory is refused.
  const bool sameDirectory = lstrcmpi(run.sourceRoot.c_str(), run.targetRoot.c_str()) == 0;
  if (sameDirectory && verdict == LongNameVerdict::kTaken &&
      lstrcmpi(takenDos.c_str(), name.c_str()) == 0) {
    ShowError(run.MainWindow(), kStrSameNameSameDirectory);
    return "";
  }
  // 4. A name another entry has is that entry, replaced as a copy replaces a target; a new
  // one is given whole, and made first when the 80 bytes of a DOS path cannot hold it.
  if (verdict == LongNameVerdict::kTaken) return JoinPath(run.targetRoot, takenDos).value_or("");
  if (std::optional<std::string> whole = JoinPath(run.targetRoot, entered)) return *whole;
  if (JoinPath(run.targetRoot, std::string(12, 'X'))) {
    std::optional<std::string> alias = MakeEmptyTarget(run.targetRoot, entered);
    std::optional<std::string> target = alias ? JoinPath(run.targetRoot, *alias) : std::nullopt;
    // Named like the source, the target would stand for the source's own long name.
    if (target && lstrcmpi(alias->c_str(), name.c_str()) != 0) return *target;
    if (target) dos::_dos_delete(target->c_str());
    if (!alias) return "";  // the file could not be made: the copy fails as any other
  }
  ShowError(run.MainWindow(), kStrDirNameTooLong);
  return "";
}

void FileCopyStep::Finished(CopyRun&) {
  // The run has cleared the busy flag; the records are let go before a move lists afresh.
  m_records.Release();
  if (m_method != TFileCopyDialog::kMove) return;
  m_files->ReadList();
  m_files->ApplySavedSort();
}
