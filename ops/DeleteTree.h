// CM_DELETE on the tree screen: the current directory with its files and, after the
// stronger question, its whole subtree, deepest level first.
#pragma once

#include "ops/TreeOpsTarget.h"

void DeleteDirectory(const TreeOpsTarget& screen);

// The bottom-up deletion of the subtree of record `a` at level `level` whose deepest level
// is `deepest`; with `recursive` 0 only the directory itself. 0, or -1 after the first file
// or directory that could not be removed (the DOS error is the last one).
int DeleteSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive);
