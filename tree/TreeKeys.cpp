#include "tree/TreeKeys.h"

#include "app/TMainFrame.h"

void TreeKeyDown(TMainFrame&, UINT) {}
