#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "modules/lha/LhaCommand.h"
#include "modules/lha/LhaModule.h"
#include "modules/lha/LoadedArchive.h"
#include "platform/host/Automation.h"
#include "platform/win/Windows.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/shell/Module.h"
#include "tests/archive/ArchiveFixture.h"
#include "tests/lha/HostTestUtil.h"
#include "tests/lha/TestEncoders.h"

namespace fs = std::filesystem;
namespace t = win::test;
using archivetest::ArchiveTest;

namespace {

using namespace archivetest;

class ArchiveOperationsTest : public ArchiveTest {
 protected:
  void SetUp() override {
    ArchiveTest::SetUp();
    MakeDir("DOCS");
    WriteMembers("DOCS/ARC.LZH", 3);
  }
  // The archive in C:\DOCS: the tree cursor goes down to DOCS first.
  void OnDocsArchive(std::function<void(HWND)> inDialog, std::vector<std::string> after = {}) {
    AnswerMessages();
    t::OnModalDialog({kArchiveDialog, ""}, [inDialog](const t::ModalInfo& d) {
      if (inDialog) inDialog(d.dialog);
      t::PressButton(d.dialog, IDOK);
    });
    std::vector<std::string> script{"key Down", "key Enter", "key Down", "command 125"};
    script.insert(script.end(), after.begin(), after.end());
    script.push_back("quit");
    Run(script);
  }
};

TEST_F(ArchiveOperationsTest, ExtractsTheSelectedMembersToARootOrADirectory) {
  struct Case {
    int row;  // of dialog 127: 0 the root, 1 DOCS
    const char* dir;
  } cases[] = {{0, ""}, {1, "DOCS/"}};
  for (const Case& c : cases) {
    AnswerDrive('C');
    AnswerTarget(c.row);
    OnDocsArchive([](HWND d) {
      Select(d, {0, 2});
      t::PressButton(d, kExtract);
    });
    EXPECT_EQ(ReadC(std::string(c.dir) + "M000.TXT"), "a");
    EXPECT_EQ(ReadC(std::string(c.dir) + "M002.TXT"), "aaa");
    EXPECT_FALSE(ExistsC(std::string(c.dir) + "M001.TXT"));
    EXPECT_TRUE(Messages().empty());
    fs::remove(HostC(std::string(c.dir) + "M000.TXT"));
    fs::remove(HostC(std::string(c.dir) + "M002.TXT"));
  }
}

// A member whose file is already in the target asks first; skip keeps that file, abort ends
// the extraction there, and a member without a file in the way is never asked about.
TEST_F(ArchiveOperationsTest, AMemberOverAnExistingFileAsksBeforeReplacingIt) {
  struct Case {
    std::vector<int> answers;  // for M000.TXT, then M002.TXT
    const char* m000;
    const char* m001;  // "" when not extracted
    const char* m002;
  } cases[] = {{{7, 1}, "old", "aa", "aaa"}, {{3}, "old", "", "old"}};
  Setting("Uwagaki", "1");
  for (const Case& c : cases) {
    std::ofstream(HostC("M000.TXT")) << "old";
    std::ofstream(HostC("M002.TXT")) << "old";
    t::ClearModalHistory();
    AnswerDrive('C');
    AnswerTarget(0);
    std::vector<std::string> named;
    for (int answer : c.answers)
      t::OnModalDialog({237, ""}, [answer, &named](const t::ModalInfo& d) {
        named.push_back(win::ToUtf8(t::ItemText(d.dialog, 10)));
        t::PressButton(d.dialog, answer);
      });
    OnDocsArchive([](HWND d) {
      Select(d, {0, 1, 2});
      t::PressButton(d, kExtract);
    });
    EXPECT_EQ(named.size(), c.answers.size());
    EXPECT_EQ(named.front(), "M000.TXT は既にあります。上書きしますか？");
    EXPECT_EQ(ReadC("M000.TXT"), c.m000);
    EXPECT_EQ(ExistsC("M001.TXT") ? ReadC("M001.TXT") : "", c.m001);
    EXPECT_EQ(ReadC("M002.TXT"), c.m002);
    EXPECT_TRUE(Messages().empty());
    for (const char* f : {"M000.TXT", "M001.TXT", "M002.TXT"}) fs::remove(HostC(f));
  }
}

// The dialog keeps the archiver loaded while it is open: its listing and every member's
// extract share one parse of the archive, which is let go when the dialog closes.
TEST_F(ArchiveOperationsTest, TheDialogsCallsShareOneParseOfTheArchive) {
  WriteMembers("DOCS/ARC.LZH", 20);
  std::this_thread::sleep_for(std::chrono::milliseconds(60));  // still long enough to be kept
  AnswerDrive('C');
  AnswerTarget(1);
  size_t before = lha::ArchiveParses(), inDialog = 0;
  OnDocsArchive([&](HWND d) {
    t::PressButton(d, kSelectAll);
    t::PressButton(d, kExtract);
    inDialog = lha::ArchiveParses() - before;
  });
  EXPECT_EQ(inDialog, 1u);
  EXPECT_EQ(ReadC("DOCS/M000.TXT"), "a");
  EXPECT_EQ(ReadC("DOCS/M019.TXT"), std::string(20, 'a'));
  EXPECT_TRUE(Messages().empty());
  size_t closed = lha::ArchiveParses();
  RawListing("C:\\DOCS\\ARC.LZH");
  EXPECT_EQ(lha::ArchiveParses() - closed, 1u) << "read again once the dialog closed";
}

// The archiver as the program loads it, taking a screen dump before each extract or add.
std::vector<std::pair<char, std::string>>& DumpsAtCalls() {
  static std::vector<std::pair<char, std::string>> dumps;
  return dumps;
}

SHORT LookingLhaCommand(LPCSTR line, LPSTR output, WORD size) {
  if (line[0] == 'e' || line[0] == 'a') DumpsAtCalls().emplace_back(line[0], host::DumpText());
  return LhaCommand(line, output, size);
}

void LookAtEachCall() {
  DumpsAtCalls().clear();
  win::RegisterModule(lha::kModuleName, {{lha::kLhaCommandOrdinal, "LhaCommand",
                                          reinterpret_cast<FARPROC>(&LookingLhaCommand)}});
}

TEST_F(ArchiveOperationsTest, TheCaptionNamesTheMemberBeingExtractedOrAdded) {
  MakeFile("DOCS/NEW.TXT", 7);
  AnswerDrive('C');
  AnswerTarget(0);
  AnswerBrowse("C:\\DOCS\\NEW.TXT");
  std::string between, after;
  OnDocsArchive([&](HWND d) {
    LookAtEachCall();
    Select(d, {0, 2});
    t::PressButton(d, kExtract);
    between = TopCaption(host::DumpText());
    t::PressButton(d, kAdd);
    after = TopCaption(host::DumpText());
    lha::RegisterLhaModule();
  });
  std::vector<std::string> seen;
  for (const auto& [command, dump] : DumpsAtCalls())
    seen.push_back(command + std::string(": ") + TopCaption(dump));
  EXPECT_EQ(seen, (std::vector<std::string>{"e: ＬＨＡファイルの操作 - 解凍中 M000.TXT (1/2)",
                                            "e: ＬＨＡファイルの操作 - 解凍中 M002.TXT (2/2)",
                                            "a: ＬＨＡファイルの操作 - 追加中 NEW.TXT"}));
  EXPECT_EQ(between, "ＬＨＡファイルの操作") << "the dialog's own caption is back";
  EXPECT_EQ(after, "ＬＨＡファイルの操作");
  EXPECT_EQ(ReadC("M002.TXT"), "aaa");
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ArchiveOperationsTest, AMemberWithAJapaneseNameIsExtracted) {
  CopyFixture("sjis-l1.lzh", "DOCS/ARC.LZH");
  AnswerDrive('C');
  AnswerTarget(0);
  std::vector<std::string> lines;
  OnDocsArchive([&](HWND d) {
    lines = Lines(d);
    Select(d, {0});
    t::PressButton(d, kExtract);
  });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 14), " 日本語.TXT");
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(ReadC("日本語.TXT").size(), 400u);
}

