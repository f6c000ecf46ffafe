#include "app/DefaultAssociations.h"

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

const char kDefaultWinIni[] =
    "[windows]\r\n"
    "\r\n"
    "[Extensions]\r\n"
    "txt=notepad.exe ^.txt\r\n"
    "ini=notepad.exe ^.ini\r\n";

// Documents the desktop's opener takes when it is installed.
const char* const kOpenerExtensions[] = {"pdf", "png", "jpg", "gif", "bmp", "htm", "doc",
                                         "xls", "odt", "ods", "mp3", "wav", "mp4"};

bool OnHostPath(const char* program) {
  const char* value = std::getenv("PATH");
  std::string path = value ? value : "";
  for (size_t start = 0; start <= path.size();) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string dir = path.substr(start, end - start);
    std::error_code ec;
    fs::file_status st = fs::status(fs::path(dir) / program, ec);
    const auto exec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    if (!dir.empty() && !ec && fs::is_regular_file(st) &&
        (st.permissions() & exec) != fs::perms::none)
      return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::string DefaultWinIni() {
  std::string text = kDefaultWinIni;
  if (OnHostPath("xdg-open")) {
    for (const char* ext : kOpenerExtensions)
      text += std::string(ext) + "=xdg-open ^." + ext + "\r\n";
  }
  return text;
}
