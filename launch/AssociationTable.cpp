#include "launch/AssociationTable.h"

#include <cstring>
#include <vector>

#include "platform/win/base/Sjis.h"

namespace {

// Big enough for any section the profile layer can hold, so that what is left out is known.
constexpr int kAllKeysBytes = 64 * 1024;
constexpr int kValueBytes = 162;

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The file name and extension of a program path, as the path splitting gives them: up to 8
// characters of name and 4 of extension (with its dot).
std::string ProgramFileName(const char* program) {
  std::string_view p(program);
  size_t slash = win::FindLastByte(p, '\\');
  size_t colon = win::FindLastByte(p, ':');
  size_t start = 0;
  if (slash != std::string_view::npos) start = slash + 1;
  if (colon != std::string_view::npos && colon + 1 > start) start = colon + 1;
  std::string_view file = p.substr(start);
  size_t dot = win::FindLastByte(file, '.');
  std::string_view name = file.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : file.substr(dot);
  std::string out(name.substr(0, win::CutToCharBoundary(name, 8)));
  out.append(ext.substr(0, win::CutToCharBoundary(ext, 4)));
  return out;
}

}  // namespace

void SplitAssociationValue(const std::string& value, std::string* program, std::string* pattern) {
  size_t i = 0;
  while (i < value.size() && value[i] == ' ') ++i;
  size_t end = value.find_first_of(" \r", i);
  *program = value.substr(i, end == std::string::npos ? std::string::npos : end - i);
  pattern->clear();
  if (end != std::string::npos && value[end] == ' ') {
    std::string rest = value.substr(end + 1);
    *pattern = rest.substr(0, rest.find('\r'));
  }
}

bool HasNonBlank(const char* text) {
  for (const char* p = text; *p; ++p)
    if (!IsBlank(*p)) return true;
  return false;
}

AssociationTable::~AssociationTable() {
  for (HGLOBAL block : {m_slotBlock, m_keyBlock}) {
    if (!block) continue;
    GlobalUnlock(block);
    GlobalFree(block);
  }
}

bool AssociationTable::Allocate() {
  m_slotBlock =
      GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kAssociationSlots * sizeof(AssociationRecord));
  m_keyBlock = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, kAssociationKeyBytes);
  if (m_slotBlock) m_slots = static_cast<AssociationRecord*>(GlobalLock(m_slotBlock));
  if (m_keyBlock) m_keys = static_cast<char*>(GlobalLock(m_keyBlock));
  return m_slots && m_keys;
}

int AssociationTable::Load() {
  std::vector<char> all(kAllKeysBytes);
  GetProfileString(kExtensionsSection, nullptr, "", all.data(), kAllKeysBytes);
  // The key block takes whole names, as many as fit with their zeros.
  int leftOut = 0;
  size_t used = 0;
  for (const char* key = all.data(); *key; key += std::strlen(key) + 1) {
    size_t size = std::strlen(key) + 1;
    if (used + size + 1 > static_cast<size_t>(kAssociationKeyBytes)) {
      ++leftOut;
      continue;
    }
    std::memcpy(m_keys + used, key, size);
    used += size;
  }
  int slot = 0;
  for (const char* key = m_keys; *key; key += std::strlen(key) + 1) {
    char value[kValueBytes + 1] = {};
    int length = GetProfileString(kExtensionsSection, key, "", value, sizeof value);
    std::string program, pattern;
    SplitAssociationValue(value, &program, &pattern);
    if (slot >= kAssociationSlots || std::strlen(key) > 3 || length >= kValueBytes ||
        program.size() > 80 || pattern.size() > 80) {
      ++leftOut;
      continue;
    }
    AssociationRecord& r = m_slots[slot];
    lstrcpy(r.ext, key);
    AnsiLower(r.ext);
    lstrcpy(r.program, program.c_str());
    AnsiLower(r.program);
    lstrcpy(r.pattern, pattern.c_str());
    r.state = 0;
    m_readKeys[slot] = r.ext;
    ++slot;
  }
  return leftOut;
}

int AssociationTable::Used() const {
  int n = 0;
  while (n < kAssociationSlots && m_slots[n].ext[0]) ++n;
  return n;
}

void AssociationTable::Save() const {
  const int used = Used();
  auto heldByLive = [&](const std::string& key) {
    for (int j = 0; j < used; ++j)
      if (m_slots[j].state != -1 && lstrcmpi(m_slots[j].ext, key.c_str()) == 0) return true;
    return false;
  };
  for (int i = 0; i < used; ++i) {
    const AssociationRecord& r = m_slots[i];
    if (r.state == 0) continue;
    // An edit that changed the extension takes the former key along.
    const std::string& former = m_readKeys[i];
    if (!former.empty() && lstrcmpi(former.c_str(), r.ext) != 0 && !heldByLive(former))
      WriteProfileString(kExtensionsSection, former.c_str(), nullptr);
    if (r.state == -1) {
      WriteProfileString(kExtensionsSection, r.ext, nullptr);
    } else {
      std::string value = std::string(r.program) + " " + r.pattern;
      WriteProfileString(kExtensionsSection, r.ext, value.c_str());
    }
  }
}

std::string AssociationTable::ListLine(const AssociationRecord& r, bool byProgram) {
  std::string name = ProgramFileName(r.program);
  return byProgram ? name + "\t" + r.ext : std::string(r.ext) + "\t" + name;
}

int AssociationTable::FindLine(const std::string& line, bool byProgram) const {
  const int used = Used();
  for (int i = 0; i < used; ++i)
    if (m_slots[i].state != -1 && ListLine(m_slots[i], byProgram) == line) return i;
  return -1;
}
