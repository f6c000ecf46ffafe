// Shift and a letter on the tree screen: the next directory whose name begins with it.
#pragma once

class DriveTree;
class FrameServices;

// Searches the records after the current one up to the end marker, then from the root up to
// the one before the current; the frame shows the first found.
void TreeJumpToLetter(FrameServices& frame, DriveTree& tree, char c);
