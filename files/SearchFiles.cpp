#include "files/SearchFiles.h"

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/ErrorBox.h"
#include "common/LockedBlock.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "files/TSearchResultDialog.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"

namespace {

constexpr unsigned kFileMask = 0x27;  // read-only, hidden, system, archive; no directories
constexpr int kPatternSize = 13;      // 12 characters

// The result block, locked for the length of the command.
class ResultLines {
 public:
  explicit ResultLines(char* block) : m_block(block) {}
  int Used() const { return m_used; }
  bool Room(int lines) const { return m_used + lines <= kSearchLines; }
  // False when the text does not fit a line: it is never cut.
  bool Fits(const std::string& text) const {
    return text.size() < static_cast<size_t>(kSearchLineBytes);
  }
  void Add(const std::string& text) {
    std::memcpy(m_block + m_used * kSearchLineBytes, text.c_str(), text.size() + 1);
    ++m_used;
  }
  const char* Data() const { return m_block; }

 private:
  char* m_block;
  int m_used = 0;
};

// The names of the records on the way from the root to the one last visited, by level: the
// nearest earlier record one level up is always the last one seen at that level, so the walk
// backwards from each record is done once, for the start record, and then kept as it goes.
class Ancestry {
 public:
  Ancestry(const TreeEntry* records, int start) {
    int level = records[start].Level;
    m_names.resize(level + 1);
    m_names[level] = records[start].Name;
    for (int i = start - 1, want = level - 1; i >= 0 && want >= 0; --i) {
      if (records[i].Level == want) m_names[want--] = records[i].Name;
    }
  }
  void Visit(const TreeEntry& r) {
    m_names.resize(r.Level + 1);
    m_names[r.Level] = r.Name;
  }
  // The directory's full path from the root's own name (the drive, a colon and a
  // backslash); nothing when it does not fit in kMaxPath bytes.
  std::optional<std::string> Path() const {
    std::optional<std::string> path = m_names.front();
    for (size_t i = 1; path && i < m_names.size(); ++i) path = JoinPath(*path, m_names[i]);
    return path;
  }

 private:
  std::vector<std::string> m_names;
};

// One queued message, if any; kQuit when it ends the program or its window.
SearchEnd ServeOneMessage(HWND owner) {
  MSG msg;
  if (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return SearchEnd::kQuit;
    }
    DispatchMessage(&msg);
  }
  return owner && !IsWindow(owner) ? SearchEnd::kQuit : SearchEnd::kDone;
}

// The walk into the result lines.
SearchEnd Walk(HWND owner, const TreeEntry* records, int start, const char* pattern,
               ResultLines& lines, int* found, bool* leftOut) {
  int top = records[start].Level;
  Ancestry ancestry(records, start);
  for (int r = start;; ++r) {
    // a. One queued message.
    if (ServeOneMessage(owner) == SearchEnd::kQuit) return SearchEnd::kQuit;
    // b. The wait cursor; the end of the records ends the walk.
    WaitCursor wait;
    if (records[r].Level == kEndLevel) return SearchEnd::kDone;
    // c. The directory's full path.
    if (r != start) ancestry.Visit(records[r]);
    const std::optional<std::string> dir = ancestry.Path();
    // d. Stop when no line is left.
    if (!lines.Room(1)) return SearchEnd::kFull;
    // e. Search the directory. One too deep for its search path is left out, and
    //    the user is told that not every file was searched.
    const std::optional<std::string> wanted = dir ? JoinPath(*dir, pattern) : std::nullopt;
    if (!wanted) *leftOut = true;
    bool first = true;
    dos::find_t f;
    for (unsigned err = wanted ? dos::_dos_findfirst(wanted->c_str(), kFileMask, &f) : 1; err == 0;
         err = dos::_dos_findnext(&f)) {
      std::string line = "    ";
      line += f.name;
      if (!lines.Room(first ? 2 : 1) || !lines.Fits(*dir)) return SearchEnd::kFull;
      if (first) lines.Add(*dir);
      first = false;
      lines.Add(line);
      ++*found;
    }
    // f. Done when the next record is no longer below the start.
    wait.Restore();
    if (records[r + 1].Level == kEndLevel || records[r + 1].Level <= top) return SearchEnd::kDone;
  }
}

}  // namespace

SearchEnd SearchTreeFiles(HWND owner, const TreeEntry* records, int start, const char* pattern,
                          char* block, int* used, int* found) {
  ResultLines lines(block);
  bool leftOut = false;
  SearchEnd end = Walk(owner, records, start, pattern, lines, found, &leftOut);
  *used = lines.Used();
  return end == SearchEnd::kDone && leftOut ? SearchEnd::kLeftOut : end;
}

void SearchFiles(TWindow* parent, DriveTree& tree, const std::function<void(WORD)>& setBusy) {
  HWND owner = parent ? parent->HWindow : nullptr;
  // 1. Room for the result lines.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, kSearchLines * kSearchLineBytes);
  if (!block) {
    ShowError(owner, kStrNoMemory);
    return;
  }
  // 2. The tree's records, from the current directory down.
  LockedBlock<TreeEntry> records = tree.Records();
  if (!records) {
    GlobalFree(block);
    return;
  }
  int start = tree.CurrentIndex();
  auto release = [&] {
    records.Release();
    GlobalFree(block);
  };
  // 3. The name to search for.
  char pattern[kPatternSize] = "";
  std::string caption = LoadText(kStrFileSearchCaption);
  std::string prompt = LoadText(kStrFileNamePrompt);
  if (TInputDialog(parent, caption.c_str(), prompt.c_str(), pattern, kPatternSize).Execute() !=
          IDOK ||
      pattern[0] == 0) {
    release();
    return;
  }
  // 4. A valid DOS name pattern only.
  if (!IsValidShortName(pattern)) {
    ShowError(owner, kStrBadFileName);
    release();
    return;
  }
  // 5. Search, busy meanwhile.
  setBusy(1);
  LockedBlock<char> lines(block);
  int used = 0;
  int found = 0;
  SearchEnd end = SearchTreeFiles(owner, records.get(), start, pattern, lines.get(), &used, &found);
  if (end == SearchEnd::kFull || end == SearchEnd::kLeftOut) ShowError(owner, kStrNotAllSearched);
  // 6. No longer busy.
  records.Release();
  setBusy(0);
  if (end != SearchEnd::kQuit) {
    // 7. How many were found.
    char text[100];
    wsprintf(text, win::ToCp932("%d 個のファイルが見つかりました").c_str(), found);
    MessageBox(owner, text, win::ToCp932("ファイル検索結果").c_str(), MB_OK);
    // 8. The result lines.
    if (found > 0) TSearchResultDialog(parent, lines.get(), used).Execute();
  }
  // 9. Free the lines.
  lines.Release();
  GlobalFree(block);
}
