#include "platform/dos/WindowSystemCalls.h"

#include "platform/dos/CurrentDir.h"
#include "platform/dos/Drives.h"
#include "platform/dos/FileOps.h"
#include "platform/dos/Find.h"
#include "platform/dos/HostForm.h"
#include "platform/dos/PathResolve.h"
#include "platform/win/base/DosCalls.h"

namespace dos {
namespace {

class WindowSystemCalls : public win::DosCalls {
 public:
  std::optional<std::string> HostPathOf(const std::string& dosPath) const override {
    return dos::HostPathOf(dosPath.c_str());
  }
  std::optional<std::string> DosPathOf(const std::string& hostPath) const override {
    return dos::DosPathOf(hostPath);
  }
  std::string HostFormOf(const std::string& hostPath) const override {
    return dos::HostFormOf(hostPath);
  }
  unsigned HostEntryOf(const std::string& dosPath,
                       std::optional<std::string>* hostPath) const override {
    hostPath->reset();
    Resolved r;
    if (unsigned err = Resolve(dosPath.c_str(), &r)) return err;
    if (r.entry) *hostPath = r.HostPath();
    return 0;
  }
  int CurrentDrive() const override { return dos::CurrentDrive(); }
  std::optional<std::string> CurrentDirectory(int drive) const override {
    char buf[260];
    if (_getdcwd(drive + 1, buf, sizeof buf) == nullptr) return std::nullopt;
    return std::string(buf);
  }
  unsigned Find(const std::string& pattern, unsigned attrib,
                std::vector<win::DosFound>* found) const override {
    found->clear();
    find_t f{};
    unsigned r = _dos_findfirst(pattern.c_str(), attrib, &f);
    if (r != 0) return r;
    do {
      found->push_back({f.name, f.attrib});
    } while (_dos_findnext(&f) == 0);
    return 0;
  }
  unsigned Attributes(const std::string& path, unsigned* attrib) const override {
    return _dos_getfileattr(path.c_str(), attrib);
  }
  std::optional<win::DosDrive> Drive(int drive) const override {
    const DriveInfo* info = GetDriveInfo(drive);
    if (!info) return std::nullopt;
    return win::DosDrive{info->kind == DriveKind::Network, info->root};
  }
  bool DriveReady(int drive) const override { return IsDriveReady(drive); }
};

}  // namespace

void InstallWindowSystemCalls() {
  static const WindowSystemCalls calls;
  win::InstallDosCalls(&calls);
}

}  // namespace dos
