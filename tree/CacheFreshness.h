// Whether the current drive's cache file changed behind the program's back since it was last
// read or written here (another copy of the program rescanned, say), or vanished.
#pragma once

enum class CacheChange { kNone, kChanged, kVanished };

// With "FileGetInfo" 1, a completed last write and the frame on the store's drive: that drive
// becomes the watched one, and its cache file is compared with the time and date remembered.
CacheChange CheckCacheFreshness(int frameDrive, int treeDrive);

// The drive holding the Windows directory (0 is A:), or -1 when no drive does.
int WindowsDirectoryDrive();
