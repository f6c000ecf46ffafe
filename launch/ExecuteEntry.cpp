#include "launch/ExecuteEntry.h"

#include <algorithm>
#include <vector>

#include "common/ErrorBox.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "files/TFileWindow.h"
#include "launch/AssociationTable.h"
#include "launch/StartProgram.h"
#include "platform/dos/CurrentDir.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Sjis.h"

namespace {

constexpr int kEditChars = 126;
// Room for any value the profile layer keeps; a value is never cut here.
constexpr int kValueBytes = 1024;

std::string Lower(std::string s) {
  AnsiLower(s.data());
  return s;
}

std::string Upper(const std::string& s) {
  return AnsiUpperString(s);
}

// The current drive and directory become the program's own.
void ChangeToProgramDirectory(const std::string& stem) {
  size_t slash = win::FindLastByte(stem, '\\');
  bool hasDrive = stem.size() >= 2 && stem[1] == ':';
  if (hasDrive) {
    char letter = static_cast<char>(Upper(stem.substr(0, 1))[0]);
    if (letter >= 'A' && letter <= 'Z') dos::_chdrive(letter - 'A' + 1);
  }
  if (slash == std::string::npos) return;
  std::string dir = stem.substr(0, slash + 1);
  bool root = dir.size() == 1 || (hasDrive && dir.size() == 3);
  if (!root) dir.pop_back();
  dos::_chdir(dir.c_str());
}

}  // namespace

void SplitStem(const std::string& path, std::string* stem, std::string* ext) {
  size_t slash = win::FindLastByte(path, '\\');
  size_t colon = win::FindLastByte(path, ':');
  size_t start = 0;
  if (slash != std::string::npos) start = slash + 1;
  if (colon != std::string::npos && colon + 1 > start) start = colon + 1;
  size_t dot = win::FindLastByte(std::string_view(path).substr(start), '.');
  if (dot == std::string::npos) {
    *stem = path;
    ext->clear();
    return;
  }
  *stem = path.substr(0, start + dot);
  *ext = path.substr(start + dot + 1);
}

bool IsProgramExtension(const std::string& ext) {
  std::string up = Upper(ext);
  return up == "COM" || up == "EXE" || up == "BAT";
}

std::string BuildCommandLine(const std::string& stem, const std::string& ext) {
  const std::string lowerExt = Lower(ext);
  const std::string document = ext.empty() ? stem : stem + "." + lowerExt;
  if (IsProgramExtension(ext)) return document;
  std::string key = ext.empty() ? std::string(".") : lowerExt;
  std::vector<char> value(kValueBytes);
  GetProfileString(kExtensionsSection, key.c_str(), "", value.data(), kValueBytes);
  std::string command = value.data();
  if (command.empty()) return document;
  size_t caret = win::FindByte(command, '^');
  if (caret != std::string::npos) return command.replace(caret, 1, stem);
  // A value without a caret names only the program: the document follows it.
  if (command.back() != ' ') command += ' ';
  return command + document;
}

void ExecuteEntry(const ExecuteContext& c) {
  const std::string& pending = c.pending;
  if (c.busy) return;
  std::string stem, ext;
  if (pending.empty()) {
    // 1. No command line waiting: the entry under the cursor (a directory is entered).
    if (!c.fileScreen || !c.files || c.files->Count() == 0) return;
    FileEntry e = c.files->EntryAt(c.files->Cursor());
    if (e.IsDirectory()) {
      c.files->EnterDirectory();
      return;
    }
    auto path = JoinPath(c.files->Path(), e.Name);
    if (!path) return;
    stem = *path;
    ext = e.Ext;
  } else {
    // 2. A command line waiting: its program name and extension.
    SplitStem(pending, &stem, &ext);
  }
  // 3. The name in lower case.
  stem = Lower(stem);
  // 4., 5. The command line from the associations; a program starts in its own directory.
  std::string command = BuildCommandLine(stem, ext);
  if (IsProgramExtension(ext)) ChangeToProgramDirectory(stem);
  // 6. Ctrl held: the user edits the command line first.
  if (GetKeyState(VK_CONTROL) < 0) {
    size_t room = std::max<size_t>(kEditChars, command.size()) + 1;
    std::vector<char> buffer(room);
    lstrcpyn(buffer.data(), command.c_str(), static_cast<int>(room));
    TInputDialog edit(c.owner, LoadText(kStrExecuteCaption).c_str(),
                      LoadText(kStrExecutePrompt).c_str(), buffer.data(), static_cast<WORD>(room));
    if (edit.Execute() != IDOK) return;
    command = buffer.data();
  }
  // 7. Start it.
  StartProgram(c.owner ? c.owner->HWindow : nullptr, command);
}
