// The DOS services the window system calls on (the file dialogs, program start, sounds and
// dropped files), as Windows calls on DOS below it. The DOS layer stands above this library
// and installs them at start (dos::InstallWindowSystemCalls), so no window-system file
// includes it. Until then every call finds nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace win {

// Attributes and errors as DOS gives them.
constexpr unsigned kDosReadOnly = 0x01;
constexpr unsigned kDosDirectory = 0x10;
constexpr unsigned kDosArchive = 0x20;
constexpr unsigned kDosNoMoreFiles = 18;

struct DosFound {
  std::string name;  // the DOS name
  unsigned attrib = 0;
};

struct DosDrive {
  bool network = false;
  std::string hostRoot;  // UTF-8
};

class DosCalls {
 public:
  virtual ~DosCalls() = default;
  // Host path of a DOS path, existing or not; nothing when it cannot be resolved.
  virtual std::optional<std::string> HostPathOf(const std::string& dosPath) const = 0;
  // DOS path of a host path inside some drive.
  virtual std::optional<std::string> DosPathOf(const std::string& hostPath) const = 0;
  // The host form ("\\?\...") of a host path outside every drive, as a drop hands it on.
  virtual std::string HostFormOf(const std::string& hostPath) const = 0;
  // 0 when the path's directory resolves, with the host path of its entry when that exists;
  // else the DOS error (15 no such drive, 21 not ready, 3 path not found).
  virtual unsigned HostEntryOf(const std::string& dosPath,
                               std::optional<std::string>* hostPath) const = 0;
  virtual int CurrentDrive() const = 0;  // 0 is A:
  // The current directory of `drive` ("C:\DIR"), nothing for a drive that is not there.
  virtual std::optional<std::string> CurrentDirectory(int drive) const = 0;
  // What find-first and find-next give for `pattern`; returns find-first's result.
  virtual unsigned Find(const std::string& pattern, unsigned attrib,
                        std::vector<DosFound>* found) const = 0;
  virtual unsigned Attributes(const std::string& path, unsigned* attrib) const = 0;
  virtual std::optional<DosDrive> Drive(int drive) const = 0;
  virtual bool DriveReady(int drive) const = 0;
};

// `calls` stays installed until replaced; nullptr goes back to finding nothing.
void InstallDosCalls(const DosCalls* calls);
const DosCalls& Dos();

}  // namespace win
