// The real program on a small drive C: made by each test, and a probe that reads the file
// screen's state while the program runs (the version box, command 103, is the moment).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/app/ProgramFixture.h"

namespace filestest {

struct Snapshot {
  bool taken = false;
  int fileMode = 0;
  std::string path;      // the file window's Path
  std::string treePath;  // the tree path bar
  std::string status;    // UTF-8
  int cursor = -1;
  int count = 0;
  int dirCount = 0;
  int markCount = 0;
  uint64_t markedBytes = 0;
  uint64_t totalBytes = 0;
  std::vector<std::string> names;      // full names in listing order
  std::vector<std::string> hostNames;  // their host names (UTF-8)
  std::vector<bool> marked;

  // "NAME.EXT" entries joined with blanks, marked ones with a leading "*".
  std::string Listing() const;
};

class FileScreenTest : public apptest::ProgramFixture {
 protected:
  void SetUp() override;

  // A file of `size` bytes below C: ("SUB/A.TXT"), with DOS attributes when not -1.
  void MakeFile(const std::string& relative, size_t size, int attrib = -1);
  void MakeDir(const std::string& relative, int attrib = -1);
  // Directory names of up to eight letters (`first`, then the letters after it), one a
  // level, that make a root ("C:\\") and them a DOS path of exactly `length` bytes.
  static std::vector<std::string> LevelsOfLength(size_t length, char first = 'A');
  // A directory below C: whose DOS path is exactly `length` bytes, as a chain of those
  // levels; returns its path below C: ("AAAAAAAA/BBBBBBBB/...") and adds to `keys` the Down
  // keys that walk the tree from the root to it (the vertical tree, scanned 12 levels deep,
  // where Down walks the records in order).
  std::string MakeDeepDir(size_t length, char first, std::vector<std::string>* keys = nullptr);
  // Removes that directory's chain, and forgets the dialogs' answers and history of the case.
  void RemoveDeepDir(const std::string& dir);
  // Sets a file's modification time (local time).
  void SetTime(const std::string& relative, int year, int month, int day, int hour, int minute);
  // The script line that takes the snapshot; snapshots are taken in script order.
  std::string Probe(Snapshot* into);
};

}  // namespace filestest
