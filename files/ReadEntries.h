// Reading a directory into file records: "..", then the subdirectories, then the files that
// pass the attribute filter, up to the capacity of the file list block.
#pragma once

#include <cstdint>
#include <string>

#include "files/FileEntry.h"

class HostNameList;

struct ListingRequest {
  std::string path;     // "C:\" or "C:\DIR\SUB", no trailing backslash
  std::string mask;     // "*.*"
  bool subdirectories;  // "Subdir" is 1
  unsigned filter;      // "FileAttribute"
  int capacity;         // records the block holds: 2 x Buffer + 1
  // The long-name view: the entries found by the long-name find, the mask matching host
  // names too, each record's host name kept here (emptied first). Null: the classic find.
  HostNameList* hostNames = nullptr;
};

struct ListingResult {
  int count = 0;
  int dirCount = 0;         // ".." included
  uint64_t totalBytes = 0;  // sum of the files' sizes
  // More entries than the capacity (the rest were dropped), or a directory whose search
  // pattern does not fit in kMaxPath bytes (none were read).
  bool cut = false;
};

// Fills `records` and gives entry 0 the cursor; `records` has room for the capacity.
ListingResult ReadEntries(const ListingRequest& request, FileEntry* records);
// Free space of the drive of a path ("C:..."), in full.
uint64_t DriveFreeBytes(const std::string& path);
// A record from a found name, attribute, date, time and size; State 0.
void FillEntry(FileEntry& entry, const char* foundName, uint8_t attrib, uint16_t date,
               uint16_t time, uint64_t size);

// The host name of the entry `dosName` of directory `path`, for the classic view.
struct HostNameFound {
  std::string utf8;  // the DOS name itself when the entry is not found
  bool asDosName;    // the 8.3 name says it already (the same but for ASCII case)
};
HostNameFound FindHostName(const std::string& path, const std::string& dosName);
