// Directory-level services: delete, rename, make and remove directory, access test,
// attributes, FCB rename, disk free space, disk reset and the removable-media test. Each
// returns 0 or a DOS error, also kept as the last error.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dos/DirTable.h"
#include "platform/dos/DosTypes.h"

namespace dos {

unsigned _dos_delete(const char* path);  // 41h: files only; read-only files are refused (5)
// 56h: a file to a new name or directory of the same drive (17 across drives; 5 when the
// new name exists). Where the host puts a mount point in between, the data is copied,
// flushed, and only then is the old file removed. A directory is renamed only in place.
unsigned _dos_rename(const char* oldPath, const char* newPath);
// 56h as Windows's replacing move does it: `newPath` takes the place of an existing file
// `targetPath` in one step (the target keeps its host name; it is never absent on the way),
// or is renamed to it when there is none. A directory on either side is refused (5); where
// the host puts a mount point in between nothing is copied: 17, as across drives.
unsigned _dos_replace(const char* newPath, const char* targetPath);
// Whether two paths name one host file (two drive letters, an alias, a hard link or a case
// variant): false when either does not exist.
bool _dos_samefile(const char* pathA, const char* pathB);
// The host side of a rename: never over an existing entry (5); a file across a mount point
// is copied, flushed and only then removed.
unsigned RenameHostEntry(const std::string& oldPath, const std::string& newPath, EntryKind kind);
unsigned _dos_mkdir(const char* path);  // 39h
unsigned _dos_rmdir(const char* path);  // 3Ah: 16 for a current directory, 5 when not empty
// 43h/00h with the run time's access(): mode 0 exists, 2 writable.
unsigned _dos_access(const char* path, int mode);
unsigned _dos_getfileattr(const char* path, unsigned* attrib);
unsigned _dos_setfileattr(const char* path, unsigned attrib);

// 17h: renames the entries of the block's drive's current directory that match the old name
// (wildcards allowed) to the new name ('?' keeps the old byte). Returns AL: 0 or 0xFF.
uint8_t _dos_fcbrename(const ExtendedFcb* fcb);

// 36h for drive 0 (current) or 1 (A:) and up. The host's numbers are scaled into DOS's
// 16-bit fields: 512-byte sectors, the fewest sectors per cluster (a power of two up to 64)
// that keeps the total within 65,535 clusters, and at most 65,535 clusters, so a large disk
// reports just under 2 GB free, as DOS does for big drives.
unsigned _dos_getdiskfree(unsigned drive, diskfree_t* free);
// The same drive's free space in bytes, without DOS's scaling and cap.
unsigned GetDiskFreeBytes(unsigned drive, uint64_t* bytes);
// 0Dh: writes the host's buffers and forgets every cached directory (the disk may have been
// changed).
void _dos_diskreset();
// Another program changed the host directory `hostDir` (a change watch saw it): its names,
// and every DOS path that leads through it, are read again at their next use.
void NoteHostChange(const std::string& hostDir);
// 44h/08h for drive 0 (current) or 1 (A:): *removable = 0 for removable, 1 for fixed media.
// Fails with 15 for no such drive and 1 for a network drive.
unsigned _dos_ioctl_removable(unsigned drive, unsigned* fixed);

}  // namespace dos
