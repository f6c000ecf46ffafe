#include "modules/lha/DosPathResolver.h"

#include <sys/stat.h>

#include "modules/lha/MemberNames.h"
#include "platform/dos/Attributes.h"
#include "platform/dos/DirTable.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/Tunnel.h"

namespace lha {

std::optional<std::string> DosPathResolver::HostPath(std::string_view path) {
  std::string p(path);
  // A directory given with its trailing backslash ("C:\TMP\") names the directory itself.
  while (p.size() > 3 && p.back() == '\\') p.pop_back();
  return dos::HostPathOf(p.c_str());
}

std::string DosPathResolver::MemberName(std::string_view path, const std::string& hostPath) {
  dos::Resolved r;
  std::string p(path);
  if (dos::Resolve(p.c_str(), &r) == 0 && r.entry) return std::string(r.entry->dos());
  if (!r.name.empty()) return UpperAscii(r.name);
  return HostPathResolver().MemberName(path, hostPath);
}

uint8_t DosPathResolver::Attributes(const std::string& hostPath) {
  struct stat st {};
  if (stat(hostPath.c_str(), &st) != 0) return 0x20;
  size_t slash = hostPath.find_last_of('/');
  std::string name = slash == std::string::npos ? hostPath : hostPath.substr(slash + 1);
  return static_cast<uint8_t>(dos::AttributesOf(hostPath, name, dos::EntryKind::File, st) & 0x27);
}

std::optional<std::string> DosPathResolver::HostName(const std::string& hostDir,
                                                     std::string_view sjisName) {
  // The file DOS already shows under this name is the one replaced, whatever its host name.
  if (IsDosName(sjisName)) {
    if (auto table = dos::GetDirTable(hostDir)) {
      const dos::DirEntry* e = table->FindDos(UpperAscii(sjisName));
      if (e && e->kind == dos::EntryKind::File) return std::string(e->host());
    }
    // An alias the system saw recently gets its long name back, as files the DOS layer
    // creates do.
    if (auto longName = dos::TunnelledName(UpperAscii(sjisName));
        longName && !longName->empty() && longName->find('/') == std::string::npos &&
        *longName != "." && *longName != "..")
      return *longName;
  }
  return DefaultMemberHostName(sjisName);
}

void DosPathResolver::Made(const std::string& hostDir, const std::string& hostName, bool replaced) {
  // The directory's table is patched rather than read again for every member extracted.
  if (replaced) dos::NoteEntryRemoved(hostDir, hostName);
  dos::NoteEntryAdded(hostDir, hostName, dos::EntryKind::File);
}

bool AutoPathResolver::IsDosPath(std::string_view path) {
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    return true;
  return path.find('\\') != std::string_view::npos && path.find('/') == std::string_view::npos;
}

std::optional<std::string> AutoPathResolver::HostPath(std::string_view path) {
  return IsDosPath(path) ? m_dos.HostPath(path) : m_host.HostPath(path);
}

std::string AutoPathResolver::MemberName(std::string_view path, const std::string& hostPath) {
  return IsDosPath(path) ? m_dos.MemberName(path, hostPath) : m_host.MemberName(path, hostPath);
}

uint8_t AutoPathResolver::Attributes(const std::string& hostPath) {
  return m_host.Attributes(hostPath);
}

std::optional<std::string> AutoPathResolver::HostName(const std::string& hostDir,
                                                      std::string_view sjisName) {
  return m_dos.HostName(hostDir, sjisName);
}

void AutoPathResolver::Made(const std::string& hostDir, const std::string& hostName,
                            bool replaced) {
  m_dos.Made(hostDir, hostName, replaced);
}

}  // namespace lha
