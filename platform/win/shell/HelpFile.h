// Help files of our own making: Japanese text in a small format. A file is UTF-8 in the source
// tree and Shift-JIS once loaded:
//   # a comment
//   title: the help window's caption
//   == TOPIC-ID Heading text          (a topic; the first one is the contents)
//   Paragraph text, joined up to a blank line, with links [[TOPIC-ID|link text]]
//   (a line starting with "- " is a paragraph of its own: a list item)
//   Links to another file name it: [[FILE.HLP#TOPIC-ID|text]].
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

struct HelpSpan {
  std::string text;    // Shift-JIS
  std::string target;  // empty for plain text; "TOPIC" or "FILE.HLP#TOPIC" for a link
};

struct HelpParagraph {
  std::vector<HelpSpan> spans;
  bool item = false;  // a list item: drawn with a bullet, no blank line before the next item
};

struct HelpTopic {
  std::string id;
  std::string heading;  // Shift-JIS
  std::vector<HelpParagraph> paragraphs;
};

struct HelpFile {
  std::string title;  // Shift-JIS
  std::vector<HelpTopic> topics;

  const HelpTopic* Find(std::string_view id) const;
};

// Parses help text (UTF-8). Never fails: unknown lines are text.
HelpFile ParseHelpFile(std::string_view utf8);

// The directory of the program's installed data (help files): $NUVW_DATADIR, else "data"
// beside the executable, else "../share/nuvw" from it, else the source tree's data folder.
std::string ProgramDataDirectory();

// Loads a help file by its DOS name ("NUVW.HLP", "C:\WINDOWS\NUVW.HLP": the name part counts)
// from the data directory's help folder.
std::optional<HelpFile> LoadHelpFile(std::string_view dosName);

}  // namespace win
