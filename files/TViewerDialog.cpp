#include "files/TViewerDialog.h"

#include <algorithm>

#include "common/CommandIds.h"
#include "common/ErrorBox.h"
#include "common/Settings.h"
#include "files/TFileWindow.h"
#include "files/TViewerEdit.h"
#include "files/ViewerFile.h"
#include "files/ViewerLines.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"

namespace {

constexpr int kEditId = 45;
constexpr int kCharsPerLine = 132;
constexpr unsigned kMaxText = 65535;

void ShowNumberedError(HWND owner, UINT stringId, int number) {
  char text[120];
  wsprintf(text, LoadText(stringId).c_str(), number);
  ShowErrorText(owner, text);
}

}  // namespace

TViewerDialog::TViewerDialog(TWindow* parent, const std::string& path)
    : TDialog(parent, IDD_TEXTVIEWER), m_path(path), m_edit(new TViewerEdit(this, kEditId)) {}

void TViewerDialog::SetupWindow() {
  TDialog::SetupWindow();
  // 1. Tab stops every "TabSize" characters.
  int tab = 4 * settings::Int("TabSize", 4);
  m_edit->SetTabStops(1, &tab);
  // 2. Read up to "Filetype" lines.
  int lineLimit = settings::Int("Filetype", 600);
  unsigned textLimit =
      static_cast<unsigned>(std::clamp<long>(long{lineLimit} * kCharsPerLine, 1, kMaxText));
  m_edit->LimitText(static_cast<int>(textLimit));
  ReadLines(lineLimit, textLimit);
  // 5. Open with no text selected.
  PostMessage(m_edit->HWindow, WM_KEYDOWN, VK_LEFT, 0);
  PostMessage(m_edit->HWindow, WM_KEYUP, VK_LEFT, 0);
}

void TViewerDialog::ReadLines(int lineLimit, unsigned textLimit) {
  // 3. Open the file, or open empty.
  ViewerFile file;
  if (int err = file.Open(m_path.c_str())) {
    ShowNumberedError(HWindow, kStrCannotOpenFile, err);
    return;
  }
  // 4. The lines are gathered and inserted at the caret at once: the same text as one
  // insertion per line, without re-laying out the control for every line.
  std::string text;
  long offset = 0;
  unsigned char window[kViewerWindow];
  for (int lines = 0; lines < lineLimit; ++lines) {
    int got = 0;
    if (int err = file.ReadAt(offset, reinterpret_cast<char*>(window), kViewerWindow, &got)) {
      ShowNumberedError(HWindow, kStrCannotReadFile, err);
      break;
    }
    if (got == 0) break;
    ViewerLine line = BuildViewerLine(window, got);
    offset += line.consumed;
    text += line.text;
    text += "\r\n";
    if (line.stop) break;
  }
  file.Close();
  m_edit->Insert(text.c_str());
  // The control's capacity cuts the text: say so rather than show a file cut short.
  if (text.size() > textLimit)
    ShowErrorText(HWindow, win::ToCp932("ファイルの全てを表示できませんでした"));
}

void ViewFile(TWindow* parent, TFileWindow& files) {
  if (files.Count() == 0) return;
  FileEntry entry = files.EntryAt(files.Cursor());
  if (entry.IsDirectory()) return;
  std::string path = files.Path();
  if (path.size() != 3) path += '\\';
  path += entry.FullName();
  TViewerDialog(parent, path).Execute();
}
