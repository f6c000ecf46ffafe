// Find-first / find-next (functions 4Eh, 4Fh). A directory's entries come in DOS name order,
// "." and ".." first in a subdirectory. Normal files always match the attribute mask;
// hidden, system and directory entries only when the mask has their bit; a mask of the
// volume label alone asks for the label, which these drives do not have. A last part that
// is a long host name given whole (no wildcard, no 8.3 name) finds that entry alone, as a
// path names it, never an 8.3 name it would cut to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/DosTypes.h"

namespace dos {

struct DirMount;

// 0 on success, else the DOS error (also the last error): 3 path not found, 15 no such
// drive, 21 not ready, 18 nothing (more) found.
unsigned _dos_findfirst(const char* path, unsigned attrib, find_t* found);
unsigned _dos_findnext(find_t* found);

// Find-first that gives only the directories (".", ".." and subdirectories) the mask admits,
// with the same records and order; find-next goes on with it. The other entries are passed
// over without reading their status.
unsigned FindFirstDirectory(const char* path, unsigned attrib, find_t* found);

// A subdirectory found by FindSubdirectories: its DOS name, and where it is on the host, so
// that its own subdirectories are listed without walking its DOS path from the root again.
struct FoundDirectory {
  char name[13];
  std::string hostDir;
};

// The subdirectories matching the pattern of `path` ("C:\DIR\*.*") that find-first with
// `attrib` would give, in its order, "." and ".." left out; the same errors (18 when none).
// Only the names are read: an entry's status and attributes are taken only where the mask
// leaves out hidden or system directories.
unsigned FindSubdirectories(const char* path, unsigned attrib, std::vector<FoundDirectory>* out);
// The same below a directory found before; `pattern` is a name pattern alone ("*.*").
// With `within`, a directory on another device or mount gives access denied (5) unread.
unsigned FindSubdirectories(const FoundDirectory& dir, const char* pattern, unsigned attrib,
                            std::vector<FoundDirectory>* out, const DirMount* within = nullptr);

struct ResolvedDir;

// The search under the long-name find (LongNames.h): the entries of `dir` whose host name
// matches `pattern` (UTF-8, see LongNameMatch.h) or, for a pattern DOS can hold, whose DOS
// name does, in the order and with the records of find-first; `host` gets each one's host
// name. Find-next for such a search is FindNextLong (or _dos_findnext, without the name).
unsigned FindFirstLong(const ResolvedDir& dir, std::string_view pattern, unsigned attrib,
                       find_t* found, std::string* host);
unsigned FindNextLong(find_t* found, std::string* host);

}  // namespace dos
