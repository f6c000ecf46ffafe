// GetOpenFileName in the Windows 3.1 form: the name edit, the file list of the chosen type or
// of a typed pattern, the directory list, the type and drive combo boxes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/DosCalls.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/controls/WinControls.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/CommDlgError.h"
#include "platform/win/dlg/DialogData.h"
#include "platform/win/dlg/DosPathText.h"
#include "platform/win/dlg/PlatformResources.h"
#include "platform/win/dlg/WinDlg.h"

namespace win::dlg {
namespace {

struct Filter {
  std::string description;
  std::string patterns;  // "*.TXT;*.DOC"
};

struct OpenState {
  OPENFILENAME* ofn = nullptr;
  std::string title;
  std::string dir;  // "C:\SUB", upper case
  std::string pattern;
  std::vector<Filter> filters;
  std::vector<std::string> dirPaths;  // the directory list's items
  std::vector<int> drives;            // the drive combo's items, 0 is A:
};

std::string Text(const char* utf8) {
  return ToCp932(utf8);
}

std::vector<Filter> ParseFilter(LPCSTR filter) {
  std::vector<Filter> out;
  if (filter == nullptr) return out;
  const char* p = filter;
  while (*p) {
    Filter f;
    f.description = p;
    p += std::strlen(p) + 1;
    f.patterns = p;
    p += std::strlen(p) + (*p ? 1 : 0);
    out.push_back(std::move(f));
    if (*p == '\0') break;
  }
  return out;
}

std::vector<std::string> SplitPatterns(const std::string& patterns) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= patterns.size()) {
    size_t at = FindByte(patterns, ';', start);
    if (at == std::string::npos) at = patterns.size();
    std::string p = patterns.substr(start, at - start);
    while (!p.empty() && p.front() == ' ') p.erase(p.begin());
    while (!p.empty() && p.back() == ' ') p.pop_back();
    if (!p.empty()) out.push_back(p);
    start = at + 1;
  }
  return out;
}

// What find-first gives for `pattern` in `dir`, as (name, attributes).
std::vector<std::pair<std::string, unsigned>> FindAll(const std::string& dir,
                                                      const std::string& pattern, unsigned attrib) {
  std::vector<std::pair<std::string, unsigned>> found;
  std::vector<win::DosFound> entries;
  if (win::Dos().Find(JoinDosPath(dir, pattern), attrib, &entries) != 0) return found;
  for (const win::DosFound& e : entries) found.emplace_back(e.name, e.attrib);
  return found;
}

bool DirectoryExists(const std::string& dir) {
  std::vector<win::DosFound> entries;
  unsigned r = win::Dos().Find(JoinDosPath(dir, "*.*"), win::kDosDirectory, &entries);
  return r == 0 || r == win::kDosNoMoreFiles;
}

bool FileExists(const std::string& path, bool* isDir) {
  unsigned attrib = 0;
  if (win::Dos().Attributes(path, &attrib) != 0) return false;
  *isDir = (attrib & win::kDosDirectory) != 0;
  return true;
}

void Message(HWND dialog, const OpenState& s, const std::string& text) {
  MessageBox(dialog, text.c_str(), s.title.c_str(), MB_OK | MB_ICONEXCLAMATION);
}

std::string Lower(std::string s) {
  AnsiLower(s.data());
  return s;
}

void FillFiles(HWND dialog, OpenState& s) {
  HWND list = GetDlgItem(dialog, kFileList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& p : SplitPatterns(s.pattern)) {
    for (const auto& [name, attrib] : FindAll(s.dir, p, win::kDosReadOnly | win::kDosArchive)) {
      if (attrib & win::kDosDirectory) continue;
      std::string shown = Lower(name);
      if (SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                      reinterpret_cast<LPARAM>(shown.c_str())) >= 0)
        continue;
      SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
    }
  }
}

