// The tree cache file of a drive. For now nothing is cached: reads fail, so every build
// scans, and writes and drops do nothing.
#pragma once

class DriveTree;
struct TreeEntry;

// 0 when the array was read from the cache file.
inline int ReadCache(DriveTree&, TreeEntry*) {
  return -1;
}
inline void WriteCache(DriveTree&, TreeEntry*) {}
// Deletes the cache file of `drive` (0 is A:) when one is kept.
inline void DropCache(int /*drive*/) {}
