#include "platform/win/shell/ProgramStart.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/hostsvc/HostProcess.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/DosCalls.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/profile/Profile.h"

namespace fs = std::filesystem;

namespace win {
namespace {

constexpr const char* kSystemIni = "SYSTEM.INI";
constexpr const char* kPrograms = "Programs";

std::string Upper(std::string s) {
  return AnsiUpperString(s);
}

bool HasDosExtension(const std::string& name, const char* ext) {
  std::string u = Upper(name);
  size_t n = std::char_traits<char>::length(ext);
  return u.size() > n && u.compare(u.size() - n, n, ext) == 0;
}

std::string StripDosExtension(const std::string& name) {
  for (const char* ext : {".EXE", ".COM", ".BAT", ".PIF"})
    if (HasDosExtension(name, ext)) return name.substr(0, name.size() - 4);
  return name;
}

bool IsExecutableFile(const fs::path& p) {
  std::error_code ec;
  auto st = fs::status(p, ec);
  if (ec || !fs::is_regular_file(st)) return false;
  auto perms = st.permissions();
  return (perms & (fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec)) !=
         fs::perms::none;
}

// A Windows program: an MZ header whose new-header offset points at "PE\0\0" or "NE".
bool IsWindowsProgram(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  char mz[64] = {};
  if (!in.read(mz, sizeof mz) || mz[0] != 'M' || mz[1] != 'Z') return false;
  uint32_t offset = static_cast<unsigned char>(mz[0x3C]) |
                    (static_cast<unsigned char>(mz[0x3D]) << 8) |
                    (static_cast<unsigned char>(mz[0x3E]) << 16) |
                    (static_cast<uint32_t>(static_cast<unsigned char>(mz[0x3F])) << 24);
  char sig[4] = {};
  in.seekg(offset);
  if (!in.read(sig, sizeof sig)) return false;
  return (sig[0] == 'P' && sig[1] == 'E' && sig[2] == 0 && sig[3] == 0) ||
         (sig[0] == 'N' && sig[1] == 'E');
}

// Host command for a found program file: run it, or under Wine when it is a Windows program.
HostCommand CommandForFile(const fs::path& file) {
  HostCommand cmd;
  std::string name = file.filename().string();
  if (HasDosExtension(name, ".EXE") || HasDosExtension(name, ".COM")) {
    if (IsWindowsProgram(file)) {
      if (auto wine = FindOnHostPath("wine")) {
        cmd.argv = {wine->string(), file.string()};
        return cmd;
      }
    }
    if (!IsExecutableFile(file) || IsWindowsProgram(file)) {
      cmd.error = 11;
      return cmd;
    }
  }
  if (!IsExecutableFile(file)) {
    cmd.error = 11;
    return cmd;
  }
  cmd.argv = {file.string()};
  return cmd;
}

std::optional<std::string> MappedProgram(const std::string& dosName) {
  std::string key = Upper(dosName);
  size_t cut = FindLastByte(key, '\\');
  if (cut != std::string::npos) key = key.substr(cut + 1);
  char value[256] = {};
  GetPrivateProfileString(kPrograms, key.c_str(), "", value, sizeof value, kSystemIni);
  if (!value[0]) return std::nullopt;
  return std::string(value);
}

bool LooksLikeDosPath(const std::string& s) {
  return s.size() >= 2 && s[1] == ':' &&
         ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z'));
}

std::string CurrentHostDirectory() {
  const win::DosCalls& dos = win::Dos();
  if (auto cwd = dos.CurrentDirectory(dos.CurrentDrive())) {
    if (auto host = dos.HostPathOf(*cwd)) return *host;
  }
  return "/";
}

// The program part: a [Programs] mapping, a DOS path, the current directory, the host PATH.
HostCommand ResolveProgram(const std::string& program) {
  if (auto mapped = MappedProgram(program)) {
    std::vector<std::string> words = SplitCommandLine(*mapped);
    if (!words.empty()) {
      HostCommand cmd;
      if (auto found = FindOnHostPath(words[0])) {
        words[0] = found->string();
      } else if (!IsExecutableFile(words[0])) {
        cmd.error = 2;
        return cmd;
      }
      cmd.argv = words;
      return cmd;
    }
  }
  bool hasDir = FindByte(program, '\\') != std::string::npos || LooksLikeDosPath(program);
  if (hasDir) {
    std::optional<std::string> entry;
    unsigned err = win::Dos().HostEntryOf(program, &entry);
    HostCommand cmd;
    if (err) {
      cmd.error = err == 2 ? 2 : 3;
      return cmd;
    }
    if (!entry) {
      // A program named without its extension, as WinExec allows.
      for (const char* ext : {".EXE", ".COM"}) {
        std::optional<std::string> withExt;
        if (!win::Dos().HostEntryOf(program + ext, &withExt) && withExt)
          return CommandForFile(*withExt);
      }
      cmd.error = 2;
      return cmd;
    }
    return CommandForFile(*entry);
  }
  // A bare name: the current DOS directory first, then the host PATH, with and without the
  // DOS extension.
  std::optional<std::string> here;
  if (!win::Dos().HostEntryOf(program, &here) && here) return CommandForFile(*here);
  std::optional<std::string> utf8 = Cp932ToUtf8(program, true);
  HostCommand cmd;
  if (!utf8) {
    cmd.error = 2;
    return cmd;
  }
  for (const std::string& candidate : {*utf8, StripDosExtension(*utf8)}) {
    std::string lower = candidate;
    AnsiLower(lower.data());
    for (const std::string& name : {candidate, lower}) {
      if (auto found = FindOnHostPath(name)) {
        cmd.argv = {found->string()};
        return cmd;
      }
    }
  }
  cmd.error = 2;
  return cmd;
}

// Host argument for a DOS argument: a path on a mapped drive becomes its host path.
std::string HostArgument(const std::string& arg) {
  if (LooksLikeDosPath(arg)) {
    if (auto host = win::Dos().HostPathOf(arg)) return *host;
  }
  return Cp932ToUtf8(arg).value_or(arg);
}

struct Candidate {
  const char* dosName;
  std::vector<const char*> hostPrograms;
};

}  // namespace

std::optional<std::filesystem::path> FindOnHostPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return std::nullopt;
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    size_t end = dirs.find(':', start);
    if (end == std::string::npos) end = dirs.size();
    std::string dir = dirs.substr(start, end - start);
    if (!dir.empty()) {
      fs::path candidate = fs::path(dir) / name;
      if (IsExecutableFile(candidate)) return candidate;
    }
    start = end + 1;
  }
  return std::nullopt;
}

