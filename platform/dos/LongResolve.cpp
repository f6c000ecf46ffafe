/*
 * Turns a long path into a host directory, its entry table and, when present, the entry the last
 * part names. The walk starts in the directory the classic resolver gives for the drive prefix,
 * looks up each part in the table of the directory reached so far, and collects DOS names from
 * which a classic path can be rebuilt. Calls that make a name need ResolveLong first, then
 * CheckNewLongName and TakenBy while the table is still held.
 */
#include "platform/dos/LongResolve.h"

#include <cctype>

#include "platform/dos/DosTypes.h"
#include "platform/dos/PathResolve.h"
#include "platform/dos/ShortName.h"
#include "platform/dos/Tunnel.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace dos {
namespace {

// One path part in both encodings; a form that could not be had stays empty, and lookups by it are
// skipped.
struct Part {
  std::optional<std::string> utf8;
  std::optional<std::string> sjis;
};

// Parts separated by '\' alone; in Shift-JIS a trail byte that looks like one is not.
std::vector<std::string> SplitLongParts(std::string_view text, bool utf8) {
  // Starting with one empty part means there is a last part even for empty text; `A\` gives `A`
  // and an empty one.
  std::vector<std::string> parts(1);
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (!utf8 && IsDBCSLeadByte(c) && i + 1 < text.size()) {
      parts.back() += text.substr(i, 2);
      ++i;
    } else if (c == '\\') {
      parts.emplace_back();
    } else {
      parts.back() += c;
    }
  }
  return parts;
}

Part MakePart(std::string text, bool utf8) {
  Part p;
  if (utf8) {
    p.sjis = win::Utf8ToCp932(text, true);
    // A Shift-JIS form that reads back as different text is dropped, so it cannot lead to an entry
    // the caller did not name.
    if (p.sjis && win::Cp932ToUtf8(*p.sjis, true) != text) p.sjis.reset();
    p.utf8 = std::move(text);
  } else {
    p.utf8 = win::Cp932ToUtf8(text, true);
    p.sjis = std::move(text);
  }
  return p;
}

// An exact host name wins over a DOS name, and a DOS name over a host name in another case. The
// result points into `table` and lasts no longer than it.
const DirEntry* LookUpPart(const DirTable& table, const Part& part) {
  if (part.utf8)
    if (const DirEntry* e = table.FindHost(*part.utf8)) return e;
  if (part.sjis) {
    std::string dosName = CanonicalPart(*part.sjis);
    if (table.FindDos(dosName) || table.hasMovedNames) {
      if (const DirEntry* e = EntryMeant(table, dosName)) return e;
      if (table.FindDos(dosName)) return nullptr;  // moved on, and its old entry is gone
    }
  }
  if (part.utf8) return table.FindHostIgnoringCase(*part.utf8);
  return nullptr;
}

// The entry is now shown to the system under its DOS name.
void NoteUsed(const DirTable& table, const DirEntry& e) {
  if (e.aliased) NoteLongName(e.dos(), e.host());
  NoteShown(table, e.dos());
}

}  // namespace

std::string LongResolved::DosPath() const {
  std::string path = DosPathText(dir.drive, dir.parts);
  if (!entry) return path;
  if (!dir.parts.empty()) path += '\\';
  return path.append(entry->dos());
}

unsigned ResolveLong(const LongPath& path, LongResolved* out) {
  std::string_view text = path.text;
  // 1. The drive, and whether the path starts at its root.
  size_t prefixLength = 0;
  if (text.size() >= 2 && text[1] == ':' && std::isalpha(static_cast<unsigned char>(text[0])))
    prefixLength = 2;
  if (text.size() > prefixLength && text[prefixLength] == '\\') {
    if (text.size() > prefixLength + 1 && text[prefixLength + 1] == '\\')
      return DOSERR_PATH_NOT_FOUND;  // no host form
    ++prefixLength;
  }
  const std::string prefix(text.substr(0, prefixLength));
  text.remove_prefix(prefixLength);
  std::string unused;
  if (unsigned err = ResolveParent(prefix.c_str(), &out->dir, &unused)) return err;

  // 2. Every directory part.
  std::vector<std::string> parts = SplitLongParts(text, path.utf8);
  std::string lastText = std::move(parts.back());
  parts.pop_back();
  for (std::string& given : parts) {
    if (given.empty() || given == ".") continue;
    if (given == "..") {
      if (out->dir.parts.empty()) return DOSERR_PATH_NOT_FOUND;  // never above the root
      out->dir.parts.pop_back();
      // The parts kept so far are DOS names, so the classic resolver can find the directory above
      // again and refill `dir`.
      std::string up = DosPathText(out->dir.drive, out->dir.parts) + "\\";
      if (unsigned err = ResolveParent(up.c_str(), &out->dir, &unused)) return err;
      continue;
    }
    Part part = MakePart(std::move(given), path.utf8);
    auto table = GetDirTable(out->dir.hostDir, &out->dir.parentStatus);
    const DirEntry* e = table ? LookUpPart(*table, part) : nullptr;
    if (!e || e->kind != EntryKind::Directory) return DOSERR_PATH_NOT_FOUND;
    NoteUsed(*table, *e);
    out->dir.parts.emplace_back(e->dos());
    out->dir.hostDir = JoinHost(out->dir.hostDir, e->host());
    out->dir.parentStatusTaken = true;
    out->dir.statusTaken = false;  // that was of the directory above
  }

  // 3. The last part.
  out->table = TableOf(out->dir);
  if (!out->table) return DOSERR_PATH_NOT_FOUND;
  out->entry = nullptr;
  Part last = MakePart(std::move(lastText), path.utf8);
  out->lastConverts = last.utf8.has_value();
  // Text that does not convert is kept as raw Shift-JIS with `lastConverts` false, which
  // CheckNewLongName refuses.
  out->last = last.utf8.value_or(last.sjis.value_or(""));
  out->lastSjis = last.sjis;
  if (out->last.empty() || out->last == "." || out->last == "..") return 0;
  out->entry = LookUpPart(*out->table, last);
  if (out->entry) NoteUsed(*out->table, *out->entry);
  return 0;
}

unsigned CheckNewLongName(const LongResolved& r) {
  if (r.IsDirectoryItself() || r.last == "." || r.last == "..") return DOSERR_ACCESS_DENIED;
  // The size counts UTF-8 bytes: 85 three-byte characters make 255 and pass, 86 make 258 and fail.
  // The explicit length 2 keeps the NUL in the searched set.
  if (!r.lastConverts || r.last.size() > kLongNameMax ||
      r.last.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
    return DOSERR_PATH_NOT_FOUND;
  return 0;
}

// With `except` set to `notes.txt`, a rename to `Notes.txt` is not blocked by the entry itself,
// neither through its host name nor through its DOS name.
const DirEntry* TakenBy(const LongResolved& r, std::optional<std::string_view> except) {
  if (!r.table) return nullptr;
  std::optional<std::string> dosName;
  if (r.lastSjis) dosName = CanonicalPart(*r.lastSjis);
  if (const DirEntry* e = r.table->FindHostIgnoringCase(r.last, except.value_or(""))) return e;
  const DirEntry* e = dosName ? r.table->FindDos(*dosName) : nullptr;
  return e && !(except && e->host() == *except) ? e : nullptr;
}

}  // namespace dos