TEST_F(ArchiveOperationsTest, AnotherDriveLeavesTheTreeScreenAsItWas) {
  fs::create_directories(root_ / "d" / "OUT");
  filestest::Snapshot before, after;
  AnswerDrive('D');
  std::string shownPath, firstPath;
  t::OnModalDialog({kTargetDialog, ""}, [&](const t::ModalInfo& d) {
    firstPath = t::ItemText(d.dialog, 22);
    t::SelectListItem(d.dialog, 21, 1);
    shownPath = t::ItemText(d.dialog, 22);
    t::PressButton(d.dialog, IDOK);
  });
  OnDocsArchive(
      [](HWND d) {
        Select(d, {1});
        t::PressButton(d, kExtract);
      },
      {"command 119", Probe(&after)});
  EXPECT_EQ(firstPath, "D:\\");  // another drive opens on its root
  EXPECT_EQ(shownPath, "D:\\OUT");
  std::ifstream in(root_ / "d" / "OUT" / "m001.txt");
  std::string got;
  in >> got;
  EXPECT_EQ(got, "aa");
  ASSERT_TRUE(after.taken);
  EXPECT_EQ(after.treePath, "C:\\DOCS");
  EXPECT_EQ(after.fileMode, 0);
}

TEST_F(ArchiveOperationsTest, ANetworkDriveOrACancelledChoiceExtractsNothing) {
  std::ofstream(WinDir() / "SYSTEM.INI", std::ios::app)
      << "N=" << (root_ / "d").string() << ",network\r\n";
  AnswerDrive('N');
  OnDocsArchive([](HWND d) {
    Select(d, {0});
    t::PressButton(d, kExtract);
  });
  EXPECT_EQ(Messages(), std::vector<std::string>{"ネットワークドライブでは使用できません"});
  // Nothing selected: no drive dialog at all.
  t::ClearModalHistory();
  OnDocsArchive([](HWND d) { t::PressButton(d, kExtract); });
  for (const t::ModalInfo& m : t::ModalHistory()) EXPECT_NE(m.templateId, kDriveDialog);
  EXPECT_FALSE(ExistsC("M000.TXT"));
  EXPECT_FALSE(ExistsC("DOCS/M000.TXT"));
}

