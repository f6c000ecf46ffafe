// The text of one profile file as lines, with the lookups and edits of the profile calls.
// Lines are kept as read (comments, blank lines, unknown lines) so that a write changes only
// the line it must. Names compare without regard to ASCII case; double-byte characters
// compare byte-wise.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

class IniText {
 public:
  // Any bytes are accepted: a binary or broken file reads as the lines it seems to have.
  static IniText Parse(std::string_view bytes);
  // A file keeps the line ends it has (CR LF, LF or CR) and its byte-order mark; a new file
  // gets CR LF, as profile files always have had.
  std::string Serialize() const;

  std::optional<std::string> Value(std::string_view section, std::string_view key) const;
  std::vector<std::string> KeyNames(std::string_view section) const;
  std::vector<std::string> SectionNames() const;

  // Names and the value are written up to their first line break.
  void SetValue(std::string_view section, std::string_view key, std::string_view value);
  void RemoveKey(std::string_view section, std::string_view key);
  void RemoveSection(std::string_view section);

  const std::string& lineEnd() const { return m_eol; }

 private:
  // Index of the header line of the first section of that name, or npos.
  size_t FindSection(std::string_view section) const;
  // First key line of that name in the section whose header is at `header`, or npos.
  size_t FindKey(size_t header, std::string_view key) const;
  // One past the last line that belongs to the section whose header is at `header`.
  size_t SectionEnd(size_t header) const;

  std::vector<std::string> m_lines;
  std::string m_eol = "\r\n";
  bool m_bom = false;
  bool m_finalNewline = true;
};

// The name of a section header line ("[name]"), or nothing.
std::optional<std::string_view> IniSectionName(std::string_view line);
// The key and value of a "key = value" line (blanks trimmed), or nothing.
struct IniEntry {
  std::string_view key;
  std::string_view value;
};
std::optional<IniEntry> IniKeyLine(std::string_view line);
// ASCII letters without regard to case; the bytes of a double-byte character as they are.
bool IniNamesEqual(std::string_view a, std::string_view b);

}  // namespace win
