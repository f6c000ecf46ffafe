// The file search: files whose names match a DOS wildcard, in the current tree directory and
// every directory below it that the last scan recorded, listed grouped by directory.
#pragma once

#include <functional>

#include "platform/win/Windows.h"

class DriveTree;
class TWindow;
struct TreeEntry;

inline constexpr int kSearchLines = 500;     // result lines of the result block
inline constexpr int kSearchLineBytes = 80;  // each a zero-ended text

// CM_FILESEARCH on the tree screen. `setBusy` is called with 1 when the walk starts and 0 when
// it ends; between directories one queued message is dispatched.
void SearchFiles(TWindow* parent, DriveTree& tree, const std::function<void(WORD)>& setBusy);

enum class SearchEnd {
  kDone,     // every directory below the start was searched
  kFull,     // the result lines ran out: not every file was searched
  kLeftOut,  // a directory too deep for its search path was not searched
  kQuit,     // the program or its window ended during the walk
};

// The walk of the search: the locked records from `start` through every record below it,
// one find-first/find-next per directory for `pattern`, the result lines written into
// `block` (kSearchLines lines of kSearchLineBytes). One queued message is dispatched per
// directory.
SearchEnd SearchTreeFiles(HWND owner, const TreeEntry* records, int start, const char* pattern,
                          char* block, int* lines, int* found);