TEST_F(ArchiveOperationsTest, AddReadsTheListAgain) {
  MakeFile("DOCS/NEW.TXT", 7);
  AnswerBrowse("C:\\DOCS\\NEW.TXT");
  std::vector<std::string> before, after;
  OnDocsArchive([&](HWND d) {
    before = Lines(d);
    t::PressButton(d, kAdd);
    after = Lines(d);
  });
  ASSERT_EQ(before.size(), 3u);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(after.back().substr(0, 9), " NEW.TXT ");
  EXPECT_TRUE(Messages().empty());
  // What the browse dialog was asked.
  for (const t::ModalInfo& m : t::ModalHistory())
    if (m.templateId == win::dlg::kOpenFileTemplate) {
      EXPECT_EQ(win::ToUtf8(m.caption), "追加するファイルの選択");
    }
}

TEST_F(ArchiveOperationsTest, ANewArchiveComesIntoBeingWithItsFirstAdd) {
  MakeFile("DOCS/NEW.TXT", 7);
  std::string initial;
  auto name = [&](const char* text) {
    t::OnModalDialog({kNewArchiveDialog, ""}, [&initial, text](const t::ModalInfo& d) {
      initial = t::ItemText(d.dialog, 229);
      t::SetItemText(d.dialog, 229, text);
      t::PressButton(d.dialog, IDOK);
    });
  };
  // The add cancelled: no file, only add and 終了 usable.
  name("C:\\DOCS\\FRESH");
  AnswerBrowse("");
  std::vector<bool> enabled;
  std::vector<std::string> lines{"x"};
  t::OnModalDialog({kArchiveDialog, ""}, [&](const t::ModalInfo& d) {
    for (int id : {kExtract, kDelete, kAdd, kSelectAll, kDeselectAll, 1})
      enabled.push_back(t::IsItemEnabled(d.dialog, id));
    t::PressButton(d.dialog, kAdd);
    lines = Lines(d.dialog);
    t::PressButton(d.dialog, IDOK);
  });
  Run({"key Down", "key Enter", "command 134", "quit"});
  EXPECT_EQ(initial, "C:\\DOCS\\");
  EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, false, false, true}));
  EXPECT_TRUE(lines.empty());
  EXPECT_FALSE(ExistsC("DOCS/FRESH.LZH"));
  // With an add the archive is made and its buttons come alive.
  name("C:\\DOCS\\FRESH");
  AnswerBrowse("C:\\DOCS\\NEW.TXT");
  enabled.clear();
  t::OnModalDialog({kArchiveDialog, ""}, [&](const t::ModalInfo& d) {
    t::PressButton(d.dialog, kAdd);
    lines = Lines(d.dialog);
    for (int id : {kExtract, kDelete, kSelectAll, kDeselectAll})
      enabled.push_back(t::IsItemEnabled(d.dialog, id));
    t::PressButton(d.dialog, IDOK);
  });
  Run({"key Down", "key Enter", "command 134", "quit"});
  EXPECT_TRUE(ExistsC("DOCS/FRESH.LZH"));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 9), " NEW.TXT ");
  EXPECT_EQ(enabled, std::vector<bool>(4, true));
}

