// Real trees on drives of the program's drive map for the copy engine: C: and D: fixed, E: a
// second letter for C:'s directory, and Z: the host's root (it spans several file systems).
#pragma once

#include <filesystem>
#include <string>

#include "ops/CopyRun.h"
#include "tests/app/ProgramFixture.h"

namespace opstest {

namespace fs = std::filesystem;

// Packed DOS words.
constexpr unsigned DosDate(int year, int month, int day) {
  return static_cast<unsigned>(((year - 1980) << 9) | (month << 5) | day);
}
constexpr unsigned DosTime(int hour, int minute, int second) {
  return static_cast<unsigned>((hour << 11) | (minute << 5) | (second / 2));
}

struct Stamp {
  unsigned date = 0;
  unsigned time = 0;
  bool operator==(const Stamp&) const = default;
};

class CopyFixture : public apptest::ProgramFixture {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Host path of a DOS path on C: or D: ("C:\S\A.TXT").
  fs::path Host(const std::string& dosPath) const;
  // Writes a file (making its directories) and optionally its DOS attributes and stamp.
  void Write(const std::string& dosPath, const std::string& content, int attrib = -1,
             Stamp stamp = {});
  std::string Read(const std::string& dosPath) const;
  unsigned Attrib(const std::string& dosPath) const;
  Stamp StampOf(const std::string& dosPath) const;
  void SetStamp(const std::string& dosPath, Stamp stamp) const;
  // Names of a host directory's entries, sorted, joined with blanks.
  std::string Entries(const std::string& dosDir) const;

  // A run without a frame, for the engine alone: message boxes have no owner.
  CopyRun run_{nullptr, {}};
  fs::path shm_;  // a directory on /dev/shm, another file system than the drives'
};

}  // namespace opstest
