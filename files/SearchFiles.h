// The file search: files whose names match a DOS wildcard, in the current tree directory and
// every directory below it that the last scan recorded, listed grouped by directory. In the
// long-name view the pattern matches host names and the lines show host names whole.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/win/Windows.h"

class DriveTree;
class TWindow;
struct TreeEntry;

inline constexpr int kSearchLines = 500;     // result lines of the result block
inline constexpr int kSearchLineBytes = 80;  // each a zero-ended text

// What a result line opens: the directory (its tree record and DOS path) and, on a file
// line, the file's DOS name ("" on a directory line).
struct SearchTarget {
  int record = -1;
  std::string dosPath;
  std::string dosName;
};

// The result lines of one search. The classic view writes them into the result block (80
// bytes a line, Shift-JIS); the long-name view keeps them whole, in UTF-8, in `longLines`.
// Either way at most kSearchLines lines, each with its target.
struct SearchResults {
  char* block = nullptr;
  bool longNames = false;
  std::vector<std::string> longLines;
  std::vector<SearchTarget> targets;
  int used = 0;
  int found = 0;

  const char* Line(int i) const {
    return longNames ? longLines[i].c_str() : block + i * kSearchLineBytes;
  }
};

// Opens the file screen on a result's directory (its tree record) with the cursor on the
// file of that DOS name ("" for none). The frame does it: only it can change screens.
using OpenSearchResult = std::function<void(int record, const std::string& dosName)>;

// CM_FILESEARCH on the tree screen. `setBusy` is called with 1 when the walk starts and 0 when
// it ends; between directories one queued message is dispatched. A result line chosen in the
// result dialog is handed to `open` while its directory is still there.
void SearchFiles(TWindow* parent, DriveTree& tree, const std::function<void(WORD)>& setBusy,
                 const OpenSearchResult& open);

enum class SearchEnd {
  kDone,     // every directory below the start was searched
  kFull,     // the result lines ran out: not every file was searched
  kLeftOut,  // a directory too deep for its search path was not searched
  kQuit,     // the program or its window ended during the walk
};

// The walk of the search: the locked records from `start` through every record below it,
// one find-first/find-next per directory for `pattern` (the long-name find when
// `results.longNames`), the result lines and their targets written into `results`. One
// queued message is dispatched per directory.
SearchEnd SearchTreeFiles(HWND owner, const TreeEntry* records, int start, const char* pattern,
                          SearchResults& results);
