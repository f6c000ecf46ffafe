// Deletes to the desktop's trash through the real program: files and whole trees land in a
// trash under a temporary XDG_DATA_HOME with their .trashinfo and can be moved back; the
// questions say "ごみ箱へ移動"; a tmpfs, which has no trash, asks whether to delete for good.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/ops/OpsFixture.h"
#include "tests/platform/hostsvc/ScratchMount.h"
#include "tests/platform/hostsvc/TrashHome.h"

namespace fs = std::filesystem;
using opstest::OpsTest;
using opstest::TreeSnapshot;
using trashtest::TrashHome;

namespace {

[[maybe_unused]] auto* const g_home = ::testing::AddGlobalTestEnvironment(new TrashHome);

constexpr int kAll = 43;

class TrashDeleteTest : public OpsTest {
 protected:
  void SetUp() override {
    OpsTest::SetUp();
    Setting("Level", "8");
    Setting("Gomibako", "1");
    fs::remove_all(TrashHome::HomeTrash());
  }
  static fs::path Trashed(const std::string& name) {
    return TrashHome::HomeTrash() / "files" / name;
  }
  // The .trashinfo of a trashed entry names where it was, and when it went.
  void ExpectTrashInfo(const std::string& name, const fs::path& original) {
    trashtest::TrashInfo info =
        trashtest::ReadTrashInfo(TrashHome::HomeTrash() / "info" / (name + ".trashinfo"));
    ASSERT_TRUE(info.valid) << name;
    EXPECT_EQ(trashtest::PercentDecoded(info.path), original.string()) << name;
    EXPECT_TRUE(trashtest::IsDeletionDateNow(info.date)) << info.date;
  }
  // Answers the question for an entry that has no trash, keeping its text.
  static void AnswerNoTrash(int button, std::string* text) {
    win::test::OnModalDialog({0, win::ToCp932("ごみ箱へ移動"), true},
                             [button, text](const win::test::ModalInfo& d) {
                               *text = win::ToUtf8(d.text);
                               win::test::PressButton(d.dialog, button);
                             });
  }
  static std::vector<std::string> Captions(WORD templateId) {
    std::vector<std::string> out;
    for (const auto& m : win::test::ModalHistory())
      if (m.templateId == templateId) out.push_back(win::ToUtf8(m.caption));
    return out;
  }
};

// Marked files go to the trash, a read-only one as it is after its own question; the listing
// is read again, and a file moved back is whole.
TEST_F(TrashDeleteTest, MarkedFilesGoToTheTrashAndCanBeMovedBack) {
  MakeFile("A.TXT", 7);
  MakeFile("B.TXT", 9, 0x01);
  MakeFile("C.TXT", 3);
  std::string allLabel, question;
  win::test::OnModalDialog({42, ""}, [&](const win::test::ModalInfo& d) {
    allLabel = win::ToUtf8(win::test::ItemText(d.dialog, kAll));
    win::test::PressButton(d.dialog, kAll);
  });
  win::test::OnModalDialog({42, ""}, [&](const win::test::ModalInfo& d) {
    win::test::PressButton(d.dialog, kAll);  // B.TXT, read-only: asked all the same
  });
  filestest::Snapshot after;
  Run({"key Enter", "key Enter", "key Enter", "key Delete", Probe(&after), "quit"});
  EXPECT_EQ(Captions(42), (std::vector<std::string>{"ファイルをごみ箱へ移動します",
                                                    "ファイルをごみ箱へ移動します"}));
  EXPECT_EQ(allLabel,
            "全て移動(\x1e"
            "A\x1f"
            "ｽ)");
  EXPECT_FALSE(Exists("A.TXT"));
  EXPECT_FALSE(Exists("B.TXT"));
  EXPECT_EQ(after.Listing(), "C.TXT");
  EXPECT_TRUE(Messages().empty());
  ExpectTrashInfo("A.TXT", DriveC() / "A.TXT");
  ExpectTrashInfo("B.TXT", DriveC() / "B.TXT");
  EXPECT_EQ(fs::file_size(Trashed("B.TXT")), 9u);
  EXPECT_EQ(fs::status(Trashed("B.TXT")).permissions() & fs::perms::owner_write, fs::perms::none)
      << "read-only in the trash too";
  // Restored as a desktop file manager restores it: moved back to the path it names.
  fs::rename(Trashed("A.TXT"), DriveC() / "A.TXT");
  EXPECT_EQ(fs::file_size(DriveC() / "A.TXT"), 7u);
}

// A directory goes as one item, its subtree with it, after the question that says so; the
// tree store forgets it and the cursor is on the entry above.
TEST_F(TrashDeleteTest, ADirectoryTreeGoesAsOneItemAfterItsQuestion) {
  struct Case {
    bool subdirectories;
    std::vector<std::string> texts;  // of the question
  } cases[] = {
      {true,
       {"ディレクトリをごみ箱へ移動", "ディレクトリをごみ箱へ移動します。",
        "階層下のディレクトリも全て移動されます。", "よろしいですか？"}},
      {false, {"ディレクトリをごみ箱へ移動", "ごみ箱へ移動してよろしいですか"}},
  };
  for (const Case& c : cases) {
    fs::remove_all(TrashHome::HomeTrash());
    win::test::ClearModalHistory();
    MakeFile("DOOMED/G.TXT", 4);
    if (c.subdirectories) MakeFile("DOOMED/SUB/F.TXT", 5);
    MakeDir("KEEP");
    std::vector<std::string> texts;
    if (c.subdirectories) {
      win::test::OnModalDialog({119, ""}, [&](const win::test::ModalInfo& d) {
        char text[128] = {};
        GetWindowText(d.dialog, text, sizeof text);
        texts.push_back(win::ToUtf8(text));
        for (HWND child = GetWindow(d.dialog, GW_CHILD); child;
             child = GetWindow(child, GW_HWNDNEXT)) {
          GetWindowText(child, text, sizeof text);
          const std::string utf8 = win::ToUtf8(text);
          if (utf8 != "OK" && utf8 != "ｷｬﾝｾﾙ") texts.push_back(utf8);
        }
        win::test::PressButton(d.dialog, IDOK);
      });
    } else {
      win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
        texts = {win::ToUtf8(d.caption), win::ToUtf8(d.text)};
        win::test::PressButton(d.dialog, IDYES);
      });
    }
    TreeSnapshot after;
    Run({"key Down", "key Delete", TreeProbe(&after), "quit"});
    EXPECT_EQ(texts, c.texts);
    EXPECT_FALSE(Exists("DOOMED"));
    EXPECT_EQ(after.records.substr(after.records.find(' ') + 1), "KEEP/1");
    EXPECT_EQ(after.current, 0);
    ExpectTrashInfo("DOOMED", DriveC() / "DOOMED");
    EXPECT_EQ(fs::file_size(Trashed("DOOMED") / "G.TXT"), 4u);
    EXPECT_EQ(fs::exists(Trashed("DOOMED") / "SUB" / "F.TXT"), c.subdirectories);
    EXPECT_EQ(std::distance(fs::directory_iterator(TrashHome::HomeTrash() / "files"),
                            fs::directory_iterator()),
              1)
        << "one item";
    fs::remove_all(DriveC() / "KEEP");
  }
}

