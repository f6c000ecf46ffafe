// Find-first / find-next (functions 4Eh, 4Fh). A directory's entries come in DOS name order,
// "." and ".." first in a subdirectory. Normal files always match the attribute mask;
// hidden, system and directory entries only when the mask has their bit; a mask of the
// volume label alone asks for the label, which these drives do not have.
#pragma once

#include "platform/dos/DosTypes.h"

namespace dos {

// 0 on success, else the DOS error (also the last error): 3 path not found, 15 no such
// drive, 21 not ready, 18 nothing (more) found.
unsigned _dos_findfirst(const char* path, unsigned attrib, find_t* found);
unsigned _dos_findnext(find_t* found);

}  // namespace dos
