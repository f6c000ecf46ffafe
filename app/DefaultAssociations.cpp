#include "app/DefaultAssociations.h"

#include "platform/win/shell/ProgramStart.h"

namespace {

const char kDefaultWinIni[] =
    "[windows]\r\n"
    "\r\n"
    "[Extensions]\r\n"
    "txt=notepad.exe ^.txt\r\n"
    "ini=notepad.exe ^.ini\r\n";

// Documents the desktop's opener takes when it is installed.
const char* const kOpenerExtensions[] = {"pdf", "png", "jpg", "gif", "bmp", "htm", "doc",
                                         "xls", "odt", "ods", "mp3", "wav", "mp4"};

}  // namespace

std::string DefaultWinIni() {
  std::string text = kDefaultWinIni;
  if (win::FindOnHostPath("xdg-open")) {
    for (const char* ext : kOpenerExtensions)
      text += std::string(ext) + "=xdg-open ^." + ext + "\r\n";
  }
  return text;
}