// In the long-name view the new archive takes a host name, blanks and all; a bad one, or one
// too long for the archiver's paths, is refused before the archive dialog opens.
TEST_F(ArchiveOperationsTest, TheLongNameViewsNewArchiveTakesAHostName) {
  Setting("LongName", "1");
  MakeFile("DOCS/NEW.TXT", 7);
  // The archiver takes DOS paths of up to 79 bytes: C:\\DOCS\\ and 71 more.
  const std::string longest = std::string(67, 'a') + ".lzh";
  struct Case {
    std::string typed;  // UTF-8, the name in DOCS
    std::string made;   // the host name of the archive ("" none)
    const char* refusal;
  } cases[] = {{"Photos of the trip", "Photos of the trip.LZH", ""},
               {"旅行の写真 2027.lzh", "旅行の写真 2027.lzh", ""},
               {longest, longest, ""},
               {"a" + longest, "", "ディレクトリ名が長すぎます"},
               {"..", "", "ファイル名が正しくありません"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    t::ClearModalDialogHandlers();
    t::ClearModalHistory();
    const std::string typed = win::ToCp932("C:\\DOCS\\" + c.typed);
    t::OnModalDialog({kNewArchiveDialog, ""}, [typed](const t::ModalInfo& d) {
      t::SetItemText(d.dialog, 229, typed);
      t::PressButton(d.dialog, IDOK);
    });
    AnswerBrowse("C:\\DOCS\\NEW.TXT");
    AnswerMessages();
    std::vector<std::string> lines;
    t::OnModalDialog({kArchiveDialog, ""}, [&](const t::ModalInfo& d) {
      t::PressButton(d.dialog, kAdd);
      lines = Lines(d.dialog);
      t::PressButton(d.dialog, IDOK);
    });
    Run({"key Down", "key Enter", "command 134", "quit"});
    if (!c.made.empty()) {
      EXPECT_TRUE(fs::exists(HostC("DOCS/" + c.made)));
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0].substr(0, 9), " NEW.TXT ");
      EXPECT_TRUE(Messages().empty());
    } else {
      EXPECT_EQ(Messages(), std::vector<std::string>{c.refusal});
    }
  }
}

TEST_F(ArchiveOperationsTest, TheNewArchiveDialogBrowsesAndCancels) {
  std::string caption, start, afterBrowse;
  t::OnModalDialog({win::dlg::kOpenFileTemplate, ""}, [&](const t::ModalInfo& d) {
    caption = win::ToUtf8(d.caption);
    start = t::ItemText(d.dialog, 1152);
    t::SetItemText(d.dialog, 1152, "C:\\DOCS\\PICKED.LZH");
    t::PressButton(d.dialog, IDOK);
  });
  t::OnModalDialog({kNewArchiveDialog, ""}, [&](const t::ModalInfo& d) {
    t::PressButton(d.dialog, 230);
    afterBrowse = t::ItemText(d.dialog, 229);
    t::PressButton(d.dialog, IDCANCEL);
  });
  Run({"key Down", "key Enter", "command 134", "quit"});
  EXPECT_EQ(caption, "ＬＨＡファイルの参照");
  EXPECT_EQ(start, "*.LZH");
  EXPECT_EQ(afterBrowse, "C:\\DOCS\\PICKED.LZH");
  for (const t::ModalInfo& m : t::ModalHistory()) EXPECT_NE(m.templateId, kArchiveDialog);
}

