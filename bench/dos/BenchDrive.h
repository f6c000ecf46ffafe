// The drive C: of a benchmark: `base`/c, mapped in a SYSTEM.INI of `base`/windir, and
// `base` removed when the run ends.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/dos/Drives.h"

namespace benchdrive {

inline void UseDrive(const std::filesystem::path& base) {
  static std::filesystem::path removed;
  std::filesystem::create_directories(base / "windir");
  std::filesystem::create_directories(base / "c");
  std::ofstream(base / "windir" / "SYSTEM.INI")
      << "[Drives]\r\nC=" << (base / "c").string() << "\r\n";
  setenv("NUVW_WINDIR", (base / "windir").c_str(), 1);
  dos::ReloadDrives();
  removed = base;
  std::atexit([] {
    std::error_code ec;
    std::filesystem::remove_all(removed, ec);
  });
}

}  // namespace benchdrive
