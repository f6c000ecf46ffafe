// Files with more than one name (hard links). Their mode and attributes belong to every
// name at once, so a delete of one name must never change them: the other name, perhaps
// outside the tree being deleted, would lose its read-only protection.
#pragma once

namespace dos {

// Whether the DOS path names a regular file that has other names beside this one.
bool HasOtherLinks(const char* path);
// Removes the name `path` of such a file whatever its read-only bit, changing nothing of
// the file itself (on the host only the directory's permission governs removing a name).
// 5 (access denied) for a file without other names or a directory; else 0 or the DOS
// error, kept as the last error.
unsigned DeleteLinkName(const char* path);

}  // namespace dos
