#include "app/TreeLetterJump.h"

#include "app/TMainFrame.h"

void TreeJumpToLetter(TMainFrame& frame, char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  DriveTree& tree = frame.Tree();
  const int end = tree.Count() - 1;  // the end marker
  const int current = tree.CurrentIndex();
  int found = -1;
  for (int i = current + 1; i < end && found < 0; ++i)
    if (tree.EntryAt(i).Name[0] == c) found = i;
  for (int i = 0; i < current && found < 0; ++i)
    if (tree.EntryAt(i).Name[0] == c) found = i;
  if (found >= 0) frame.ShowEntry(found);
}
