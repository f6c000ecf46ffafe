#include "tests/archive/ArchiveFixture.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/win/Windows.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Module.h"
#include "platform/win/user/WinUser.h"
#include "tests/lha/HostTestUtil.h"

namespace fs = std::filesystem;
namespace t = win::test;

namespace archivetest {

void ArchiveTest::WriteMembers(const std::string& relative, int n) {
  std::vector<lhatest::CraftedMember> members;
  for (int i = 0; i < n; ++i) {
    char name[16];
    snprintf(name, sizeof name, "M%03d.TXT", i);
    members.push_back(lhatest::Stored(name, std::vector<uint8_t>(static_cast<size_t>(i + 1), 'a')));
  }
  fs::create_directories((DriveC() / relative).parent_path());
  lhatest::WriteBytes((DriveC() / relative).string(), lhatest::CraftArchive(members));
}

void ArchiveTest::CopyFixture(const std::string& name, const std::string& relative) {
  fs::create_directories((DriveC() / relative).parent_path());
  fs::copy_file(lhatest::Fixture(name), DriveC() / relative, fs::copy_options::overwrite_existing);
}

fs::path ArchiveTest::HostC(const std::string& relative) const {
  // Files the program makes under an upper-case DOS name are lower case on the host.
  fs::path p = DriveC();
  for (const fs::path& part : fs::path(relative)) {
    std::string lower = part.string();
    for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    p /= fs::exists(p / part) || !fs::exists(p / lower) ? part.string() : lower;
  }
  return p;
}

std::string ArchiveTest::ReadC(const std::string& relative) const {
  std::ifstream in(HostC(relative), std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool ArchiveTest::ExistsC(const std::string& relative) const {
  return fs::exists(HostC(relative));
}

void ArchiveTest::AnswerMessages() {
  for (int i = 0; i < 4; ++i)
    t::OnModalDialog({0, "", true}, [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
}

void ArchiveTest::OnArchive(std::function<void(HWND)> inDialog, std::vector<std::string> keys) {
  AnswerMessages();
  t::OnModalDialog({kArchiveDialog, ""}, [inDialog](const t::ModalInfo& d) {
    if (inDialog) inDialog(d.dialog);
    t::PressButton(d.dialog, IDOK);
  });
  std::vector<std::string> script{"key Enter"};
  script.insert(script.end(), keys.begin(), keys.end());
  script.push_back("command 125");
  script.push_back("quit");
  Run(script);
}

std::string ArchiveTest::RawListing(const std::string& dosPath) {
  using Proc = SHORT (*)(LPCSTR, LPSTR, WORD);
  HINSTANCE lib = LoadLibrary("LHA.DLL");
  std::string buffer(8192, '\0');
  lstrcpyn(buffer.data(), dosPath.c_str(), 8192);
  auto proc = win::ProcAs<Proc>(GetProcAddress(lib, MAKEINTRESOURCE(1)));
  if (proc(buffer.data(), buffer.data(), 8192) != 0) buffer.clear();
  FreeLibrary(lib);
  buffer.resize(strnlen(buffer.c_str(), buffer.size()));
  return buffer;
}

// The member lines of a listing, each cut into the six columns the list shows.
std::vector<std::string> ArchiveTest::ColumnsOf(const std::string& listing) {
  std::vector<std::string> lines;
  size_t first = listing.find("Name") + 151;
  for (size_t at = first; at + 59 <= listing.size() && listing[at] == ' '; at += 76) {
    if (listing.compare(at, 4, " ***") == 0) break;
    std::string l = listing.substr(at, 14);
    for (auto [from, width] : {std::pair{16, 8}, {26, 8}, {35, 6}, {42, 8}, {51, 8}})
      l += "\t" + listing.substr(at + from, width);
    lines.push_back(win::ToUtf8(l));
  }
  return lines;
}

std::vector<std::string> ArchiveTest::Lines(HWND dialog) {
  std::vector<std::string> lines;
  for (const std::string& l : t::ListItems(dialog, kMemberList)) lines.push_back(win::ToUtf8(l));
  return lines;
}

void ArchiveTest::Select(HWND dialog, const std::vector<int>& rows) {
  for (int r : rows) SendDlgItemMessage(dialog, kMemberList, LB_SETSEL, TRUE, r);
}

void ArchiveTest::AnswerDrive(char letter) {
  t::OnModalDialog({kDriveDialog, ""}, [letter](const t::ModalInfo& d) {
    std::vector<std::string> letters = t::ListItems(d.dialog, 25);
    for (size_t i = 0; i < letters.size(); ++i)
      if (letters[i] == std::string(1, letter))
        t::SelectListItem(d.dialog, 25, static_cast<int>(i));
    t::PressButton(d.dialog, IDOK);
  });
}

void ArchiveTest::AnswerTarget(int row) {
  t::OnModalDialog({kTargetDialog, ""}, [row](const t::ModalInfo& d) {
    t::SelectListItem(d.dialog, 21, row);
    t::PressButton(d.dialog, IDOK);
  });
}

void ArchiveTest::AnswerBrowse(const std::string& dosPath) {
  t::OnModalDialog({win::dlg::kOpenFileTemplate, ""}, [dosPath](const t::ModalInfo& d) {
    if (dosPath.empty()) {
      t::PressButton(d.dialog, IDCANCEL);
      return;
    }
    t::SetItemText(d.dialog, 1152, dosPath);
    t::PressButton(d.dialog, IDOK);
  });
}

std::vector<std::string> ArchiveTest::Messages() {
  std::vector<std::string> texts;
  for (const t::ModalInfo& m : t::ModalHistory())
    if (m.messageBox) texts.push_back(win::ToUtf8(m.text));
  return texts;
}

namespace {
// The quoted text of a dump record that opens at `quote`, its quotes and backslashes
// unescaped.
std::string Unquote(const std::string& line, size_t quote) {
  std::string out;
  if (quote == std::string::npos) return out;
  for (size_t i = quote + 1; i < line.size() && line[i] != '"'; ++i) {
    if (line[i] == '\\' && i + 1 < line.size()) ++i;
    out += line[i];
  }
  return out;
}
}  // namespace

std::string ArchiveTest::TopCaption(const std::string& dump) {
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("window ", 0) == 0 && line.find(" parent=0 ") != std::string::npos &&
        line.find(" visible=1 ") != std::string::npos)
      return Unquote(line, line.find("caption=\"") + 8);
  return "";
}

std::vector<std::string> ArchiveTest::ListTexts(const std::string& dump, int listId) {
  std::vector<std::string> texts;
  std::istringstream in(dump);
  bool inList = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) == 0) {
      if (inList) break;  // the topmost list of that id only
      inList = line.find(" id=" + std::to_string(listId) + " ") != std::string::npos &&
               line.find(" visible=1 ") != std::string::npos;
    } else if (inList && line.rfind("  text ", 0) == 0) {
      texts.push_back(Unquote(line, line.find('"')));
    }
  }
  return texts;
}

}  // namespace archivetest