// The directory list: the path from the root down, then the subdirectories, indented.
void FillDirectories(HWND dialog, OpenState& s) {
  HWND list = GetDlgItem(dialog, kDirList);
  SendMessage(list, LB_RESETCONTENT, 0, 0);
  s.dirPaths.clear();
  std::string path = s.dir.substr(0, 3);
  auto add = [&](const std::string& shown, const std::string& full, int depth) {
    std::string item(static_cast<size_t>(depth) * 2, ' ');
    item += shown;
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    s.dirPaths.push_back(full);
  };
  add(Lower(path), path, 0);
  int depth = 1;
  size_t start = 3;
  while (start < s.dir.size()) {
    size_t at = FindByte(s.dir, '\\', start);
    if (at == std::string::npos) at = s.dir.size();
    std::string part = s.dir.substr(start, at - start);
    path = JoinDosPath(path, part);
    add(Lower(part), path, depth++);
    start = at + 1;
  }
  int current = static_cast<int>(s.dirPaths.size()) - 1;
  for (const auto& [name, attrib] : FindAll(s.dir, "*.*", win::kDosDirectory)) {
    if (!(attrib & win::kDosDirectory) || name == std::string(".") || name == std::string(".."))
      continue;
    add(Lower(name), JoinDosPath(s.dir, name), depth);
  }
  SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(current), 0);
  SetDlgItemText(dialog, kDirText, Lower(s.dir).c_str());
}

