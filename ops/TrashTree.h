// The tree screen's delete to the trash: the directory with its subtree goes as one item
// where the whole may go, else file by file with the directories removed bottom-up as a
// delete removes them. Where the file system has no trash the user says whether it goes for
// good.
#pragma once

#include "ops/TreeOpsTarget.h"

// The user kept the tree rather than delete it for good: nothing to report.
constexpr int kTreeKept = -2;

// As DeleteSubtree: 0, -1 after the first entry that could not go (the DOS error is the last
// one), or kTreeKept.
int TrashSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive);
