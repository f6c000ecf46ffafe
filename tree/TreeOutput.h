// The tree below the current directory written to a text file: one line per directory,
// indented by one tab per level, or as full paths; lines end in carriage return, line feed.
#pragma once

#include <string>

#include "platform/win/Windows.h"

class DriveTree;
class TWindow;

// The lines for the current record of `tree` and every record below it, as one text.
// `drive` names the letter of the full-path form.
std::string TreeOutputText(DriveTree& tree, int drive, bool fullPath);

// The name proposed for the output: the directory, a backslash unless it ends with one, and
// "TREE.TXT".
std::string ProposedTreeOutputName(const std::string& currentPath);

// CM_TREEOUTPUT on the tree screen: TTreeOutputDialog, then the file. `fullPath` is the run's
// full-path flag, kept by the caller from one command to the next.
void OutputTree(TWindow* parent, DriveTree& tree, int drive, const std::string& currentPath,
                WORD& fullPath);
