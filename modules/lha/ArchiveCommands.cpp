#include "modules/lha/ArchiveCommands.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderWriter.h"
#include "modules/lha/HostFiles.h"
#include "modules/lha/Listing.h"
#include "modules/lha/LoadedArchive.h"
#include "modules/lha/MacBinary.h"
#include "modules/lha/MemberNames.h"

namespace lha {
namespace {

CommandResult Fail(Status s, std::string_view what = {}) {
  std::string text = std::string("LHA: ") + StatusText(s);
  if (!what.empty()) text += ": " + std::string(what);
  return {s, text};
}

// A failure whose text says all itself.
CommandResult FailSaying(Status s, const std::string& text) {
  return {s, "LHA: " + text};
}

using Loaded = std::shared_ptr<const LoadedArchive>;

Status LoadArchive(PathResolver& paths, std::string_view archive, Loaded& out) {
  auto host = paths.HostPath(archive);
  if (!host) return Status::IoError;
  return LoadArchive(*host, &out);
}

unsigned CurrentUmask() {
  mode_t m = umask(022);
  umask(m);
  return m;
}

// A member's host permissions: its Unix mode where the archive has one (without set-id
// bits), else read-write; read-only members lose the write bits.
unsigned ExtractedMode(const MemberHeader& m) {
  unsigned mode = m.unixMode ? (*m.unixMode & 0777) : 0666;
  mode &= ~CurrentUmask();
  if (m.attribute & kAttrReadOnly) mode &= ~0222u;
  return mode | 0400;
}

// A new archive is written from pieces: members kept from the old one (straight from its
// mapping) and the new member, then the end byte.
using Piece = std::span<const uint8_t>;

Piece MemberBytes(const Archive& a, const MemberHeader& m) {
  return Piece(a.data() + m.headerOffset,
               static_cast<size_t>(m.dataOffset + m.packedSize - m.headerOffset));
}

// A part of the new archive: bytes at hand, or (with `copy`) bytes it writes itself, in
// pieces, so that a big member need not be held whole.
struct Part {
  Piece bytes;
  std::function<Status(const WriteFn&)> copy;
};

// The archive's own file is rewritten (through a link, keeping its permissions and
// attributes); a new archive gets the permissions of a new file.
Status WriteArchive(const std::string& hostPath, const std::vector<Part>& parts) {
  static const uint8_t kEnd = 0;
  // The kept parse goes now; the pieces still read from it through the caller's hold.
  ForgetLoadedArchives();
  HostWrite how;
  how.rewrite = true;
  return WriteHostFileAtomically(hostPath, how, [&](const WriteFn& write) {
    for (const Part& p : parts) {
      if (p.copy) {
        Status s = p.copy(write);
        if (s != Status::Ok) return s;
      } else if (!p.bytes.empty() && !write(p.bytes.data(), p.bytes.size())) {
        return Status::IoError;
      }
    }
    return write(&kEnd, 1) ? Status::Ok : Status::IoError;
  });
}

// A file stored as it is, read again in pieces; it must be what was read before.
Status CopyStoredFile(const std::string& path, uint64_t size, uint16_t crc, const WriteFn& write) {
  FileReader input;
  if (input.Open(path) != Status::Ok || input.size() != size) return Status::IoError;
  std::vector<uint8_t> buffer(std::min<uint64_t>(size, uint64_t{1} << 20));
  uint16_t again = 0;
  for (uint64_t left = size; left > 0;) {
    size_t n = static_cast<size_t>(std::min<uint64_t>(left, buffer.size()));
    if (!input.Read(buffer.data(), n)) return Status::IoError;
    again = UpdateCrc16(again, buffer.data(), n);
    if (!write(buffer.data(), n)) return Status::IoError;
    left -= n;
  }
  return again == crc ? Status::Ok : Status::IoError;
}

std::string DirectoryOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::string UpperPath(const MemberHeader& m) {
  return UpperAscii(StoredPath(m));
}

// The declared size bounds what a member can write: one that would not fit on the disk is
// refused before a byte is written, so a bomb cannot fill the disk.
bool RoomFor(const std::string& dir, uint64_t bytes) {
  struct statvfs vfs {};
  if (statvfs(dir.c_str(), &vfs) != 0) return true;
  return static_cast<uint64_t>(vfs.f_bavail) * vfs.f_frsize >= bytes;
}

std::string DamageText(const ArchiveDamage& d) {
  if (d.status == Status::UnknownHeader)
    return "header level " + std::to_string(d.level) + " at byte " + std::to_string(d.offset) +
           " not supported; later members not read";
  return "archive damaged at byte " + std::to_string(d.offset) + ": " + StatusText(d.status);
}

// The five method bytes as text; a byte that is no printable ASCII shows as '?'.
std::string MethodText(const MemberHeader& m) {
  std::string id = m.methodId;
  for (char& c : id)
    if (c < 0x20 || c > 0x7E) c = '?';
  return id;
}

// What went wrong with one member, for the caller's text.
std::string MemberFailure(const std::string& listed, const MemberHeader& m, Status s) {
  if (s == Status::UnknownMethod) return listed + ": method " + MethodText(m) + " not supported";
  return listed + ": " + StatusText(s);
}

// Changes to a damaged archive would drop what follows the damage for good, and those to
// a self-extracting one the program before the archive.
std::optional<CommandResult> RefuseDamaged(const LoadedArchive& a) {
  if (a.archive.start > 0)
    return FailSaying(Status::BadCommand, "archive after " + std::to_string(a.archive.start) +
                                              " bytes of a program, not changed");
  if (!a.archive.damage) return std::nullopt;
  return Fail(a.archive.damage->status, DamageText(*a.archive.damage) + ", not changed");
}

}  // namespace

CommandResult ListArchive(PathResolver& paths, std::string_view archive, size_t capacity) {
  Loaded loaded;
  Status s = LoadArchive(paths, archive, loaded);
  if (s != Status::Ok) return Fail(s, archive);
  const LoadedArchive& a = *loaded;
  // The members before any damage are listed; the note says where the rest was lost.
  std::string note;
  if (a.archive.damage) note = "*** " + DamageText(*a.archive.damage);
  auto text = FormatListing(a.archive.members, a.listed, capacity, note);
  if (!text) return Fail(Status::BufferTooSmall);
  return {Status::Ok, *text};
}

CommandResult ExtractMember(PathResolver& paths, std::string_view archive,
                            std::string_view targetDir, std::string_view name) {
  Loaded loaded;
  Status s = LoadArchive(paths, archive, loaded);
  if (s != Status::Ok) return Fail(s, archive);
  const LoadedArchive& a = *loaded;
  auto index = a.Find(name);
  if (!index) return Fail(Status::NotFound, name);
  const MemberHeader& m = a.archive.members[*index];
  // A method this archiver does not know (links and directories are never listed).
  if (!m.method)
    return FailSaying(Status::UnknownMethod,
                      MemberFailure(a.listed[*index], m, Status::UnknownMethod));

  auto dir = paths.HostPath(targetDir);
  if (!dir || !StatHost(*dir).isDirectory) return Fail(Status::IoError, targetDir);
  // Only the last component of the stored name is used: the member's own directories, and
  // with them any "..", root or drive, never reach the host path.
  auto hostName = paths.HostName(*dir, m.name);
  if (!hostName) return Fail(Status::BadHeader, name);
  std::string target = *dir;
  if (target.empty() || target.back() != '/') target += '/';
  target += *hostName;
  HostFileInfo existing = StatHost(target);
  if (existing.isDirectory) return Fail(Status::IoError, target);
  if (!RoomFor(*dir, m.originalSize)) return Fail(Status::DiskFull, a.listed[*index]);

  HostWrite how;
  how.mode = ExtractedMode(m);
  how.mtime = DosDateTimeToUnix(m.dosDateTime);
  how.sync = existing.exists;
  how.sweep = FirstWriteInto(*dir);
  s = WriteHostFileAtomically(target, how, [&](const WriteFn& write) {
    return DecodeMember(a.archive, m, DataForkSink(m, write));
  });
  if (s != Status::Ok) return Fail(s, a.listed[*index]);
  paths.Made(*dir, *hostName, existing.exists);
  return {Status::Ok, "Extracted " + a.listed[*index]};
}

CommandResult TestArchive(PathResolver& paths, std::string_view archive) {
  Loaded loaded;
  Status s = LoadArchive(paths, archive, loaded);
  if (s != Status::Ok) return Fail(s, archive);
  const LoadedArchive& a = *loaded;
  // Every member is tried; the text names those that failed and why, the status is the
  // first failure's.
  size_t tested = 0, good = 0;
  Status first = Status::Ok;
  std::string failures;
  for (size_t i = 0; i < a.archive.members.size(); ++i) {
    if (a.listed[i].empty()) continue;
    ++tested;
    const MemberHeader& m = a.archive.members[i];
    s = DecodeMember(a.archive, m, [](const uint8_t*, size_t) { return true; });
    if (s == Status::Ok) {
      ++good;
      continue;
    }
    if (first == Status::Ok) first = s;
    failures += (failures.empty() ? "" : "; ") + MemberFailure(a.listed[i], m, s);
  }
  if (a.archive.damage) {
    if (first == Status::Ok) first = a.archive.damage->status;
    failures += (failures.empty() ? "" : "; ") + DamageText(*a.archive.damage);
  }
  if (first != Status::Ok)
    return FailSaying(first, std::to_string(good) + " of " + std::to_string(tested) +
                                 " members good; " + failures);
  return {Status::Ok, "Tested " + std::to_string(tested) + " members"};
}

CommandResult DeleteMember(PathResolver& paths, std::string_view archive, std::string_view name) {
  Loaded loaded;
  Status s = LoadArchive(paths, archive, loaded);
  if (s != Status::Ok) return Fail(s, archive);
  const LoadedArchive& a = *loaded;
  auto index = a.Find(name);
  if (!index) return Fail(Status::NotFound, name);
  if (auto refused = RefuseDamaged(a)) return *refused;
  std::string deleted = a.listed[*index];
  if (a.archive.members.size() == 1) {
    // Nothing left: the archive goes, as the classic archivers do.
    ForgetLoadedArchives();
    s = RemoveHostFile(a.hostPath);
    if (s != Status::Ok) return Fail(s, archive);
    return {Status::Ok, "Deleted " + deleted};
  }
  std::vector<Part> parts;
  for (size_t i = 0; i < a.archive.members.size(); ++i)
    if (i != *index) parts.push_back({MemberBytes(a.archive, a.archive.members[i]), {}});
  s = WriteArchive(a.hostPath, parts);
  if (s != Status::Ok) return Fail(s, archive);
  return {Status::Ok, "Deleted " + deleted};
}

CommandResult AddFile(PathResolver& paths, std::string_view archive, std::string_view file,
                      const EncodeOptions& options) {
  auto fileHost = paths.HostPath(file);
  if (!fileHost) return Fail(Status::IoError, file);
  HostFileInfo fileInfo = StatHost(*fileHost);
  if (!fileInfo.isRegular || fileInfo.size > 0xFFFFFFFFu) return Fail(Status::IoError, file);

  auto archiveHost = paths.HostPath(archive);
  if (!archiveHost) return Fail(Status::IoError, archive);
  // A new archive has no members yet.
  Loaded loaded = std::make_shared<LoadedArchive>();
  if (StatHost(*archiveHost).exists) {
    Status s = LoadArchive(*archiveHost, &loaded);
    if (s != Status::Ok) return Fail(s, archive);
    if (auto refused = RefuseDamaged(*loaded)) return *refused;
  }
  const LoadedArchive& a = *loaded;

  // The file is read as the encoder goes; one that does not shrink is read again, to be
  // stored as it is.
  FileReader input;
  if (input.Open(*fileHost) != Status::Ok || input.size() > 0xFFFFFFFFu)
    return Fail(Status::IoError, file);
  size_t size = static_cast<size_t>(input.size());
  MemberHeader h;
  h.name = paths.MemberName(file, *fileHost);
  if (h.name.empty() || h.name.size() > kMaxStoredName) return Fail(Status::BadCommand, file);
  h.originalSize = size;
  h.dosDateTime = UnixToDosDateTime(fileInfo.mtime);
  h.attribute = paths.Attributes(*fileHost);
  uint16_t crc = 0;
  size_t read = 0;
  auto readInput = [&](uint8_t* dst, size_t n) {
    if (!input.Read(dst, n)) return false;
    crc = UpdateCrc16(crc, dst, n);
    read += n;
    return true;
  };
  // Encoding gives up as soon as the output is no smaller than the input: stored then.
  EncodeOptions o = options;
  o.giveUpAt = size;
  PackedStore packed(DirectoryOf(*archiveHost));
  if (!EncodeLh5(
          size, readInput, [&](const uint8_t* p, size_t n) { return packed.Write(p, n); }, o))
    return packed.status() != Status::Ok ? Fail(packed.status(), archive)
                                         : Fail(Status::IoError, file);
  bool stored = packed.size() >= size;
  if (stored) {
    // The rest of the file for its check value.
    std::vector<uint8_t> rest(std::min<size_t>(size - read, size_t{1} << 20));
    while (read < size)
      if (!readInput(rest.data(), std::min(rest.size(), size - read)))
        return Fail(Status::IoError, file);
  }
  if (read != size) return Fail(Status::IoError, file);
  h.crc = crc;
  h.methodId = stored ? "-lh0-" : "-lh5-";
  Part body;
  if (stored)
    body.copy = [&](const WriteFn& write) { return CopyStoredFile(*fileHost, size, crc, write); };
  else
    body.copy = [&](const WriteFn& write) { return packed.CopyTo(write); };

  std::vector<uint8_t> header;
  if (!AppendLevel1Header(h, stored ? size : packed.size(), header))
    return Fail(Status::BadCommand, file);

  std::vector<Part> parts;
  std::string key = UpperAscii(h.name);
  bool replaced = false;
  for (const MemberHeader& m : a.archive.members) {
    if (!replaced && !m.isDirectory() && UpperPath(m) == key) {
      parts.push_back({header, {}});
      parts.push_back(body);
      replaced = true;
    } else {
      parts.push_back({MemberBytes(a.archive, m), {}});
    }
  }
  if (!replaced) {
    parts.push_back({header, {}});
    parts.push_back(body);
  }
  Status s = WriteArchive(*archiveHost, parts);
  if (s != Status::Ok) return Fail(s, archive);
  return {Status::Ok, (replaced ? "Replaced " : "Added ") + h.name};
}

}  // namespace lha
