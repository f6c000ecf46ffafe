#include "files/SearchFiles.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "common/ErrorBox.h"
#include "common/LockedBlock.h"
#include "common/LongNameView.h"
#include "common/Paths.h"
#include "common/StringIds.h"
#include "common/WaitCursor.h"
#include "files/TSearchResultDialog.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "tree/DriveTree.h"

namespace {

constexpr unsigned kFileMask = 0x27;  // read-only, hidden, system, archive; no directories
constexpr unsigned kDirectoryMask = 0x10;
constexpr int kPatternSize = 13;  // 12 characters
constexpr int kLongPatternSize = static_cast<int>(dos::kLongNameMax) + 1;

// The result lines, in the locked result block or whole in the long-name view.
class ResultLines {
 public:
  explicit ResultLines(SearchResults& results) : m_results(results) {}
  int Used() const { return m_results.used; }
  bool Room(int lines) const { return m_results.used + lines <= kSearchLines; }
  // False when the text does not fit a line of the block: it is never cut.
  bool Fits(const std::string& text) const {
    return m_results.longNames || text.size() < static_cast<size_t>(kSearchLineBytes);
  }
  void Add(const std::string& text, SearchTarget target) {
    if (m_results.longNames)
      m_results.longLines.push_back(text);
    else
      std::memcpy(m_results.block + m_results.used * kSearchLineBytes, text.c_str(),
                  text.size() + 1);
    m_results.targets.push_back(std::move(target));
    ++m_results.used;
  }

 private:
  SearchResults& m_results;
};

// The names of the records on the way from the root to the one last visited, by level: the
// nearest earlier record one level up is always the last one seen at that level, so the walk
// backwards from each record is done once, for the start record, and then kept as it goes.
// Their host names are looked up only for directories with a match, once a level.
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
    // The host names of this level and below were another directory's.
    const size_t kept = r.Level > 0 ? r.Level - 1u : 0u;
    m_hostNames.resize(std::min(m_hostNames.size(), kept));
  }
  // The directory's full path from the root's own name (the drive, a colon and a
  // backslash); nothing when it does not fit in kMaxPath bytes.
  std::optional<std::string> Path() const {
    std::optional<std::string> path = m_names.front();
    for (size_t i = 1; path && i < m_names.size(); ++i) path = JoinPath(*path, m_names[i]);
    return path;
  }
  // The same path of host names, in UTF-8, for a directory whose DOS path fits.
  std::string HostPath() {
    std::string dos = m_names.front();
    std::string host = win::ToUtf8(dos);
    for (size_t i = 1; i < m_names.size(); ++i) {
      dos = JoinPath(dos, m_names[i]).value_or(dos);
      if (i > m_hostNames.size()) m_hostNames.push_back(HostNameOf(dos, m_names[i]));
      if (i > 1) host += '\\';
      host += m_hostNames[i - 1];
    }
    return host;
  }

 private:
  static std::string HostNameOf(const std::string& dosPath, const std::string& dosName) {
    dos::long_find_t f;
    if (dos::LongFindFirst(dos::LongPath::Sjis(dosPath), kDirectoryMask, &f) == 0 &&
        (f.attrib & kDirectoryMask))
      return f.hostName;
    return win::ToUtf8(dosName);
  }

  std::vector<std::string> m_names;
  std::vector<std::string> m_hostNames;  // of levels 1 and on, as far as looked up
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

// The search path of a directory. A long-name pattern may be longer than any DOS path, so it
// is joined without the DOS limit; the directory itself always fits.
std::optional<std::string> SearchPath(const std::optional<std::string>& dir, const char* pattern,
                                      bool longNames) {
  if (!dir) return std::nullopt;
  if (!longNames) return JoinPath(*dir, pattern);
  return dir->size() == 3 ? *dir + pattern : *dir + '\\' + pattern;
}

// Calls `each(dosName, shownName)` for every file `wanted` finds, by the classic find or by
// the long-name find (its host name in UTF-8 shown); `each` returns false to stop.
template <typename Each>
void FindFiles(const std::string& wanted, bool longNames, Each each) {
  if (longNames) {
    dos::long_find_t f;
    for (unsigned err = dos::LongFindFirst(dos::LongPath::Sjis(wanted), kFileMask, &f); err == 0;
         err = dos::LongFindNext(&f))
      if (!each(f.name, f.hostName)) return;
    return;
  }
  dos::find_t f;
  for (unsigned err = dos::_dos_findfirst(wanted.c_str(), kFileMask, &f); err == 0;
       err = dos::_dos_findnext(&f))
    if (!each(f.name, f.name)) return;
}

// The walk into the result lines.
SearchEnd Walk(HWND owner, const TreeEntry* records, int start, const char* pattern,
               ResultLines& lines, SearchResults& results, bool* leftOut) {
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
    const std::optional<std::string> wanted = SearchPath(dir, pattern, results.longNames);
    if (!wanted) *leftOut = true;
    bool first = true;
    bool full = false;
    if (wanted) {
      FindFiles(*wanted, results.longNames, [&](const char* dosName, const char* shown) {
        if (!lines.Room(first ? 2 : 1) || !lines.Fits(*dir)) {
          full = true;
          return false;
        }
        if (first) lines.Add(results.longNames ? ancestry.HostPath() : *dir, {r, *dir, ""});
        first = false;
        lines.Add(std::string("    ") + shown, {r, *dir, dosName});
        ++results.found;
        return true;
      });
    }
    if (full) return SearchEnd::kFull;
    // f. Done when the next record is no longer below the start.
    wait.Restore();
    if (records[r + 1].Level == kEndLevel || records[r + 1].Level <= top) return SearchEnd::kDone;
  }
}

