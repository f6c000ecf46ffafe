#include "files/MarkFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/FrameServices.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "files/TFileWindow.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Sjis.h"

namespace {

// The program-wide mark-all request: set by CM_MARKALL, consumed by CM_MARK.
bool g_markAllRequest = false;

constexpr int kPatternSize = 13;  // 12 characters and the zero

bool AskPattern(TWindow* owner, UINT captionId, UINT promptId, char* text) {
  const std::string caption = LoadText(captionId);
  const std::string prompt = LoadText(promptId);
  return TInputDialog(owner, caption.c_str(), prompt.c_str(), text, kPatternSize).Execute() == IDOK;
}

// The classic view takes a DOS name; the long-name view any pattern of names in the listed
// directory, which a path separator would leave.
bool IsValidPattern(const char* text, bool longView) {
  if (!longView) return IsValidShortName(text);
  const std::string_view t(text);
  return win::FindByte(t, '\\') == std::string_view::npos && t.find('/') == std::string_view::npos;
}

// Marks each unmarked file record of DOS name `found`; returns how many.
int MarkFound(TFileWindow& files, LockedBlock<FileEntry>& records, char* found) {
  AnsiUpper(found);
  int marked = 0;
  for (int i = 0; i < files.Count(); ++i) {
    FileEntry& e = records[i];
    if (e.IsMarked() || e.IsDirectory()) continue;
    if (lstrcmp(found, e.FullName().c_str()) != 0) continue;
    files.SetMark(e, true);
    ++marked;
  }
  return marked;
}

}  // namespace

int MarkMatching(TFileWindow& files, const char* pattern) {
  // 4. The search path: the listed directory and the pattern.
  const std::optional<std::string> searchPath = JoinPath(files.Path(), pattern);
  if (!searchPath) return -1;
  // 5. Mark each listed file the search finds, under the wait cursor.
  WaitCursor wait;
  auto records = files.Records();
  if (!records) return 0;
  int marked = 0;
  if (files.HostNames()) {
    // The long-name view: the pattern matches host names, and DOS names where it is one.
    dos::long_find_t found{};
    for (unsigned r = dos::LongFindFirst(searchPath->c_str(), 0x27, &found); r == 0;
         r = dos::LongFindNext(&found))
      marked += MarkFound(files, records, found.name);
  } else {
    dos::find_t found{};
    for (unsigned r = dos::_dos_findfirst(searchPath->c_str(), 0x27, &found); r == 0;
         r = dos::_dos_findnext(&found))
      marked += MarkFound(files, records, found.name);
  }
  // 6. Unlock.
  records.Release();
  return marked;
}

void MarkByPattern(FrameServices& frame, TFileWindow* files) {
  const bool request = std::exchange(g_markAllRequest, false);
  if (!files || frame.Busy() || !frame.FileMode() || files->Count() == 0) return;
  // 1. The pattern starts as the mask.
  char pattern[kPatternSize] = {};
  const std::string& mask = files->Mask();
  std::memcpy(pattern, mask.data(), std::min<size_t>(mask.size(), kPatternSize - 1));
  // 2. Ask for it, unless all are to be marked.
  if (!request) {
    if (!AskPattern(frame.FrameObject(), kStrMarkCaption, kStrMarkPrompt, pattern)) return;
    if (!IsValidPattern(pattern, files->HostNames() != nullptr)) {
      ShowError(frame.FrameObject()->HWindow, kStrBadFileName);
      return;
    }
  }
  // 3. Mark the matching files (the request is already cleared). A directory too deep for
  //    the search path marks nothing and says so; repaint when any was marked.
  const int marked = MarkMatching(*files, pattern);
  if (marked < 0) {
    ShowError(frame.FrameObject()->HWindow, kStrDirNameTooLong);
    return;
  }
  if (marked > 0) {
    InvalidateRect(files->HWindow, nullptr, TRUE);
    files->UpdateStatus();
  }
}

void MarkAll(FrameServices& frame) {
  g_markAllRequest = true;
  SendMessage(frame.FrameObject()->HWindow, WM_COMMAND, CM_MARK, 0);
}

void SetDisplayMask(FrameServices& frame, TFileWindow* files) {
  if (!files || frame.Busy() || !frame.FileMode()) return;
  // 1. Ask for the mask, starting from all files.
  char mask[kPatternSize] = "*.*";
  if (!AskPattern(frame.FrameObject(), kStrDisplayMaskCaption, kStrFileNamePrompt, mask)) return;
  // 2. Refuse a name DOS would not take (in the long-name view, a path).
  if (!IsValidPattern(mask, LongNameView())) {
    ShowError(frame.FrameObject()->HWindow, kStrBadFileName);
    return;
  }
  // 3. List the directory again through it.
  files->SetMask(mask);
  files->ReadList();
  files->ApplySavedSort();
}