std::vector<std::string> SplitCommandLine(const std::string& line) {
  std::vector<std::string> words;
  std::string word;
  bool inQuotes = false;
  bool inWord = false;
  for (size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (IsDBCSLeadByte(c) && i + 1 < line.size()) {
      word += c;
      word += line[++i];
      inWord = true;
    } else if (c == '"') {
      inQuotes = !inQuotes;
      inWord = true;
    } else if ((c == ' ' || c == '\t') && !inQuotes) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

void EnsureProgramDefaults() {
  char probe[8];
  if (GetPrivateProfileString(kPrograms, nullptr, "", probe, sizeof probe, kSystemIni) > 0) return;
  const Candidate candidates[] = {
      {"NOTEPAD.EXE",
       {"gnome-text-editor", "gedit", "mousepad", "kate", "kwrite", "xed", "pluma", "featherpad",
        "leafpad", "xedit"}},
      {"CONTROL.EXE",
       {"gnome-control-center", "xfce4-settings-manager", "systemsettings", "lxqt-config",
        "mate-control-center", "cinnamon-settings"}},
  };
  bool wrote = false;
  for (const Candidate& c : candidates) {
    for (const char* host : c.hostPrograms) {
      if (FindOnHostPath(host)) {
        WritePrivateProfileString(kPrograms, c.dosName, host, kSystemIni);
        wrote = true;
        break;
      }
    }
  }
  // An empty section still marks the defaults as written, so a user's removal stays removed.
  if (!wrote) WritePrivateProfileString(kPrograms, "NOTEPAD.EXE", "", kSystemIni);
}

HostCommand ResolveCommandLine(const std::string& dosCommandLine) {
  std::vector<std::string> words = SplitCommandLine(dosCommandLine);
  if (words.empty()) {
    HostCommand cmd;
    cmd.error = 2;
    return cmd;
  }
  HostCommand cmd = ResolveProgram(words[0]);
  if (cmd.error) return cmd;
  for (size_t i = 1; i < words.size(); ++i) cmd.argv.push_back(HostArgument(words[i]));
  cmd.workingDir = CurrentHostDirectory();
  return cmd;
}

}  // namespace win

UINT WinExec(LPCSTR commandLine, UINT /*showCmd*/) {
  if (!commandLine) return 2;
  win::EnsureProgramDefaults();
  win::HostCommand cmd = win::ResolveCommandLine(commandLine);
  if (cmd.error) return cmd.error;
  int e = hostsvc::StartDetached(cmd.argv, cmd.workingDir);
  switch (e) {
    case 0:
      return 33;
    case ENOENT:
      return 2;
    case ENOTDIR:
      return 3;
    case ENOMEM:
      return 8;
    case EACCES:
      return 5;
    default:
      return 11;
  }
}
