// CM_DELETE on the file screen: the marked files, each confirmed in TDeleteConfirmDialog.
#pragma once

#include <string>

class FrameServices;
class TFileWindow;

void DeleteMarkedFiles(FrameServices& frame, TFileWindow* files);

// Deletes one file whatever its attributes: a read-only file is made archive-only first.
// The attributes are changed only when the delete was refused, so a symbolic link is
// removed as a link and what it points to keeps its attributes; a file with other names
// (hard links) is never changed: only this name goes. 0 or the DOS error.
unsigned RemoveFile(const std::string& path);
