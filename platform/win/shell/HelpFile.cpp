#include "platform/win/shell/HelpFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win/base/Cp932.h"
#include "platform/win/base/Sjis.h"

namespace fs = std::filesystem;

namespace win {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Splits paragraph text (UTF-8) into plain spans and [[target|text]] links.
HelpParagraph ParseParagraph(std::string_view text) {
  HelpParagraph para;
  while (!text.empty()) {
    size_t open = text.find("[[");
    size_t close = open == std::string_view::npos ? open : text.find("]]", open);
    if (close == std::string_view::npos) {
      para.spans.push_back({ToCp932(text), ""});
      break;
    }
    if (open > 0) para.spans.push_back({ToCp932(text.substr(0, open)), ""});
    std::string_view link = text.substr(open + 2, close - open - 2);
    size_t bar = link.find('|');
    std::string_view target = bar == std::string_view::npos ? link : link.substr(0, bar);
    std::string_view label = bar == std::string_view::npos ? link : link.substr(bar + 1);
    para.spans.push_back({ToCp932(label), std::string(Trim(target))});
    text.remove_prefix(close + 2);
  }
  return para;
}

}  // namespace

const HelpTopic* HelpFile::Find(std::string_view id) const {
  for (const HelpTopic& t : topics)
    if (t.id == id) return &t;
  return nullptr;
}

HelpFile ParseHelpFile(std::string_view utf8) {
  HelpFile file;
  std::string pending;
  bool item = false;
  auto flush = [&] {
    if (!pending.empty() && !file.topics.empty()) {
      file.topics.back().paragraphs.push_back(ParseParagraph(pending));
      file.topics.back().paragraphs.back().item = item;
    }
    pending.clear();
    item = false;
  };
  std::istringstream in{std::string(utf8)};
  for (std::string raw; std::getline(in, raw);) {
    std::string_view line = Trim(raw);
    if (!line.empty() && line.front() == '#') continue;
    if (line.rfind("title:", 0) == 0 && file.topics.empty()) {
      file.title = ToCp932(Trim(line.substr(6)));
      continue;
    }
    if (line.rfind("==", 0) == 0) {
      flush();
      std::string_view rest = Trim(line.substr(2));
      size_t blank = rest.find(' ');
      HelpTopic topic;
      topic.id = std::string(rest.substr(0, blank));
      topic.heading = blank == std::string_view::npos ? "" : ToCp932(Trim(rest.substr(blank)));
      file.topics.push_back(std::move(topic));
      continue;
    }
    if (line.empty()) {
      flush();
      continue;
    }
    if (line.rfind("- ", 0) == 0) {
      flush();
      item = true;
      pending = std::string(Trim(line.substr(2)));
      flush();
      continue;
    }
    if (!pending.empty()) pending += ' ';
    pending += line;
  }
  flush();
  if (file.topics.empty()) file.topics.push_back({"contents", file.title, {}});
  return file;
}

std::string ProgramDataDirectory() {
  if (const char* env = std::getenv("NUVW_DATADIR"); env && *env) return env;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    for (const fs::path& candidate :
         {exe.parent_path() / "data", exe.parent_path().parent_path() / "share" / "nuvw"}) {
      if (fs::is_directory(candidate / "help", ec)) return candidate.string();
    }
  }
  return NUVW_SOURCE_DATA_DIR;
}

std::optional<HelpFile> LoadHelpFile(std::string_view dosName) {
  std::string name(dosName);
  size_t cut = FindLastByte(name, '\\');
  if (cut != std::string::npos) name = name.substr(cut + 1);
  name = AnsiUpperString(name);
  fs::path dir = fs::path(ProgramDataDirectory()) / "help";
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (AnsiUpperString(entry.path().filename().string()) != name) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return ParseHelpFile(text.str());
  }
  return std::nullopt;
}

}  // namespace win
