// What the tree builds remember across the program's life.
#pragma once

struct TreeBuildState {
  bool firstBuild = true;  // a program started minimized shows no progress for it
  int lastTreeForm = -1;   // "Treemode" at the last build
};

TreeBuildState& BuildState();
