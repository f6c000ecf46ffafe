// The real program run in-process on the headless backend: a temporary Windows directory
// with a drive map, a script queued before the program starts (ending in quit), and what
// the program left behind read afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/HeadlessFixture.h"
#include "tests/support/ScreenReference.h"

namespace apptest {

class ProgramFixture : public testkit::HeadlessFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Runs the program with the command line until the script's quit; returns its exit code.
  int Run(const std::vector<std::string>& script, const char* cmdLine = "");
  // Writes a key of VELDIX.INI before the run (Shift-JIS section and key as UTF-8 here).
  void Setting(const char* key, const char* value, const char* section = "NUV for Windows");
  std::string Stored(const char* key, const char* section = "NUV for Windows");
  // A dump written by the script line "dump $DUMPn" (n from 1).
  std::string DumpText(int n) const;
  std::string DumpLine(int n) const {
    return "dump " + (root_ / ("dump" + std::to_string(n))).string();
  }
  // Pictures to look at, and pictures compared with their references.
  std::string ShotLine(const char* name) const { return "screenshot " + ShotPath(name); }
  std::string ShotPath(const char* name) const { return testkit::ShotPath(name); }
  std::string CheckedShotLine(const char* name) const {
    return "screenshot " + CheckedShotPath(name);
  }
  std::string CheckedShotPath(const char* name) const { return testkit::CheckedShotPath(name); }

  std::filesystem::path root_;
  std::filesystem::path WinDir() const { return root_ / "win"; }
  std::filesystem::path DriveC() const { return root_ / "c"; }
};

// The "rect=l,t,r,b" of the first window block of `className` in a dump (with its caption
// when given), or an empty string.
std::string RectOf(const std::string& dump, const std::string& className,
                   const std::string& caption = "", int nth = 0);
// The visible flag of that block.
bool VisibleOf(const std::string& dump, const std::string& className, int nth = 0);

}  // namespace apptest
