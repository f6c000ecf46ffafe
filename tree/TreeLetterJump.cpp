/*
 * Cycles through the directories sharing a first byte; only the key's case is folded, not the
 * name's.
 */
#include "tree/TreeLetterJump.h"

#include "common/FrameServices.h"
#include "tree/DriveTree.h"

void TreeJumpToLetter(FrameServices& frame, DriveTree& tree, char c) {
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  const int end = tree.Count() - 1;  // the end marker
  const int current = tree.CurrentIndex();
  int found = -1;
  for (int i = current + 1; i < end && found < 0; ++i)
    if (tree.EntryAt(i).Name[0] == c) found = i;
  // A hit above leaves found set, so this loop is skipped.
  for (int i = 0; i < current && found < 0; ++i)
    if (tree.EntryAt(i).Name[0] == c) found = i;
  if (found >= 0) frame.ShowEntry(found);
}
