// CM_DELETE on the tree screen: the current directory with its files and, after the
// stronger question, its whole subtree, deepest level first.
#pragma once

#include <functional>
#include <string>

#include "ops/DeleteFiles.h"
#include "ops/TreeOpsTarget.h"

class DriveTree;

// How one file of a deleted tree goes: 0, or the DOS error that stops the deletion.
using FileRemover = std::function<unsigned(const std::string&)>;

void DeleteDirectory(const TreeOpsTarget& screen);

// The bottom-up deletion of the subtree of record `a` at level `level` whose deepest level
// is `deepest`; with `recursive` 0 only the directory itself. 0, or -1 after the first file
// or directory that could not be removed (the DOS error is the last one). Each file goes by
// `remove`; without one, for good as RemoveFile does it, a directory's files at once.
int DeleteSubtree(const TreeOpsTarget& screen, int a, int level, int deepest, int recursive,
                  const FileRemover& remove = {});
// Step 3 of the deletion: record `current` selected, the tree laid out and both views, the
// frame's directory and the cache brought up to date.
void ShowTreeAfterDelete(const TreeOpsTarget& screen, int current);
// The path of the directory holding record `a` of level `level`: a deletion stays on its
// mount, so a directory that is itself a mount point is never entered.
std::string ParentPath(DriveTree& tree, int a, int level);
