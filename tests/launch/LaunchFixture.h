// The real program with its program starts recorded: every DOS program name the tests use
// is mapped in SYSTEM.INI's [Programs] to a small script that writes its working directory
// and arguments to a file of its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/files/FileScreenFixture.h"

namespace launchtest {

struct Start {
  std::string cwd;                // host directory the program started in
  std::vector<std::string> args;  // args[0] is the tag the program name was mapped with
};

// What the tree-mode file pane holds while the program runs.
struct PaneShot {
  bool taken = false;
  std::string loadedPath;
  std::vector<std::string> names;
  int columns = 0;
  bool suspended = false;
  bool cut = false;  // more files than the block holds
  long range = 0;    // the vertical scroll range, in rows
  long page = 0;     // rows shown
};

class LaunchTest : public filestest::FileScreenTest {
 protected:
  void SetUp() override;

  // Maps a DOS program name ("NOTEPAD.EXE") to the recorder, which then sees `tag` first.
  void MapProgram(const char* dosName, const std::string& tag);
  // Replaces WIN.INI.
  void WriteWinIni(const std::string& text);
  std::string ReadWinIni() const;
  // Waits (at most 5 s) until `n` starts are recorded, lets any further one arrive, and
  // returns them all.
  std::vector<Start> WaitStarts(size_t n);
  // The host path of a file below drive C:.
  std::string HostC(const std::string& relative) const { return (DriveC() / relative).string(); }
  // The script line that reads the pane (through the version box, command 103).
  std::string PaneProbe(PaneShot* into);

  std::filesystem::path runs_;
};

}  // namespace launchtest