// A tmpfs has no trash: a file and a tree there each ask, and go for good or stay.
TEST_F(TrashDeleteTest, WithoutATrashTheUserDeletesForGoodOrKeepsIt) {
  trashtest::ScratchMount tmpfs(trashtest::ScratchMount::Kind::Tmpfs, root_ / "d");
  if (!tmpfs.Mounted()) GTEST_SKIP() << tmpfs.Why();
  for (int button : {IDYES, IDNO}) {
    const fs::path d = root_ / "d";
    fs::create_directories(d / "DIR");
    std::ofstream(d / "F.TXT") << "f";
    std::ofstream(d / "DIR" / "G.TXT") << "g";
    win::test::ClearModalHistory();
    win::test::OnModalDialog({42, ""},
                             [](const auto& d) { win::test::PressButton(d.dialog, IDOK); });
    std::string fileText, treeText;
    AnswerNoTrash(button, &fileText);
    win::test::OnModalDialog({0, "", true},
                             [](const auto& d) { win::test::PressButton(d.dialog, IDYES); });
    AnswerNoTrash(button, &treeText);
    // On D:, the file screen's F.TXT marked and deleted, then the tree's D:\DIR.
    Run({"key Enter", "key Down", "key Enter", "key Delete", "key Escape", "key Down", "key Delete",
         "quit"},
        "d:");
    EXPECT_EQ(fileText, "F.TXT はごみ箱へ移動できません。完全に削除しますか？");
    EXPECT_EQ(treeText, "DIR はごみ箱へ移動できません。完全に削除しますか？");
    EXPECT_EQ(fs::exists(d / "F.TXT"), button == IDNO);
    EXPECT_EQ(fs::exists(d / "DIR" / "G.TXT"), button == IDNO);
    EXPECT_EQ(Messages().size(), 3u) << "the two questions and the tree's question, no error";
    EXPECT_FALSE(fs::exists(TrashHome::HomeTrash() / "files"));
  }
}

// A tree that holds a mount point never goes whole: the mounted directory and what it holds
// stay, and the failure is named as a delete's.
TEST_F(TrashDeleteTest, ATreeHoldingAMountPointLeavesTheMountWhole) {
  MakeDir("HOLD/MNT");
  trashtest::ScratchMount tmpfs(trashtest::ScratchMount::Kind::Tmpfs, DriveC() / "HOLD" / "MNT");
  if (!tmpfs.Mounted()) GTEST_SKIP() << tmpfs.Why();
  std::ofstream(DriveC() / "HOLD" / "MNT" / "KEEP.TXT") << "keep";
  win::test::OnModalDialog({119, ""},
                           [](const auto& d) { win::test::PressButton(d.dialog, IDOK); });
  win::test::OnModalDialog({0, win::ToCp932("ディレクトリをごみ箱へ移動"), true},
                           [](const auto& d) { win::test::PressButton(d.dialog, IDYES); });
  std::string error;
  AnswerMessage(&error);
  Run({"key Down", "key Delete", "quit"});
  EXPECT_EQ(error, "ディレクトリが削除できません(5)");
  EXPECT_EQ(trashtest::Bytes(DriveC() / "HOLD" / "MNT" / "KEEP.TXT"), "keep");
  EXPECT_FALSE(fs::exists(Trashed("HOLD")));
}

}  // namespace
