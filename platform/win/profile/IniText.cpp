#include "platform/win/profile/IniText.h"

#include "platform/win/base/Sjis.h"

namespace win {
namespace {

constexpr size_t npos = std::string::npos;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Trail bytes of Shift-JIS are 0x40 and above, so trimming blanks never cuts a character.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// A line break written into a name or value would start a line of its own and could set
// another key or open another section: only the text before it is written.
std::string_view OneLine(std::string_view s) {
  return s.substr(0, s.find_first_of("\r\n"));
}

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}

}  // namespace

bool IniNamesEqual(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (IsDBCSLeadByte(a[i])) {
      if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1])) return false;
      ++i;
      continue;
    }
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

std::optional<std::string_view> IniSectionName(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() != '[') return std::nullopt;
  size_t close = FindByte(t, ']', 1);
  if (close == npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

std::optional<IniEntry> IniKeyLine(std::string_view line) {
  std::string_view t = Trim(line);
  if (t.empty() || t.front() == ';' || t.front() == '[') return std::nullopt;
  size_t eq = FindByte(t, '=');
  if (eq == npos) return std::nullopt;
  return IniEntry{Trim(t.substr(0, eq)), Trim(t.substr(eq + 1))};
}

IniText IniText::Parse(std::string_view bytes) {
  IniText ini;
  // Editors put a UTF-8 byte-order mark before the first section; it is kept for the write.
  constexpr std::string_view kBom = "\xEF\xBB\xBF";
  if (bytes.substr(0, kBom.size()) == kBom) {
    ini.m_bom = true;
    bytes.remove_prefix(kBom.size());
  }
  // CR LF, LF, or CR alone (old Mac editors) when the file holds no LF at all.
  bool crOnly = bytes.find('\n') == npos && bytes.find('\r') != npos;
  ini.m_eol = crOnly ? "\r" : (bytes.empty() || bytes.find("\r\n") != npos) ? "\r\n" : "\n";
  const char breakByte = crOnly ? '\r' : '\n';
  ini.m_finalNewline = bytes.empty() || bytes.back() == breakByte;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t nl = bytes.find(breakByte, start);
    size_t end = nl == npos ? bytes.size() : nl;
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // A zero byte ends a C string; drop it so that every line can be handed out as text.
    std::string clean;
    clean.reserve(line.size());
    for (char c : line)
      if (c != '\0') clean.push_back(c);
    ini.m_lines.push_back(std::move(clean));
    if (nl == npos) break;
    start = nl + 1;
  }
  return ini;
}

std::string IniText::Serialize() const {
  std::string out = m_bom ? "\xEF\xBB\xBF" : "";
  for (size_t i = 0; i < m_lines.size(); ++i) {
    out += m_lines[i];
    if (i + 1 < m_lines.size() || m_finalNewline) out += m_eol;
  }
  return out;
}

size_t IniText::FindSection(std::string_view section) const {
  for (size_t i = 0; i < m_lines.size(); ++i) {
    auto name = IniSectionName(m_lines[i]);
    if (name && IniNamesEqual(*name, section)) return i;
  }
  return npos;
}

size_t IniText::SectionEnd(size_t header) const {
  size_t i = header + 1;
  while (i < m_lines.size() && !IniSectionName(m_lines[i])) ++i;
  return i;
}

size_t IniText::FindKey(size_t header, std::string_view key) const {
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    auto entry = IniKeyLine(m_lines[i]);
    if (entry && IniNamesEqual(entry->key, key)) return i;
  }
  return npos;
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const {
  size_t header = FindSection(section);
  if (header == npos) return std::nullopt;
  size_t at = FindKey(header, key);
  if (at == npos) return std::nullopt;
  std::string_view v = IniKeyLine(m_lines[at])->value;
  // A value written in matching quotes is read without them.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
    v = v.substr(1, v.size() - 2);
  return std::string(v);
}

std::vector<std::string> IniText::KeyNames(std::string_view section) const {
  std::vector<std::string> names;
  size_t header = FindSection(section);
  if (header == npos) return names;
  size_t end = SectionEnd(header);
  for (size_t i = header + 1; i < end; ++i) {
    auto entry = IniKeyLine(m_lines[i]);
    if (!entry || entry->key.empty()) continue;  // would end the list of names early
    bool seen = false;
    for (const auto& n : names) seen = seen || IniNamesEqual(n, entry->key);
    if (!seen) names.emplace_back(entry->key);
  }
  return names;
}

std::vector<std::string> IniText::SectionNames() const {
  std::vector<std::string> names;
  for (const auto& line : m_lines) {
    auto name = IniSectionName(line);
    if (!name || name->empty()) continue;
    bool seen = false;
    for (const auto& n : names) seen = seen || IniNamesEqual(n, *name);
    if (!seen) names.emplace_back(*name);
  }
  return names;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value) {
  section = OneLine(section);
  key = OneLine(key);
  value = OneLine(value);
  std::string line = std::string(key) + "=" + std::string(value);
  size_t header = FindSection(section);
  if (header == npos) {
    if (!m_lines.empty() && !Trim(m_lines.back()).empty()) m_lines.emplace_back();
    m_lines.push_back("[" + std::string(section) + "]");
    m_lines.push_back(std::move(line));
    m_finalNewline = true;
    return;
  }
  size_t at = FindKey(header, key);
  if (at != npos) {
    m_lines[at] = std::move(line);
    return;
  }
  // After the section's last non-blank line, so the blank line before the next section stays.
  size_t insert = SectionEnd(header);
  while (insert > header + 1 && Trim(m_lines[insert - 1]).empty()) --insert;
  m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(insert), std::move(line));
  if (insert == m_lines.size() - 1) m_finalNewline = true;
}

void IniText::RemoveKey(std::string_view section, std::string_view key) {
  size_t header = FindSection(section);
  if (header == npos) return;
  size_t at = FindKey(header, key);
  if (at != npos) m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(at));
}

void IniText::RemoveSection(std::string_view section) {
  size_t header = FindSection(section);
  if (header == npos) return;
  size_t end = SectionEnd(header);
  m_lines.erase(m_lines.begin() + static_cast<std::ptrdiff_t>(header),
                m_lines.begin() + static_cast<std::ptrdiff_t>(end));
}

}  // namespace win
