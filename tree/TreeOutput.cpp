#include "tree/TreeOutput.h"

#include <string_view>
#include <vector>

#include "common/ErrorBox.h"
#include "common/LockedBlock.h"
#include "common/WaitCursor.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"
#include "tree/TTreeOutputDialog.h"

namespace {

constexpr int kNameSize = 80;

// The line of each record, from the start record on, while the records are inside it. The
// path of a record below the root is the names of its ancestors from level 1 down: the last
// record seen at each level, once the start record's own ancestors are known.
template <typename Line>
bool ForEachLine(const TreeEntry* records, int start, int drive, bool fullPath, Line write) {
  int top = records[start].Level;
  std::vector<std::string> names(top + 1);
  for (int i = start - 1, want = top - 1; i >= 0 && want >= 1; --i)
    if (records[i].Level == want) names[want--] = records[i].Name;
  for (int r = start;; ++r) {
    const TreeEntry& e = records[r];
    std::string line;
    if (fullPath) {
      names.resize(e.Level + 1);
      names[e.Level] = e.Name;
      line = std::string(1, static_cast<char>('A' + drive)) + ":\\";
      for (int level = 1; level <= e.Level; ++level) {
        if (level > 1) line += '\\';
        line += names[level];
      }
    } else {
      line.assign(e.Level, '\t');
      line += e.Name;
    }
    line += "\r\n";
    if (!write(line)) return false;
    if (records[r + 1].Level == kEndLevel || records[r + 1].Level <= top) return true;
  }
}

void ShowNumberedError(HWND owner, const std::string& format, int number) {
  char text[120];
  wsprintf(text, format.c_str(), number);
  ShowErrorText(owner, text);
}

}  // namespace

std::string TreeOutputText(DriveTree& tree, int drive, bool fullPath) {
  std::string text;
  LockedBlock<TreeEntry> records = tree.Records();
  if (!records) return text;
  ForEachLine(records.get(), tree.CurrentIndex(), drive, fullPath, [&](const std::string& line) {
    text += line;
    return true;
  });
  return text;
}

std::string ProposedTreeOutputName(const std::string& currentPath) {
  std::string name = currentPath;
  // A trail byte 0x5C of a double-byte character is no backslash.
  if (name.empty() || win::FindLastByte(name, '\\') != name.size() - 1) name += '\\';
  return name + "TREE.TXT";
}

void OutputTree(TWindow* parent, DriveTree& tree, int drive, const std::string& currentPath,
                WORD& fullPath) {
  HWND owner = parent ? parent->HWindow : nullptr;
  // 2. A name the edit cannot hold whole would be written cut, as another file.
  const std::string proposed = ProposedTreeOutputName(currentPath);
  if (proposed.size() + 1 > static_cast<size_t>(kNameSize)) {
    ShowError(owner, kStrDirNameTooLong);
    return;
  }
  char name[kNameSize] = "";
  lstrcpyn(name, proposed.c_str(), kNameSize);
  // 3. Ask for the file name and the form.
  if (TTreeOutputDialog(parent, name, &fullPath).Execute() != IDOK) return;
  // 4. Create the file, for this program alone.
  int handle = -1;
  if (dos::_dos_createshared(name, 0, dos::OPEN_READWRITE | dos::SH_DENYRW, &handle) != 0) {
    ShowNumberedError(owner, LoadText(kStrCannotOpenFile), -1);
    return;
  }
  // 5. Wait cursor on, records locked.
  bool failed = false;
  {
    WaitCursor wait;
    LockedBlock<TreeEntry> records = tree.Records();
    // 6. Write the start directory's line and those below it.
    if (records) {
      failed = !ForEachLine(
          records.get(), tree.CurrentIndex(), drive, fullPath == 1, [&](const std::string& line) {
            unsigned written = 0;
            unsigned err =
                dos::_dos_write(handle, line.data(), static_cast<unsigned>(line.size()), &written);
            return err == 0 && written == line.size();
          });
    }
    // 7. Restore the cursor, unlock and close; a failed write or close is told.
    wait.Restore();
    records.Release();
  }
  if (dos::_dos_close(handle) != 0) failed = true;
  if (failed)
    ShowNumberedError(owner, win::ToCp932("ファイルの書き込みが出来ませんでした(%d)"), -1);
}
