#include "launch/EditorLaunch.h"

#include <string>

#include "common/CommandIds.h"
#include "common/Paths.h"
#include "common/Settings.h"
#include "files/TFileWindow.h"
#include "launch/StartProgram.h"
#include "launch/TEditorDialog.h"
#include "platform/win/base/Sjis.h"

WORD ViewerFlag = 0;

namespace {

constexpr const char* kDefaultProgram = "NOTEPAD.EXE";
constexpr UINT kFileNotFound = 2;

}  // namespace

const char* EditorKey() {
  return ViewerFlag ? "Viewer" : "Editor";
}

void LaunchEditor(TWindow* owner, TFileWindow* files, bool busy, bool fileScreen) {
  // 1., 2. Only a file under the cursor of the file screen, and never while busy.
  if (busy || !fileScreen || !files || files->Count() == 0) return;
  FileEntry e = files->EntryAt(files->Cursor());
  if (e.IsDirectory()) return;
  // 3. The editor (or viewer) program from the settings.
  std::string program = settings::String(settings::kMain, EditorKey(), kDefaultProgram, 79);
  HWND ownerWindow = owner ? owner->HWindow : nullptr;
  // An empty program would make the file itself the program: nothing is started, and the
  // user hears why.
  bool blank = program.find_first_not_of(" \t") == std::string::npos;
  auto path = JoinPath(files->Path(), e.FullName());
  if (blank || !path) {
    ReportStartFailure(ownerWindow, kFileNotFound);
    return;
  }
  // 4., 5. Start it with the file's full path.
  StartProgram(ownerWindow, program + " " + *path);
}

void EditEditorSetting(TWindow* parent, bool busy, bool fileScreen) {
  // 1. Only on the file screen, and never while busy.
  if (busy || !fileScreen) return;
  // 2., 3. The dialog shows the stored program.
  char text[TEditorDialog::kTextBytes] = {};
  lstrcpyn(text, settings::String(settings::kMain, EditorKey(), kDefaultProgram, 79).c_str(),
           sizeof text);
  if (TEditorDialog(parent, ViewerFlag ? IDD_VIEWER : IDD_EDITOR, text).Execute() != IDOK) return;
  // 5. OK stores the new one.
  settings::WriteString(settings::kMain, EditorKey(), text);
}
