#include "platform/win/profile/WindowsDirectory.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>

#include "platform/hostsvc/FileReplacement.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/profile/IniText.h"

namespace win {
namespace {

namespace fs = std::filesystem;

ProfilePathResolver g_resolver = nullptr;

// WIN.INI as the platform makes it when the program hands it no text of its own.
const char kPlainWinIni[] = "[windows]\r\n";
DefaultFileText g_defaultWinIni = nullptr;

const char kDefaultSystemIni[] =
    "[boot]\r\n"
    "network.drv=NUVWNET.DRV\r\n"
    "\r\n"
    "[Drives]\r\n"
    "; One key per drive letter: the host directory, then optionally ,fixed (default),\r\n"
    "; ,removable or ,network. Example: C=/home/me  A=/media/floppy,removable\r\n"
    "; With a key here exactly these drives exist; with none, C: is the home directory,\r\n"
    "; Z: is / and mounted removable media and network shares are added.\r\n";

// The default map written out as comments, so that a user sees what to change.
std::string DefaultSystemIni(const std::string& home) {
  return std::string(kDefaultSystemIni) +
         "; The default, as keys (without the ';'; then no media are added):\r\n"
         ";C=" +
         (home.empty() ? std::string("/") : home) +
         "\r\n"
         ";Z=/\r\n"
         "; and from D: on, media mounted under /media/USER or /run/media/USER (removable)\r\n"
         "; and network mounts (network), in the order of their mount paths.\r\n";
}

std::string EnvOr(const char* name) {
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// Written whole or not at all: a full disk must not leave an empty file that is then kept.
// An empty or missing file is made again at the next start. The text is made only then: a
// file that is there costs no look at the host.
template <class MakeText>
void WriteDefaultIfMissing(const fs::path& file, MakeText makeText) {
  std::error_code ec;
  auto status = fs::status(file, ec);
  if (!ec && fs::exists(status) && (!fs::is_regular_file(status) || fs::file_size(file, ec) > 0))
    return;
  const std::string text = makeText();
  hostsvc::FileReplacement out;
  hostsvc::ReplaceOptions options;
  options.kind = "ini";
  if (out.Begin(file.string(), options) && out.Write(text.data(), text.size())) out.Commit();
}

std::string DefaultWinIni() {
  return g_defaultWinIni ? g_defaultWinIni() : std::string(kPlainWinIni);
}

void EnsureDirectory(const std::string& dir) {
  // Tests switch $NUVW_WINDIR between cases; remember each directory made.
  static std::mutex lock;
  static std::set<std::string> made;
  std::lock_guard<std::mutex> guard(lock);
  if (made.count(dir)) return;
  std::error_code ec;
  fs::create_directories(dir, ec);
  WriteDefaultIfMissing(fs::path(dir) / "WIN.INI", DefaultWinIni);
  WriteDefaultIfMissing(fs::path(dir) / "SYSTEM.INI",
                        [] { return DefaultSystemIni(EnvOr("HOME")); });
  made.insert(dir);
}

bool IsAscii(std::string_view s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  return true;
}

bool HasDirectoryPart(std::string_view name) {
  for (size_t i = 0; i < name.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(name[i]);
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) {
      ++i;
      continue;
    }
    if (c == '\\' || c == '/' || c == ':') return true;
  }
  return false;
}

}  // namespace

std::string WindowsDirectoryHostPath() {
  std::string dir = EnvOr("NUVW_WINDIR");
  if (dir.empty()) {
    std::string xdg = EnvOr("XDG_CONFIG_HOME");
    if (!xdg.empty()) {
      dir = xdg + "/nuvw";
    } else {
      std::string home = EnvOr("HOME");
      dir = (home.empty() ? std::string(".") : home) + "/.config/nuvw";
    }
  }
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  EnsureDirectory(dir);
  return dir;
}

void SetDefaultWinIni(DefaultFileText make) {
  g_defaultWinIni = make;
}

void SetProfilePathResolver(ProfilePathResolver resolver) {
  g_resolver = resolver;
}

std::optional<std::string> ProfileHostPath(std::string_view fileName) {
  if (fileName.empty()) return std::nullopt;
  if (fileName.find('/') != std::string_view::npos) return ToUtf8(fileName);
  if (HasDirectoryPart(fileName)) {
    if (!g_resolver) return std::nullopt;
    return g_resolver(fileName);
  }
  std::string dir = WindowsDirectoryHostPath();
  std::string name = ToUtf8(fileName);
  std::error_code ec;
  if (!fs::exists(fs::path(dir) / name, ec)) {
    for (const auto& e : fs::directory_iterator(dir, ec)) {
      std::string have = e.path().filename().string();
      if (have.size() > 3 * fileName.size()) continue;  // cannot be the same name
      auto sjis = IsAscii(have) ? std::optional<std::string>(have) : Utf8ToCp932(have, true);
      if (sjis && IniNamesEqual(*sjis, fileName)) return dir + "/" + have;
    }
  }
  return dir + "/" + name;
}

}  // namespace win
