// The real program with files dropped on its panes and dragged out of them: host files made
// below the drives, the places of names read from a dump, and the drop question answered.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/owl/TWindow.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

namespace droptest {

constexpr WORD kDropDialog = 215;

class DropTest : public filestest::FileScreenTest {
 protected:
  std::filesystem::path DriveD() const { return root_ / "d"; }
  static void Write(const std::filesystem::path& p, const std::string& text) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }
  static std::string Read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // A drop line for host paths at a screen point.
  static std::string DropLine(int x, int y, const std::vector<std::filesystem::path>& paths) {
    std::string line = "drop " + std::to_string(x) + " " + std::to_string(y);
    for (const auto& p : paths) line += " " + testkit::QuoteScriptWord(p.string());
    return line;
  }
  // The drop questions that came up, and message boxes' texts (UTF-8).
  static int Questions() {
    int n = 0;
    for (const auto& m : win::test::ModalHistory()) n += m.templateId == kDropDialog;
    return n;
  }
  static std::vector<std::string> Messages() {
    std::vector<std::string> out;
    for (const auto& m : win::test::ModalHistory())
      if (m.messageBox) out.push_back(win::ToUtf8(m.text));
    return out;
  }
  // Answers the next drop question: checks the move radio button when asked, then presses
  // `button` (1 OK, 43 all, 7 no, 2 Cancel).
  static void Answer(int button, bool move = false, std::string* text = nullptr) {
    win::test::OnModalDialog({kDropDialog, ""}, [=](const win::test::ModalInfo& d) {
      if (move) win::test::SetItemChecked(d.dialog, 219, true);
      (void)text;
      win::test::PressButton(d.dialog, button);
    });
  }
  // The screen point inside the text `name` that a window of `className` drew (first run of
  // that text), from a dump; {-1, -1} when it is not there.
  static POINT PlaceOf(const std::string& dump, const std::string& className,
                       const std::string& name);
};

}  // namespace droptest
