// Where a drive's tree cache file lives: "%c:\TREEINFO.NUV" in the drive's root, or, when
// "TREEINFO" names a directory, "TREEINFO" there with the drive letter as extension.
#pragma once

#include <string>

// The "TREEINFO" directory as set (up to 79 characters), or empty.
std::string CacheDirectory();
// The cache file of `drive` (0 is A:); empty when the name would not fit in a DOS path.
std::string CachePath(int drive);
// The file a write goes to before it takes the cache file's place, beside it.
std::string CacheWritePath(int drive);