// A file whose full path needs 80 bytes or more is reported as too long, never passed on
// cut (the cut path would name another file).
TEST_F(ArchiveOperationsTest, AnArchiveWhosePathIsTooLongIsReported) {
  std::string dir;  // eight levels of 8 bytes: "C:\" and 71 bytes more
  for (int i = 0; i < 8; ++i) dir += (i ? "/" : "") + std::string(8, 'Z');
  MakeDir(dir);
  Setting("Level", "9");
  struct Case {
    const char* name;
    bool opens;
  } cases[] = {{"ABCD", true}, {"ABCDE", false}};  // 79 and 80 characters
  for (const Case& c : cases) {
    WriteMembers(dir + "/" + c.name, 1);
    t::ClearModalHistory();
    AnswerMessages();
    t::OnModalDialog({kArchiveDialog, ""},
                     [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
    Run({"key End", "key Enter", "key Down", "command 125", "quit"});
    t::ClearModalDialogHandlers();
    bool opened = false;
    for (const t::ModalInfo& m : t::ModalHistory()) opened |= m.templateId == kArchiveDialog;
    EXPECT_EQ(opened, c.opens) << c.name;
    EXPECT_EQ(Messages(), c.opens ? std::vector<std::string>{}
                                  : std::vector<std::string>{"ディレクトリ名が長すぎます"})
        << c.name;
    fs::remove(HostC(dir + "/" + c.name));
  }
}

TEST_F(ArchiveOperationsTest, NothingOnTheTreeScreenOrOnADirectory) {
  Run({"command 125", "command 134", "key Enter", "command 125", "quit"});
  EXPECT_TRUE(t::ModalHistory().empty());
}

TEST_F(ArchiveOperationsTest, Screenshots) {
  // Dialog 120 starts the extraction of its first member and leaves the rest to the keys:
  // the drive dialog, a look at dialog 127, then the new-archive dialog.
  t::OnModalDialog({kArchiveDialog, ""}, [](const t::ModalInfo& d) {
    Select(d.dialog, {0});
    PostMessage(d.dialog, WM_COMMAND, MAKEWPARAM(kExtract, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(d.dialog, kExtract)));
  });
  Run({"key Down", "key Enter", "key Down", "command 125", "key Enter",
       ShotLine("archive-target.png"), DumpLine(1), "key Escape",
       ShotLine("archive-dialog-selected.png"), DumpLine(2), "key Escape", "command 134",
       ShotLine("archive-new.png"), DumpLine(3), "key Escape", "quit"});
  // The target dialog over the archive's, which comes back with its members; then the
  // new-archive dialog.
  EXPECT_EQ(TopCaption(DumpText(1)), "ＬＨＡファイル解凍先ディレクトリ");
  EXPECT_EQ(TopCaption(DumpText(2)), "ＬＨＡファイルの操作");
  std::string members;
  for (const std::string& t : ListTexts(DumpText(2), kMemberList)) members += t + "\n";
  for (const char* name : {"M000.TXT", "M001.TXT", "M002.TXT"})
    EXPECT_NE(members.find(name), std::string::npos) << name << "\n" << members;
  EXPECT_EQ(TopCaption(DumpText(3)), "ＬＨＡファイルの新規作成");
}

}  // namespace

namespace {

using namespace archivetest;

// The delete loop over members 0, 2 and 4 of five, with dialog 42 answered in turn.
TEST_F(ArchiveOperationsTest, DeleteAsksPerMemberAndReadsTheListAgain) {
  struct Case {
    std::vector<int> answers;  // buttons of dialog 42, in order
    size_t asked;
    std::vector<std::string> left;  // names of the members left
  } cases[] = {
      {{IDOK, IDOK, IDOK}, 3, {"M001.TXT", "M003.TXT"}},
      {{43}, 1, {"M001.TXT", "M003.TXT"}},  // All: no more questions
      {{7, IDOK, 7}, 3, {"M000.TXT", "M001.TXT", "M003.TXT", "M004.TXT"}},
      {{IDOK, IDCANCEL}, 2, {"M001.TXT", "M002.TXT", "M003.TXT", "M004.TXT"}},
      {{IDCANCEL}, 1, {"M000.TXT", "M001.TXT", "M002.TXT", "M003.TXT", "M004.TXT"}},
  };
  for (const Case& c : cases) {
    WriteMembers("DOCS/ARC.LZH", 5);
    t::ClearModalHistory();
    for (int b : c.answers)
      t::OnModalDialog({kDeleteDialog, ""},
                       [b](const t::ModalInfo& d) { t::PressButton(d.dialog, b); });
    std::vector<std::string> lines;
    OnDocsArchive([&](HWND d) {
      Select(d, {0, 2, 4});
      t::PressButton(d, kDelete);
      lines = Lines(d);
    });
    size_t asked = 0;
    for (const t::ModalInfo& m : t::ModalHistory()) {
      if (m.templateId != kDeleteDialog) continue;
      ++asked;
      EXPECT_EQ(win::ToUtf8(m.caption), "ファイルを削除します");
    }
    EXPECT_EQ(asked, c.asked) << c.answers.size();
    std::vector<std::string> names;
    for (const std::string& l : lines) names.push_back(l.substr(1, 8));
    EXPECT_EQ(names, c.left) << c.answers.size();
    // The list shows the archive itself.
    EXPECT_EQ(lines.size(), ColumnsOf(RawListing("C:\\DOCS\\ARC.LZH")).size());
    EXPECT_TRUE(Messages().empty());
    t::ClearModalDialogHandlers();
  }
}

TEST_F(ArchiveOperationsTest, Delete42Screenshot) {
  t::OnModalDialog({kArchiveDialog, ""}, [](const t::ModalInfo& d) {
    Select(d.dialog, {1});
    PostMessage(d.dialog, WM_COMMAND, MAKEWPARAM(kDelete, BN_CLICKED),
                reinterpret_cast<LPARAM>(GetDlgItem(d.dialog, kDelete)));
  });
  Run({"key Down", "key Enter", "key Down", "command 125", ShotLine("archive-delete.png"),
       DumpLine(1), "key Escape", "key Escape", "quit"});
  // The question for the selected member, over the archive dialog.
  const std::string dump = DumpText(1);
  EXPECT_EQ(TopCaption(dump), "ファイルを削除します");
  // The question's own records: up to the next top-level window.
  const size_t start = dump.find("caption=\"ファイルを削除します\"");
  const std::string question = dump.substr(start, dump.find(" parent=0 ", start) - start);
  EXPECT_NE(question.find("M001.TXT"), std::string::npos) << question;
  EXPECT_EQ(question.find("M000.TXT"), std::string::npos) << question;
}

// A member of a method the archiver does not know is named in a message; the members
// around it, one of them of an old method, are extracted all the same.
TEST_F(ArchiveOperationsTest, AMemberOfAnUnknownMethodIsNamedAndTheOthersExtracted) {
  auto text = lhatest::TextData(5000, 3);
  lhatest::CraftedMember old = lhatest::Stored("OLD.TXT", text);
  old.method = "-lz5-";
  old.packed = lhatest::EncodeLz5ForTest(text);
  lhatest::CraftedMember unknown = lhatest::Stored("NEW.DAT", text);
  unknown.method = "-lh9-";
  unknown.packed = lhatest::RandomData(300, 4);
  lhatest::WriteBytes((DriveC() / "DOCS" / "ARC.LZH").string(),
                      lhatest::CraftArchive({lhatest::Stored("M000.TXT", {'a'}), unknown, old}));
  AnswerDrive('C');
  AnswerTarget(0);
  std::vector<std::string> lines;
  OnDocsArchive([&](HWND d) {
    lines = Lines(d);
    Select(d, {0, 1, 2});
    t::PressButton(d, kExtract);
  });
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1].substr(0, 9), " NEW.DAT ");
  std::string shown = " NEW.DAT";
  shown.resize(14, ' ');
  EXPECT_EQ(Messages(), std::vector<std::string>{shown + " が解凍できませんでした"});
  EXPECT_EQ(ReadC("M000.TXT"), "a");
  EXPECT_EQ(ReadC("OLD.TXT"), std::string(text.begin(), text.end()));
  EXPECT_FALSE(ExistsC("NEW.DAT"));
}