void FillDrives(HWND dialog, OpenState& s) {
  HWND combo = GetDlgItem(dialog, kDriveCombo);
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  s.drives.clear();
  int selected = -1;
  for (int d = 0; d < 26; ++d) {
    std::optional<win::DosDrive> info = win::Dos().Drive(d);
    if (!info) continue;
    std::string item = std::string(1, static_cast<char>('a' + d)) + ":";
    if (info->network) item += " " + ToCp932(info->hostRoot);
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    if ('A' + d == s.dir[0]) selected = static_cast<int>(s.drives.size());
    s.drives.push_back(d);
  }
  SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void ChangeDirectory(HWND dialog, OpenState& s, const std::string& dir) {
  s.dir = dir;
  FillDirectories(dialog, s);
  FillFiles(dialog, s);
  FillDrives(dialog, s);
}

std::string CurrentDirOf(int drive) {
  std::optional<std::string> dir = win::Dos().CurrentDirectory(drive);
  if (!dir) {
    std::string root = "A:\\";
    root[0] = static_cast<char>('A' + drive);
    return root;
  }
  return AnsiUpperString(dir->c_str());
}

// Reads the typed text against the dialog's directory, another drive's current one if named.
std::string ResolveTyped(const OpenState& s, const std::string& typed) {
  std::string current = s.dir;
  if (typed.size() >= 2 && typed[1] == ':' && (typed.size() == 2 || typed[2] != '\\')) {
    char d = static_cast<char>(typed[0] & ~0x20);
    if (d >= 'A' && d <= 'Z' && d != s.dir[0]) current = CurrentDirOf(d - 'A');
  }
  return ResolveDosPath(current, typed);
}

bool WriteResult(HWND dialog, OpenState& s, const std::string& path) {
  OPENFILENAME* ofn = s.ofn;
  if (ofn->lpstrFile == nullptr || ofn->nMaxFile <= path.size()) {
    SetCommDlgError(FNERR_BUFFERTOOSMALL);
    if (ofn->lpstrFile && ofn->nMaxFile >= 2) {
      // Windows puts the size it needs in the first two bytes.
      WORD need = static_cast<WORD>(path.size() + 1);
      std::memcpy(ofn->lpstrFile, &need, sizeof need);
    }
    EndDialog(dialog, -1);
    return false;
  }
  std::memcpy(ofn->lpstrFile, path.c_str(), path.size() + 1);
  std::string dir, name;
  SplitDosPath(path, &dir, &name);
  ofn->nFileOffset = static_cast<WORD>(path.size() - name.size());
  size_t ext = ExtensionStart(name);
  ofn->nFileExtension =
      static_cast<WORD>(ext == std::string::npos ? path.size() : ofn->nFileOffset + ext);
  if (ofn->lpstrFileTitle && ofn->nMaxFileTitle > 0)
    lstrcpyn(ofn->lpstrFileTitle, name.c_str(), static_cast<int>(ofn->nMaxFileTitle));
  if (IsDlgButtonChecked(dialog, kReadOnlyCheck) == BST_CHECKED)
    ofn->Flags |= OFN_READONLY;
  else
    ofn->Flags &= ~OFN_READONLY;
  ofn->nFilterIndex =
      static_cast<DWORD>(SendDlgItemMessage(dialog, kTypeCombo, CB_GETCURSEL, 0, 0) + 1);
  return true;
}

// OK: a pattern filters the list, a directory is entered, a file ends the dialog.
void OnOk(HWND dialog, OpenState& s) {
  char buf[260] = {};
  GetDlgItemText(dialog, kFileNameEdit, buf, sizeof buf);
  std::string typed = buf;
  while (!typed.empty() && typed.front() == ' ') typed.erase(typed.begin());
  while (!typed.empty() && typed.back() == ' ') typed.pop_back();
  if (typed.empty()) return;

  std::string full = ResolveTyped(s, typed);
  std::string dir, name;
  SplitDosPath(full, &dir, &name);
  if (full.empty() || dir.empty()) {
    Message(dialog, s, typed + "\n" + Text("ファイル名が正しくありません。"));
    return;
  }
  bool isDir = false;
  if (name.empty() || (FileExists(full, &isDir) && isDir)) {
    if (!DirectoryExists(full)) {
      Message(dialog, s, typed + "\n" + Text("パスが見つかりません。\nパス名を確認してください。"));
      return;
    }
    ChangeDirectory(dialog, s, full);
    SetDlgItemText(dialog, kFileNameEdit, s.pattern.c_str());
    return;
  }
  bool exists = FileExists(full, &isDir);
  // A name typed without an extension gets the default one, unless it exists as it is.
  if (!exists && ExtensionStart(name) == std::string::npos && s.ofn->lpstrDefExt &&
      *s.ofn->lpstrDefExt) {
    name += "." + AnsiUpperString(s.ofn->lpstrDefExt);
    full = JoinDosPath(dir, name);
    exists = FileExists(full, &isDir);
  }
  if (HasWildcards(name)) {
    if (!DirectoryExists(dir)) {
      Message(dialog, s, typed + "\n" + Text("パスが見つかりません。\nパス名を確認してください。"));
      return;
    }
    s.pattern = name;
    if (dir != s.dir) {
      ChangeDirectory(dialog, s, dir);
    } else {
      FillFiles(dialog, s);
    }
    SetDlgItemText(dialog, kFileNameEdit, name.c_str());
    return;
  }
  if ((s.ofn->Flags & (OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST)) && !DirectoryExists(dir)) {
    Message(dialog, s, typed + "\n" + Text("パスが見つかりません。\nパス名を確認してください。"));
    return;
  }
  if ((s.ofn->Flags & OFN_FILEMUSTEXIST) && !exists) {
    Message(dialog, s,
            typed + "\n" + Text("ファイルが見つかりません。\nファイル名を確認してください。"));
    return;
  }
  if (WriteResult(dialog, s, full)) EndDialog(dialog, IDOK);
}

void OnInit(HWND dialog, OpenState& s) {
  OPENFILENAME* ofn = s.ofn;
  SetWindowText(dialog, s.title.c_str());
  if (ofn->Flags & OFN_HIDEREADONLY) ShowWindow(GetDlgItem(dialog, kReadOnlyCheck), SW_HIDE);
  CheckDlgButton(dialog, kReadOnlyCheck, (ofn->Flags & OFN_READONLY) ? 1 : 0);

  s.filters = ParseFilter(ofn->lpstrFilter);
  HWND types = GetDlgItem(dialog, kTypeCombo);
  for (const Filter& f : s.filters)
    SendMessage(types, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
  size_t index = ofn->nFilterIndex > 0 ? ofn->nFilterIndex - 1 : 0;
  if (index >= s.filters.size()) index = 0;
  s.pattern = s.filters.empty() ? "*.*" : s.filters[index].patterns;
  SendMessage(types, CB_SETCURSEL, static_cast<WPARAM>(s.filters.empty() ? -1 : index), 0);

  // The initial directory: given, else that of the initial name, else the current one.
  std::string initial = ofn->lpstrFile ? ofn->lpstrFile : "";
  std::string dir, name;
  SplitDosPath(initial, &dir, &name);
  std::string current = CurrentDirOf(win::Dos().CurrentDrive());
  s.dir = current;
  std::string start = ofn->lpstrInitialDir && *ofn->lpstrInitialDir
                          ? ResolveDosPath(current, ofn->lpstrInitialDir)
                          : (!dir.empty() ? ResolveTyped(s, dir) : current);
  if (!start.empty() && DirectoryExists(start)) s.dir = start;
  if (HasWildcards(name)) s.pattern = name;
  SendDlgItemMessage(dialog, kFileNameEdit, EM_LIMITTEXT, 127, 0);
  SetDlgItemText(dialog, kFileNameEdit, name.empty() ? s.pattern.c_str() : name.c_str());
  ChangeDirectory(dialog, s, s.dir);
}

BOOL OpenFileProc(HWND dialog, UINT msg, WPARAM wParam, LPARAM lParam) {
  auto* s = DialogState<OpenState>(dialog, msg, lParam);
  if (s == nullptr) return FALSE;
  switch (msg) {
    case WM_INITDIALOG:
      OnInit(dialog, *s);
      return TRUE;
    case WM_COMMAND: {
      int id = LOWORD(wParam);
      int code = HIWORD(wParam);
      if (id == IDOK) {
        OnOk(dialog, *s);
      } else if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
      } else if (id == kFileList && code == LBN_SELCHANGE) {
        char item[64] = {};
        LRESULT sel = SendDlgItemMessage(dialog, kFileList, LB_GETCURSEL, 0, 0);
        if (sel >= 0) {
          SendDlgItemMessage(dialog, kFileList, LB_GETTEXT, static_cast<WPARAM>(sel),
                             reinterpret_cast<LPARAM>(item));
          SetDlgItemText(dialog, kFileNameEdit, item);
        }
      } else if (id == kFileList && code == LBN_DBLCLK) {
        OnOk(dialog, *s);
      } else if (id == kDirList && code == LBN_DBLCLK) {
        LRESULT sel = SendDlgItemMessage(dialog, kDirList, LB_GETCURSEL, 0, 0);
        if (sel >= 0 && static_cast<size_t>(sel) < s->dirPaths.size())
          ChangeDirectory(dialog, *s, s->dirPaths[static_cast<size_t>(sel)]);
      } else if (id == kTypeCombo && code == CBN_SELCHANGE) {
        LRESULT sel = SendDlgItemMessage(dialog, kTypeCombo, CB_GETCURSEL, 0, 0);
        if (sel >= 0 && static_cast<size_t>(sel) < s->filters.size()) {
          s->pattern = s->filters[static_cast<size_t>(sel)].patterns;
          FillFiles(dialog, *s);
          SetDlgItemText(dialog, kFileNameEdit, s->pattern.c_str());
        }
      } else if (id == kDriveCombo && code == CBN_SELCHANGE) {
        LRESULT sel = SendDlgItemMessage(dialog, kDriveCombo, CB_GETCURSEL, 0, 0);
        if (sel >= 0 && static_cast<size_t>(sel) < s->drives.size()) {
          int d = s->drives[static_cast<size_t>(sel)];
          if (!win::Dos().DriveReady(d)) {
            char text[80];
            std::snprintf(text, sizeof text, "%c: ", 'A' + d);
            Message(dialog, *s, text + Text("ドライブの準備ができていません。"));
            FillDrives(dialog, *s);
          } else {
            ChangeDirectory(dialog, *s, CurrentDirOf(d));
          }
        }
      }
      return TRUE;
    }
    default:
      return FALSE;
  }
}

}  // namespace
}  // namespace win::dlg

BOOL GetOpenFileName(OPENFILENAME* ofn) {
  using namespace win::dlg;
  SetCommDlgError(0);
  if (ofn == nullptr || ofn->lStructSize != sizeof(OPENFILENAME)) {
    SetCommDlgError(CDERR_STRUCTSIZE);
    return FALSE;
  }
  win::RegisterDialogClasses();
  OpenState state;
  state.ofn = ofn;
  state.title = ofn->lpstrTitle ? ofn->lpstrTitle : win::ToCp932("ファイルを開く");
  int result = DialogBoxParam(nullptr, MAKEINTRESOURCE(kOpenFileTemplate), ofn->hwndOwner,
                              OpenFileProc, reinterpret_cast<LPARAM>(&state));
  if (result == -1 && CommDlgExtendedError() == 0) SetCommDlgError(CDERR_DIALOGFAILURE);
  return result == IDOK ? TRUE : FALSE;
}
