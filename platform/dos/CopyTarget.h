// Where a copy of one file goes. A target that the copy named after the source (its last
// part is the source's DOS name) is the same file only when the host entry behind it has the
// source's host name, compared as DOS compares names (case aside): an alias there that stands
// for another long name is another file, and the copy goes beside it under the source's own
// long name, which gets its own alias. Every caller of the copy engine goes through here.
#pragma once

#include <string>

namespace dos {

// `*path` receives the DOS path to copy or move `source` to: `target` itself; or the entry
// of the source's host name in the target's directory; or that directory with the source's
// long name given whole (absent: it is created by that name). Fails with 5 when the source's
// long name cannot be given as a DOS path part (not in Shift-JIS, or the form of an 8.3
// name that another entry there answers to), rather than reach the other file.
// `*absent` (when given) tells whether the look-up found no entry at all at `target`, so
// that the copy need not look for one again.
unsigned CopyTargetPath(const char* source, const char* target, std::string* path,
                        bool* absent = nullptr);

}  // namespace dos
