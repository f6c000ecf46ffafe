// The name of a new archive in the long-name view: its last part a host name of up to 255
// bytes, checked as every name made there.
#pragma once

#include <string>

#include "platform/win/base/WinTypes.h"

// `*path` as the archiver takes it: the DOS path of the entry that has the name already, or
// the name given whole (in quotes when it holds a blank, which would part the archiver's
// command line); false, with its message, for a name the host cannot take (a bad name) or
// a path past the 80 bytes of the archiver's DOS paths (too long).
bool LongArchivePath(HWND owner, std::string* path);

// Once the first add has made it, a new archive named in quotes goes by the DOS path it now
// has, which the DOS calls take too.
void NameMadeArchive(std::string* path);
