#include "tests/ops/OpsFixture.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include <filesystem>
#include <fstream>

#include "app/TMainFrame.h"
#include "app/TPathBar.h"
#include "common/ProgramValues.h"
#include "common/SoundEvents.h"
#include "platform/dos/Dos.h"
#include "platform/owl/TInputDialog.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/PlatformResources.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Sound.h"

namespace fs = std::filesystem;

namespace opstest {

void OpsTest::SetUp() {
  FileScreenTest::SetUp();
  win::ClearRecordedSounds();
}

void OpsTest::TearDown() {
  Program().Buffer = 800;
  FileScreenTest::TearDown();
}

std::string OpsTest::TreeProbe(TreeSnapshot* into) {
  win::test::OnModalDialog({4, ""}, [into](const win::test::ModalInfo& d) {
    HWND owner = GetWindow(d.dialog, GW_OWNER);
    if (!owner) owner = GetParent(d.dialog);
    if (auto* frame = dynamic_cast<TMainFrame*>(TWindow::FromHandle(owner))) {
      DriveTree& tree = frame->Tree();
      into->taken = true;
      for (int i = 0; i < tree.Count() - 1; ++i) {
        TreeEntry e = tree.EntryAt(i);
        if (!into->records.empty()) into->records += ' ';
        into->records += win::ToUtf8(e.Name) + "/" + std::to_string(e.Level);
      }
      into->current = tree.CurrentIndex();
      into->treePath = frame->TreePathBar()->Path();
    }
    win::test::PressButton(d.dialog, IDOK);
  });
  return "command 103";
}

void OpsTest::AnswerMessage(std::string* text, int button) {
  win::test::OnModalDialog({0, "", true}, [text, button](const win::test::ModalInfo& d) {
    if (text) *text = win::ToUtf8(d.text);
    win::test::PressButton(d.dialog, button);
  });
}

void OpsTest::AnswerInput(const std::string& utf8, std::string* initial, bool cancel) {
  win::test::OnModalDialog({TInputDialog::kTemplateId, ""},
                           [utf8, initial, cancel](const win::test::ModalInfo& d) {
                             const int id = win::dlg::kInputEditId;
                             if (initial) *initial = win::ToUtf8(win::test::ItemText(d.dialog, id));
                             win::test::SetItemText(d.dialog, id, win::ToCp932(utf8));
                             win::test::PressButton(d.dialog, cancel ? IDCANCEL : IDOK);
                           });
}

bool OpsTest::Exists(const std::string& relative) const {
  std::error_code ec;
  return fs::symlink_status(DriveC() / relative, ec).type() != fs::file_type::not_found;
}

fs::path OpsTest::MakeReadOnlyHardLink(const std::string& outside, const std::string& link) {
  const fs::path path = DriveC() / outside;
  fs::create_directories(path.parent_path());
  std::ofstream(path) << "kept";
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::create_directories((DriveC() / link).parent_path());
  fs::create_hard_link(path, DriveC() / link);
  return path;
}

void OpsTest::ExpectOnlyTheLinkWent(const fs::path& outside) {
  ExpectStillProtected(outside, 1);
}

void OpsTest::ExpectStillProtected(const fs::path& outside, unsigned names) {
  struct stat st {};
  ASSERT_EQ(stat(outside.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0444u) << "still read-only";
  EXPECT_EQ(st.st_nlink, names) << "the names the file has now";
  EXPECT_EQ(st.st_size, 4);
  EXPECT_LT(getxattr(outside.c_str(), "user.DOSATTRIB", nullptr, 0), 0) << "no attribute added";
}

int OpsTest::Attrib(const std::string& relative) const {
  std::string dosPath = "C:\\" + relative;
  for (char& c : dosPath)
    if (c == '/') c = '\\';
  unsigned attrib = 0;
  if (dos::_dos_getfileattr(dosPath.c_str(), &attrib) != 0) return -1;
  return static_cast<int>(attrib);
}

std::vector<std::string> OpsTest::Messages() const {
  std::vector<std::string> out;
  for (const auto& m : win::test::ModalHistory())
    if (m.messageBox) out.push_back(win::ToUtf8(m.text));
  return out;
}

void OpsTest::GiveDeleteASound() {
  // Asked for whether or not the file is there.
  Setting(win::ToUtf8(sound::EventName(sound::kDelete)).c_str(), "C:\\DEL.WAV", "NUVW Sound");
}

bool OpsTest::DeleteSoundPlayed() const {
  for (const auto& r : win::RecordedSounds())
    if (r.dosPath.find("DEL.WAV") != std::string::npos) return true;
  return false;
}

}  // namespace opstest
