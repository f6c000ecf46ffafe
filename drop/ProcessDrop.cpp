#include "drop/ProcessDrop.h"

#include <optional>
#include <vector>

#include "common/FrameServices.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "drop/DropCopy.h"
#include "drop/DropPaths.h"
#include "drop/DropRequest.h"
#include "drop/TDropConfirmDialog.h"
#include "ops/CopyRun.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TWindow.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/shell/DragDrop.h"

namespace drop {

namespace {

constexpr unsigned kFindItem = 0x37;   // read-only, hidden, system, directory, archive
constexpr unsigned kFindFiles = 0x27;  // read-only, hidden, system, archive

// The failure message of an item: its name, then what could not be done. No sound.
void ReportFailure(HWND owner, const std::string& name, int action) {
  std::string text = name + win::ToCp932(action == kActionMove ? " が移動できませんでした"
                                                               : " がコピーできませんでした");
  MessageBox(owner, text.c_str(), win::ToCp932("エラー").c_str(), MB_OK);
}

// One transfer by the copy engine; false when it failed. The paths arrive fitted to the
// system's buffers, or absent when they do not fit, which fails as well.
bool Transfer(FrameServices& frame, const std::optional<std::string>& source,
              const std::optional<std::string>& target, int action) {
  if (!source || !target) return false;
  DropRequest& request = TheDropRequest();
  request.source = source->c_str();
  request.target = target->c_str();
  request.mode = action == kActionMove ? TF_MOVE : TF_COPY;
  LRESULT result = PerformDropRequest(frame.Run());
  request = DropRequest{};
  return static_cast<SHORT>(result) != TF_FAILED;
}

// The directory's own files, in search order; nothing when its search pattern does not fit.
std::optional<std::vector<std::string>> FilesOf(const std::string& dir) {
  std::optional<std::string> pattern = JoinPath(dir, "*.*");
  if (!pattern) return std::nullopt;
  std::vector<std::string> names;
  dos::find_t found;
  for (unsigned rc = dos::_dos_findfirst(pattern->c_str(), kFindFiles, &found); rc == 0;
       rc = dos::_dos_findnext(&found)) {
    if (found.attrib & 0x10) continue;
    names.push_back(found.name);
  }
  return names;
}

}  // namespace

void ProcessDrop(HDROP drop, const std::string& targetDir, TWindow* owner, FrameServices& frame) {
  HWND ownerWindow = owner ? owner->HWindow : frame.FrameObject()->HWindow;
  // 1. Read the initial action and whether to ask.
  int action = settings::Int("DropMove", 0) == 1 ? kActionMove : kActionCopy;
  const bool confirm = settings::Int("DropKakunin", 1) == 1;
  int answer = 0;
  // A drop is one run for the question before replacing.
  ReplaceQuestion& replace = frame.Run().replace;
  if (!frame.Run().Active()) replace.Begin();
  // 2. Each dropped item in order.
  const UINT count = DragQueryFile(drop, 0xFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // a. Take its path. One too long for the system's buffers is reported, not skipped
    //    without a word.
    const UINT length = DragQueryFile(drop, i, nullptr, 0);
    std::string path(length + 1, '\0');
    DragQueryFile(drop, i, path.data(), length + 1);
    path.resize(length);
    if (length + 1 > static_cast<UINT>(kMaxPath)) {
      ReportFailure(ownerWindow, LastElement(path), action);
      continue;
    }
    // b. File or directory. A drive root has no entry of its own to find; it is a directory
    //    all the same.
    dos::find_t found;
    const bool isRoot = path.size() == 3 && path[1] == ':' && path[2] == '\\';
    const bool isDirectory = isRoot || (dos::_dos_findfirst(path.c_str(), kFindItem, &found) == 0 &&
                                        (found.attrib & 0x10));
    // c. Ask, unless told not to or answered for all.
    if (!confirm) {
      answer = kAnswerAll;
    } else if (answer != kAnswerAll) {
      TDropConfirmDialog dialog(owner, path, targetDir, isDirectory, &answer, &action);
      if (dialog.Execute() != IDOK) return;
      if (answer == kAnswerSkip) continue;
    }
    if (!isDirectory) {
      // d. A file: into the target directory under its own name.
      const std::string name = LastElement(path);
      if (!Transfer(frame, path, JoinPath(targetDir, name), action))
        ReportFailure(ownerWindow, name, action);
      if (replace.Aborted()) return;
      continue;
    }
    // e. A directory: only its own files, straight into the target. One whose files cannot
    //    even be searched for fails as a whole.
    const std::optional<std::vector<std::string>> names = FilesOf(path);
    if (!names) {
      ReportFailure(ownerWindow, LastElement(path), action);
      continue;
    }
    for (const std::string& name : *names) {
      if (!Transfer(frame, JoinPath(path, name), JoinPath(targetDir, name), action))
        ReportFailure(ownerWindow, LastElement(path), action);
      // Abort in the question before replacing ends the drop; what went stays.
      if (replace.Aborted()) return;
    }
  }
}

}  // namespace drop
