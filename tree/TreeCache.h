// The tree cache file of a drive: the records of its tree array, root first, without the end
// marker, read back instead of scanning when "FileGetInfo" is 1.
#pragma once

#include <cstddef>
#include <cstdint>

class DriveTree;
struct TreeEntry;

// What the cache remembers across the program's life.
struct CacheState {
  bool valid = false;     // the last write completed
  int watchedDrive = -1;  // whose file's time and date are remembered
  int time = -1;          // packed DOS time and date of that file
  int date = -1;
};
CacheState& Cache();

// 0 when the current drive's array was read from its cache file; -1 when there is no usable
// file (the drive is scanned then).
int ReadCache(DriveTree& tree, TreeEntry* records);
// Saves the current drive's array. A failure is never reported; it leaves the cache-valid flag
// cleared and any older file as it was.
void WriteCache(DriveTree& tree, TreeEntry* records);
// Deletes the cache file of `drive` (0 is A:), so that the next build scans.
void DropCache(int drive);

// The records of a cache file's bytes, checked as untrusted: the count of records put into
// `records` with the end marker appended, or -1 when the bytes are not a tree of at most
// `capacity` directories (a root at level 0 first, no level deeper than one below the one
// before, none above 32, names ended by their zero that a directory may have). The root is
// renamed to `letter`, and no record is current.
int LoadCacheRecords(const uint8_t* bytes, size_t size, int capacity, char letter,
                     TreeEntry* records);