// The pattern as the view takes it: a DOS name pattern in the classic view; in the
// long-name view any host name pattern, which names no other directory.
bool ValidPattern(const char* pattern, bool longNames) {
  if (!longNames) return IsValidShortName(pattern);
  std::string_view p(pattern);
  return win::FindByte(p, '\\') == std::string_view::npos && p.find('/') == std::string_view::npos;
}

// The directory of a chosen line, found again in the tree (a scan may have rebuilt it while
// the results were shown): its record, or -1.
int RecordOf(DriveTree& tree, const SearchTarget& target) {
  if (target.record < tree.Count() - 1 && tree.FullPathOf(target.record) == target.dosPath)
    return target.record;
  for (int i = 0; i < tree.Count() - 1; ++i)
    if (tree.FullPathOf(i) == target.dosPath) return i;
  return -1;
}

bool DirectoryThere(const std::string& dosPath) {
  if (dosPath.size() == 3) {
    dos::find_t f;
    return dos::_dos_findfirst((dosPath + "*.*").c_str(), kFileMask | kDirectoryMask, &f) !=
           dos::DOSERR_PATH_NOT_FOUND;
  }
  unsigned attrib = 0;
  return dos::_dos_getfileattr(dosPath.c_str(), &attrib) == 0 && (attrib & kDirectoryMask);
}

// The directory of line `line` as its directory line shows it, in Shift-JIS: a host path
// Shift-JIS lacks characters of is named by its DOS path.
std::string ShownDirectory(const SearchResults& results, int line) {
  while (line > 0 && !results.targets[line].dosName.empty()) --line;
  const std::string& dosPath = results.targets[line].dosPath;
  if (!results.longNames) return dosPath;
  return win::Utf8ToCp932(results.Line(line), true).value_or(dosPath);
}

// A chosen result line: its directory opened with the cursor on its file, or, when the
// directory has gone since the search, a message and nothing else.
void OpenLine(HWND owner, DriveTree& tree, const SearchResults& results, int line,
              const OpenSearchResult& open) {
  const SearchTarget& target = results.targets[line];
  const int record = DirectoryThere(target.dosPath) ? RecordOf(tree, target) : -1;
  if (record < 0) {
    ShowErrorText(owner, ShownDirectory(results, line) + "\n" + LoadText(kStrSearchDirectoryGone));
    return;
  }
  if (open) open(record, target.dosName);
}

}  // namespace

SearchEnd SearchTreeFiles(HWND owner, const TreeEntry* records, int start, const char* pattern,
                          SearchResults& results) {
  ResultLines lines(results);
  bool leftOut = false;
  SearchEnd end = Walk(owner, records, start, pattern, lines, results, &leftOut);
  return end == SearchEnd::kDone && leftOut ? SearchEnd::kLeftOut : end;
}

void SearchFiles(TWindow* parent, DriveTree& tree, const std::function<void(WORD)>& setBusy,
                 const OpenSearchResult& open) {
  HWND owner = parent ? parent->HWindow : nullptr;
  const bool longNames = LongNameView();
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
  // 3. The name to search for; a host name in the long-name view.
  char pattern[kLongPatternSize] = "";
  std::string caption = LoadText(kStrFileSearchCaption);
  std::string prompt = LoadText(kStrFileNamePrompt);
  const WORD patternSize = longNames ? kLongPatternSize : kPatternSize;
  if (TInputDialog(parent, caption.c_str(), prompt.c_str(), pattern, patternSize).Execute() !=
          IDOK ||
      pattern[0] == 0) {
    release();
    return;
  }
  // 4. A valid name pattern only.
  if (!ValidPattern(pattern, longNames)) {
    ShowError(owner, kStrBadFileName);
    release();
    return;
  }
  // 5. Search, busy meanwhile.
  setBusy(1);
  LockedBlock<char> lines(block);
  SearchResults results;
  results.block = lines.get();
  results.longNames = longNames;
  SearchEnd end = SearchTreeFiles(owner, records.get(), start, pattern, results);
  if (end == SearchEnd::kFull || end == SearchEnd::kLeftOut) ShowError(owner, kStrNotAllSearched);
  // 6. No longer busy.
  records.Release();
  setBusy(0);
  int chosen = -1;
  if (end != SearchEnd::kQuit) {
    // 7. How many were found.
    char text[100];
    wsprintf(text, win::ToCp932("%d 個のファイルが見つかりました").c_str(), results.found);
    MessageBox(owner, text, win::ToCp932("ファイル検索結果").c_str(), MB_OK);
    // 8. The result lines; one of them may be chosen to open.
    if (results.found > 0) {
      TSearchResultDialog dialog(parent, results);
      dialog.Execute();
      chosen = dialog.Chosen();
    }
  }
  // 9. Free the lines, then open the one chosen.
  lines.Release();
  GlobalFree(block);
  results.block = nullptr;
  if (chosen >= 0 && IsWindow(owner)) OpenLine(owner, tree, results, chosen, open);
}
