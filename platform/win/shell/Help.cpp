#include "platform/win/shell/Help.h"

#include <map>
#include <string>

#include "platform/win/base/Sjis.h"
#include "platform/win/shell/HelpWindow.h"
#include "platform/win/user/WinUser.h"

namespace win {
namespace {

constexpr const char* kHelpOnHelp = "WINHELP.HLP";

std::map<std::string, HWND>& Windows() {
  static std::map<std::string, HWND> windows;
  return windows;
}

std::string Key(LPCSTR helpFile) {
  std::string name = helpFile ? helpFile : "";
  size_t cut = FindLastByte(name, '\\');
  if (cut != std::string::npos) name = name.substr(cut + 1);
  return AnsiUpperString(name);
}

HWND Existing(const std::string& key) {
  auto it = Windows().find(key);
  if (it == Windows().end()) return nullptr;
  if (IsWindow(it->second)) return it->second;
  Windows().erase(it);
  return nullptr;
}

HWND Open(const std::string& key) {
  if (HWND w = Existing(key)) {
    ShowWindow(w, SW_SHOW);
    BringWindowToTop(w);
    SetActiveWindow(w);
    return w;
  }
  auto file = LoadHelpFile(key);
  if (!file) return nullptr;
  HWND w = CreateHelpWindow(std::move(*file), key);
  if (w) Windows()[key] = w;
  return w;
}

}  // namespace

std::vector<HelpRequest>& Requests() {
  static std::vector<HelpRequest> requests;
  return requests;
}

HWND HelpWindowOf(LPCSTR helpFile) {
  return Existing(Key(helpFile));
}

const std::vector<HelpRequest>& RecordedHelpRequests() {
  return Requests();
}

void ClearRecordedHelpRequests() {
  Requests().clear();
}

}  // namespace win

BOOL WinHelp(HWND /*owner*/, LPCSTR helpFile, UINT command, uintptr_t data) {
  win::Requests().push_back({helpFile ? helpFile : "", command});
  switch (command) {
    case HELP_QUIT:
      if (HWND w = win::Existing(win::Key(helpFile))) DestroyWindow(w);
      return TRUE;
    case HELP_HELPONHELP:
      return win::Open(win::kHelpOnHelp) ? TRUE : FALSE;
    case HELP_KEY: {
      HWND w = win::Open(win::Key(helpFile));
      if (w && data) win::ShowHelpTopic(w, reinterpret_cast<const char*>(data));
      return w ? TRUE : FALSE;
    }
    default: {
      HWND w = win::Open(win::Key(helpFile));
      if (w) win::ShowHelpTopic(w, "");  // the contents
      return w ? TRUE : FALSE;
    }
  }
}
