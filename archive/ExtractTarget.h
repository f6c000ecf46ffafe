// Dialog 127 "ＬＨＡファイル解凍先ディレクトリ": a directory of the tree store's current
// drive, shown as the copy target list shows it. Returns the chosen entry's index, or -1.
#pragma once

#include <string>

class DriveTree;
class TWindow;

int ChooseExtractDirectory(TWindow* parent, DriveTree* tree, int initialRow, std::string* path);
