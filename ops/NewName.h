// Names the user types for a rename or a new directory: what the DOS layer can create as
// typed. A name it would cut, change or read as a path or a pattern is refused before any
// call, so it never reaches the host as something else.
#pragma once

#include <string>

// True for an empty name (the DOS call then fails as it always did) and for a DOS short
// name of allowed characters; false for wildcards, path separators, a trailing dot and
// every other byte DOS names cannot hold.
bool IsCreatableName(const std::string& name);
// The part before the first dot and the part after it.
void SplitAtDot(const std::string& name, std::string* base, std::string* ext);
