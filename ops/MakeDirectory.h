// CM_MAKEDIRECTORY on the tree screen: a new directory below the current one, put into the tree
// as its first child without a rescan.
#pragma once

#include "ops/TreeOpsTarget.h"

void MakeDirectory(const TreeOpsTarget& screen);
