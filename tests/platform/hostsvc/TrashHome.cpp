#include "tests/platform/hostsvc/TrashHome.h"

#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace trashtest {

namespace fs = std::filesystem;

namespace {
fs::path g_base;
fs::path g_home;
}  // namespace

void TrashHome::SetUp() {
  std::string pattern = (fs::temp_directory_path() / "nuvw-trash-XXXXXX").string();
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  g_base = pattern;
  g_home = g_base / "home";
  fs::create_directories(g_home / ".local" / "share");
  setenv("HOME", g_home.c_str(), 1);
  setenv("XDG_DATA_HOME", (g_home / ".local" / "share").c_str(), 1);
}

void TrashHome::TearDown() {
  std::error_code ec;
  fs::remove_all(g_base, ec);
}

const fs::path& TrashHome::Home() {
  return g_home;
}

fs::path TrashHome::HomeTrash() {
  return g_home / ".local" / "share" / "Trash";
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TrashInfo ReadTrashInfo(const fs::path& file) {
  TrashInfo info;
  std::ifstream in(file);
  std::string line;
  if (!std::getline(in, line) || line != "[Trash Info]") return info;
  bool havePath = false, haveDate = false;
  while (std::getline(in, line)) {
    if (line.rfind("Path=", 0) == 0) {
      info.path = line.substr(5);
      havePath = true;
    } else if (line.rfind("DeletionDate=", 0) == 0) {
      info.date = line.substr(13);
      haveDate = true;
    }
  }
  info.valid = havePath && haveDate;
  return info;
}

std::string PercentDecoded(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::string();
    char* end = nullptr;
    const std::string hex = text.substr(i + 1, 2);
    const long value = std::strtol(hex.c_str(), &end, 16);
    if (*end) return std::string();
    out += static_cast<char>(value);
    i += 2;
  }
  return out;
}

bool IsDeletionDateNow(const std::string& date) {
  struct tm t {};
  const char* end = strptime(date.c_str(), "%Y-%m-%dT%H:%M:%S", &t);
  if (!end || *end || date.size() != 19) return false;
  t.tm_isdst = -1;
  const double apart = difftime(time(nullptr), mktime(&t));
  return apart > -60 && apart < 60;
}

}  // namespace trashtest