// The archive spoilt under the open dialog: each change fails with its own message, and the
// list read again after the delete finds no archive and closes the dialog.
TEST_F(ArchiveOperationsTest, FailuresAreNamedPerMember) {
  MakeFile("DOCS/NEW.TXT", 7);
  struct Case {
    int button;
    std::vector<std::string> messages;
  } cases[] = {
      {kExtract, {" M000.TXT      が解凍できませんでした"}},
      {kDelete, {" M000.TXT      が削除できませんでした", "ＬＨＡファイルではありません"}},
      {kAdd, {"C:\\DOCS\\NEW.TXT が追加できませんでした"}},
  };
  for (const Case& c : cases) {
    WriteMembers("DOCS/ARC.LZH", 2);
    t::ClearModalHistory();
    AnswerDrive('C');
    AnswerTarget(0);
    AnswerBrowse("C:\\DOCS\\NEW.TXT");
    t::OnModalDialog({kDeleteDialog, ""},
                     [](const t::ModalInfo& d) { t::PressButton(d.dialog, IDOK); });
    OnDocsArchive([&](HWND d) {
      Select(d, {0});
      std::ofstream(DriveC() / "DOCS" / "ARC.LZH", std::ios::trunc) << std::string(300, 'z');
      t::PressButton(d, c.button);
    });
    EXPECT_EQ(Messages(), c.messages) << c.button;
    EXPECT_FALSE(ExistsC("M000.TXT"));
    t::ClearModalDialogHandlers();
  }
}

}  // namespace
