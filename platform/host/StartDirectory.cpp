#include "platform/host/StartDirectory.h"

#include <unistd.h>

#include <cctype>
#include <filesystem>

#include "platform/dos/Drives.h"
#include "platform/win/profile/WindowsDirectory.h"

namespace host {

namespace {

namespace fs = std::filesystem;

bool IsDriveLetterArgument(const std::string& arg) {
  return arg.size() >= 2 && std::isalpha(static_cast<unsigned char>(arg[0])) && arg[1] == ':';
}

}  // namespace

StartDirectory TakeStartDirectory(const std::string& argument) {
  StartDirectory result;
  if (argument.empty() || IsDriveLetterArgument(argument)) return result;
  std::error_code ec;
  fs::file_status st = fs::status(argument, ec);
  // A bare word that names nothing here is the program's own argument, as before.
  if (argument.find('/') == std::string::npos && argument != "." && argument != ".." &&
      !fs::is_directory(st))
    return result;
  if (!fs::exists(st)) {
    result.error = "no such directory: " + argument;
    return result;
  }
  fs::path dir = fs::canonical(argument, ec);
  if (ec) {
    result.error = "cannot open " + argument + ": " + ec.message();
    return result;
  }
  if (!fs::is_directory(dir, ec)) dir = dir.parent_path();
  // The program sees the starting directory as getcwd gives it: with links resolved.
  if (dos::DriveOfHostPath(dir.string()) < 0) {
    result.error = dir.string() + " is on no drive; the drive map is [Drives] in " +
                   (fs::path(win::WindowsDirectoryHostPath()) / "SYSTEM.INI").string();
    return result;
  }
  if (chdir(dir.c_str()) != 0) {
    result.error = "cannot change to " + dir.string();
    return result;
  }
  result.taken = true;
  return result;
}

}  // namespace host
