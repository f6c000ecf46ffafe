// The settings commands through the real program: display settings (108), options (116),
// display font (161) and the network connection (160); and the first window's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "common/ProgramValues.h"
#include "modules/netdrv/NetDriver.h"
#include "platform/dos/Drives.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/CommDlg.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/gdi/WinGdi.h"
#include "platform/win/profile/Profile.h"
#include "platform/win/shell/Module.h"
#include "platform/win/user/Screen.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/DumpText.h"

namespace fs = std::filesystem;
using apptest::RectOf;
using apptest::VisibleOf;

namespace {

constexpr const char* kFrame = "NUV for Windows Frame";
constexpr const char* kTree1 = "NUV for Windows TREE1";
constexpr const char* kTree2 = "NUV for Windows TREE2";
constexpr const char* kFilePane = "NUV for WindowsFILEVIEW";
constexpr const char* kFileList = "NUV for Windows FILE";
constexpr WORD kFontDialog = win::dlg::kFontTemplate;
constexpr WORD kDriveDialog = 24;
constexpr int kDriveList = 25;

struct Block {
  std::string className;
  std::string rect;
  std::vector<std::pair<int, std::string>> texts;  // y and UTF-8 text of each run
};

// Every window block of the dump with its rectangle and text runs.
std::vector<Block> Blocks(const std::string& dump) {
  std::vector<Block> blocks;
  std::istringstream in(dump);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) == 0) {
      Block b;
      size_t cls = line.find(" class=\"") + 8;
      b.className = line.substr(cls, line.find('"', cls) - cls);
      size_t at = line.find(" rect=");
      b.rect = line.substr(at + 6, line.find(' ', at + 6) - at - 6);
      blocks.push_back(b);
    } else if (size_t at = line.find("  text "); at == 0 && !blocks.empty()) {
      std::istringstream fields(line.substr(7));
      int x = 0, y = 0;
      fields >> x >> y;
      blocks.back().texts.push_back({y, testkit::UnquoteDumpText(line, line.find('"'))});
    }
  }
  return blocks;
}

// The first block (of `className` when given) holding a run that starts with `prefix`.
const Block* BlockWithText(const std::vector<Block>& blocks, const std::string& prefix,
                           const std::string& className = "") {
  for (const Block& b : blocks) {
    if (!className.empty() && b.className != className) continue;
    for (const auto& t : b.texts)
      if (t.second.rfind(prefix, 0) == 0) return &b;
  }
  return nullptr;
}

int Width(const std::string& rect) {
  int l, t, r, b;
  char c;
  std::istringstream(rect) >> l >> c >> t >> c >> r >> c >> b;
  return r - l;
}
int Height(const std::string& rect) {
  int l, t, r, b;
  char c;
  std::istringstream(rect) >> l >> c >> t >> c >> r >> c >> b;
  return b - t;
}

// The height of "O" in a font, as the frame measures it.
int HeightOfO(const char* face, int height, int width) {
  LOGFONT lf{};
  GetObject(GetStockObject(SYSTEM_FONT), sizeof lf, &lf);
  lf.lfHeight = static_cast<SHORT>(-height);
  lf.lfWidth = static_cast<SHORT>(-width);
  lstrcpyn(lf.lfFaceName, face, LF_FACESIZE);
  HFONT font = CreateFontIndirect(&lf);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  SIZE o{};
  GetTextExtentPoint(dc, "O", 1, &o);
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(font);
  return o.cy;
}

int IndexOf(const std::vector<std::string>& items, const std::string& sjis) {
  auto it = std::find(items.begin(), items.end(), sjis);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

class SettingsCommandsTest : public apptest::ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    win::test::ClearModalHistory();
  }
  void TearDown() override {
    win::test::ClearModalDialogHandlers();
    SetDisplayMetrics(8, 16, 8, 16);
    ProgramFixture::TearDown();
  }
  void WithNetworkDriver(const char* name = netdrv::kModuleName) {
    WritePrivateProfileString("boot", "network.drv", name, "SYSTEM.INI");
  }
  // Sets the boxes of dialog 16 and presses `button`.
  void AnswerDisplaySettings(bool file, bool drive, bool toolbar, bool horizontal,
                             int button = IDOK) {
    win::test::OnModalDialog({16, ""}, [=](const win::test::ModalInfo& d) {
      win::test::SetItemChecked(d.dialog, 14, file);
      win::test::SetItemChecked(d.dialog, 15, drive);
      win::test::SetItemChecked(d.dialog, 52, toolbar);
      win::test::PressButton(d.dialog, horizontal ? 79 : 80);
      win::test::PressButton(d.dialog, button);
    });
  }
};

}  // namespace

// ---- Display settings

TEST_F(SettingsCommandsTest, DisplaySettingsStartFromTheStoredValuesAndDefaultToAllOn) {
  struct Case {
    const char* value;  // of all four keys; nullptr: absent
    bool checked;
  } cases[] = {{nullptr, true}, {"1", true}, {"0", false}, {"2", false}};
  for (const Case& c : cases) {
    for (const char* key : {"File", "Drive", "Toolbar", "Treemode"}) Setting(key, c.value);
    win::test::OnModalDialog({16, ""}, [&](const win::test::ModalInfo& d) {
      EXPECT_EQ(win::ToUtf8(d.caption), "表示設定");
      for (int id : {14, 15, 52, 79}) EXPECT_EQ(win::test::IsItemChecked(d.dialog, id), c.checked);
      EXPECT_EQ(win::test::IsItemChecked(d.dialog, 80), !c.checked);
      win::test::PressButton(d.dialog, IDCANCEL);
    });
    Run({"command 108", "quit"});
    EXPECT_EQ(win::test::ModalHistory().size(), 1u) << (c.value ? c.value : "absent");
    win::test::ClearModalHistory();
  }
}

// The tree screen is laid out again at once: the tree's rectangle tells which bars are shown
// above it (drive bar 28 pixels, toolbar 25) and whether the file pane takes the lower third.
TEST_F(SettingsCommandsTest, OkWritesTheFourSettingsAndLaysOutTheTreeScreenAtOnce) {
  struct Case {
    bool file, drive, toolbar, horizontal;
    const char* tree;  // the rectangle of the tree view shown
  } cases[] = {
      {true, true, true, true, "0,89,1024,406"},     {false, true, true, false, "0,89,1024,578"},
      {true, false, true, true, "0,59,1024,406"},    {true, true, false, false, "0,64,1024,406"},
      {false, false, false, false, "0,34,1024,578"}, {false, false, false, true, "0,34,1024,578"},
  };
  for (const Case& c : cases) {
    for (const char* key : {"File", "Drive", "Toolbar", "Treemode"}) Setting(key, nullptr);
    AnswerDisplaySettings(c.file, c.drive, c.toolbar, c.horizontal);
    Run({"command 108", DumpLine(1), "quit"});
    std::string dump = DumpText(1);
    std::string label = std::string("File ") + "01"[c.file] + " Drive " + "01"[c.drive] +
                        " Toolbar " + "01"[c.toolbar] + " Treemode " + "01"[c.horizontal];
    EXPECT_EQ(Stored("File"), c.file ? "1" : "0") << label;
    EXPECT_EQ(Stored("Drive"), c.drive ? "1" : "0") << label;
    EXPECT_EQ(Stored("Toolbar"), c.toolbar ? "1" : "0") << label;
    EXPECT_EQ(Stored("Treemode"), c.horizontal ? "1" : "0") << label;
    const char* shown = c.horizontal ? kTree1 : kTree2;
    EXPECT_TRUE(VisibleOf(dump, shown)) << label;
    EXPECT_FALSE(VisibleOf(dump, c.horizontal ? kTree2 : kTree1)) << label;
    EXPECT_EQ(RectOf(dump, shown), c.tree) << label;
    EXPECT_EQ(VisibleOf(dump, kFilePane), c.file) << label;
  }
}

TEST_F(SettingsCommandsTest, CancelWritesNothingAndOkKeepsAMaximisedFramesState) {
  AnswerDisplaySettings(false, false, false, false, IDCANCEL);
  Run({"command 108", DumpLine(1), "quit"});
  for (const char* key : {"File", "Drive", "Toolbar", "Treemode"})
    EXPECT_EQ(Stored(key), "\x01") << key;  // still absent
  EXPECT_TRUE(VisibleOf(DumpText(1), kTree1));
  EXPECT_EQ(RectOf(DumpText(1), kTree1), "0,89,1024,406");

  Setting("Size", "1");
  Setting("WinCX", "600");
  Setting("WinCY", "400");
  AnswerDisplaySettings(true, false, true, true);
  Run({"command 108", "quit"});
  EXPECT_EQ(Stored("Size"), "1");
  EXPECT_EQ(Stored("WinCX"), "600");
  EXPECT_EQ(Stored("Drive"), "0");
}

// The long-name box: preset from "LongName" (on only for 1), written as 1 or 0 on OK.
TEST_F(SettingsCommandsTest, TheLongNameBoxIsReadAndWrittenLikeTheOtherBoxes) {
  struct Case {
    const char* stored;  // nullptr: absent
    bool checked;
    bool check;  // what the user makes of the box
    const char* written;
  } cases[] = {{nullptr, false, true, "1"},
               {"1", true, false, "0"},
               {"0", false, false, "0"},
               {"2", false, true, "1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "absent");
    Setting("LongName", c.stored);
    win::test::OnModalDialog({16, ""}, [&](const win::test::ModalInfo& d) {
      char text[64] = {};
      GetWindowText(GetDlgItem(d.dialog, 82), text, sizeof text);
      EXPECT_EQ(win::ToUtf8(text), "長いファイル名を表示");
      EXPECT_EQ(win::test::IsItemChecked(d.dialog, 82), c.checked);
      win::test::SetItemChecked(d.dialog, 82, c.check);
      win::test::PressButton(d.dialog, IDOK);
    });
    Run({"command 108", "quit"});
    EXPECT_EQ(Stored("LongName"), c.written);
  }
}

// Sixty directories: more lines than the vertical view shows, so the scroller does not stop
// the current one from becoming the top line.
TEST_F(SettingsCommandsTest, SwitchingToTheVerticalTreeKeepsTheCurrentDirectoryOnTheTopLine) {
  fs::remove_all(DriveC() / "DOCS");
  for (int i = 0; i < 60; ++i) {
    char name[8];
    std::snprintf(name, sizeof name, "D%02d", i);
    fs::create_directories(DriveC() / name);
  }
  AnswerDisplaySettings(true, true, true, false);
  Run({"key Down", "key Right", "key Right", "key Right", "key Right", DumpLine(1), "command 108",
       DumpLine(2), ShotLine("display-settings-vertical.png"), "quit"});
  // The tree path bar shows the current directory in both dumps.
  const std::vector<Block> first = Blocks(DumpText(1)), second = Blocks(DumpText(2));
  const Block* before = BlockWithText(first, "C:\\D", "NuvwWindow");
  ASSERT_NE(before, nullptr);
  const std::string current = before->texts.back().second;  // "C:\Dnn"
  const Block* after = BlockWithText(second, "C:\\D", "NuvwWindow");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->texts.back().second, current);
  // The vertical view's topmost run is that directory's name.
  const Block* view = BlockWithText(second, "", kTree2);
  ASSERT_NE(view, nullptr);
  auto top = std::min_element(view->texts.begin(), view->texts.end());
  EXPECT_EQ(top->second, current.substr(3));
}

TEST_F(SettingsCommandsTest, OnTheFileScreenTheSettingsCommandsDoNothing) {
  WithNetworkDriver();
  Run({"key Enter", "command 108", "command 116", "command 161", "command 160", DumpLine(1),
       "quit"});
  EXPECT_TRUE(win::test::ModalHistory().empty());
  EXPECT_TRUE(VisibleOf(DumpText(1), kFileList));
}

// ---- Options

TEST_F(SettingsCommandsTest, OptionsShowTheStoredValuesAndOkWritesAllFourAsOneOrZero) {
  struct Case {
    const char* value;       // of all four keys; nullptr: absent
    bool checked[4];         // 89, 203, 214, 216
    const char* written[4];  // after OK
  } cases[] = {
      {nullptr, {false, false, true, false}, {"0", "0", "1", "0"}},
      {"1", {true, true, true, true}, {"1", "1", "1", "1"}},
      {"2", {false, false, false, false}, {"0", "0", "0", "0"}},
  };
  const char* keys[4] = {"DriveSelect", "FileStart", "DropKakunin", "DropMove"};
  const int ids[4] = {89, 203, 214, 216};
  for (const Case& c : cases) {
    for (const char* key : keys) Setting(key, c.value);
    win::test::OnModalDialog({88, ""}, [&](const win::test::ModalInfo& d) {
      EXPECT_EQ(win::ToUtf8(d.caption), "起動時オプション設定");
      for (int i = 0; i < 4; ++i)
        EXPECT_EQ(win::test::IsItemChecked(d.dialog, ids[i]), c.checked[i]) << ids[i];
      win::test::PressButton(d.dialog, IDOK);
    });
    // "DriveSelect" 1 asks for the drive first; "FileStart" 1 starts on the file screen,
    // where the command does nothing.
    const bool askedForDrive = c.value && c.value[0] == '1';
    if (askedForDrive)
      win::test::OnModalDialog({kDriveDialog, ""}, [](const win::test::ModalInfo& d) {
        win::test::PressButton(d.dialog, IDCANCEL);
      });
    Run({"key Escape", "command 116", "quit"});
    ASSERT_EQ(win::test::ModalHistory().size(), askedForDrive ? 2u : 1u);
    win::test::ClearModalHistory();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Stored(keys[i]), c.written[i]) << keys[i] << " from " << (c.value ? c.value : "-");
  }
}

TEST_F(SettingsCommandsTest, OptionsCancelWritesNothing) {
  win::test::OnModalDialog({88, ""}, [](const win::test::ModalInfo& d) {
    for (int id : {89, 203, 214, 216}) win::test::SetItemChecked(d.dialog, id, true);
    win::test::PressButton(d.dialog, IDCANCEL);
  });
  Run({"command 116", "quit"});
  for (const char* key : {"DriveSelect", "FileStart", "DropKakunin", "DropMove"})
    EXPECT_EQ(Stored(key), "\x01") << key;
}

TEST_F(SettingsCommandsTest, TheStartUpOptionsActAtTheNextStart) {
  win::test::OnModalDialog({88, ""}, [](const win::test::ModalInfo& d) {
    win::test::SetItemChecked(d.dialog, 89, true);
    win::test::SetItemChecked(d.dialog, 203, true);
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({"command 116", DumpLine(1), "quit"});
  EXPECT_FALSE(VisibleOf(DumpText(1), kFileList));
  EXPECT_TRUE(VisibleOf(DumpText(1), kTree1));
  EXPECT_EQ(win::test::ModalHistory().size(), 1u);
  // The drive is asked for before the first tree, and the file screen of D: follows it.
  win::test::OnModalDialog({kDriveDialog, ""}, [](const win::test::ModalInfo& d) {
    std::vector<std::string> items = win::test::ListItems(d.dialog, kDriveList);
    win::test::SelectListItem(d.dialog, kDriveList, IndexOf(items, "D"));
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({DumpLine(2), "quit"});
  EXPECT_EQ(win::test::ModalHistory().size(), 2u);
  const std::string dump = DumpText(2);
  EXPECT_TRUE(VisibleOf(dump, kFileList));
  EXPECT_FALSE(VisibleOf(dump, kTree1));
  const std::vector<Block> blocks = Blocks(dump);
  EXPECT_NE(BlockWithText(blocks, "D:\\", "NuvwWindow"), nullptr);
}

// ---- Display font

TEST_F(SettingsCommandsTest, AChosenFontIsWrittenAndUsedFromTheNextStart) {
  const std::string ipa = win::ToCp932("IPAGothic");
  win::test::OnModalDialog({kFontDialog, ""}, [&](const win::test::ModalInfo& d) {
    // Preset from the defaults: System at 12 pixels, 9 points.
    std::vector<std::string> faces = win::test::ListItems(d.dialog, win::dlg::kFaceList);
    EXPECT_EQ(win::test::ListSelection(d.dialog, win::dlg::kFaceList), IndexOf(faces, "System"));
    std::vector<std::string> sizes = win::test::ListItems(d.dialog, win::dlg::kSizeList);
    EXPECT_EQ(win::test::ListSelection(d.dialog, win::dlg::kSizeList), IndexOf(sizes, "9"));
    ASSERT_GE(IndexOf(faces, ipa), 0);
    win::test::SelectListItem(d.dialog, win::dlg::kFaceList, IndexOf(faces, ipa));
    win::test::SelectListItem(d.dialog, win::dlg::kSizeList, IndexOf(sizes, "18"));  // 24 px
    win::test::PressButton(d.dialog, IDOK);
  });
  win::test::OnModalDialog({0, "", true}, [&](const win::test::ModalInfo& d) {
    EXPECT_EQ(win::ToUtf8(d.caption), "注意");
    EXPECT_EQ(win::ToUtf8(d.text), "次回起動時から有効になります");
    EXPECT_EQ(d.type, static_cast<UINT>(MB_OK));
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({"command 161", DumpLine(1), "quit"});
  EXPECT_EQ(Stored("Font"), "IPAGothic");
  EXPECT_EQ(Stored("FontHeight"), "24");
  EXPECT_EQ(Stored("FontWidth"), "0");  // the mapper picks the width
  EXPECT_EQ(win::test::ModalHistory().size(), 2u);
  // The running panes keep their font: the path bar is 16 + 2 high.
  const std::vector<Block> runningBlocks = Blocks(DumpText(1));
  const Block* running = BlockWithText(runningBlocks, "C:\\", "NuvwWindow");
  ASSERT_NE(running, nullptr);
  EXPECT_EQ(Height(running->rect), 18);

  const int charH = HeightOfO("IPAGothic", 24, 0);
  ASSERT_GT(charH, 16);
  Run({DumpLine(2), ShotLine("font-24-tree.png"), "key Enter", DumpLine(3),
       ShotLine("font-24-file.png"), "quit"});
  const std::vector<Block> tree = Blocks(DumpText(2));
  const Block* pathBar = BlockWithText(tree, "C:\\", "NuvwWindow");
  ASSERT_NE(pathBar, nullptr);
  EXPECT_EQ(Height(pathBar->rect), charH + 2);
  // The file screen's rows: path bar, status line and header are each CharH + 2 high.
  const std::vector<Block> file = Blocks(DumpText(3));
  for (const char* row : {"C:\\", "ﾌｧｲﾙ数は", "Name"}) {
    const Block* b = BlockWithText(file, row, "NuvwWindow");
    ASSERT_NE(b, nullptr) << row;
    EXPECT_EQ(Height(b->rect), charH + 2) << row;
  }
}

TEST_F(SettingsCommandsTest, FontDialogCancelWritesNothing) {
  win::test::OnModalDialog({kFontDialog, ""}, [](const win::test::ModalInfo& d) {
    win::test::SelectListItem(d.dialog, win::dlg::kSizeList, 0);
    win::test::PressButton(d.dialog, IDCANCEL);
  });
  Run({"command 161", "quit"});
  EXPECT_EQ(win::test::ModalHistory().size(), 1u);  // no note about the next start
  for (const char* key : {"Font", "FontHeight", "FontWidth"}) EXPECT_EQ(Stored(key), "\x01");
}

// A face that is gone since it was chosen: the panes measure the font that stands in for it,
// and the font dialog still opens with a face of its list chosen.
TEST_F(SettingsCommandsTest, AFontThatNoLongerExistsFallsBackToAnInstalledOne) {
  Setting("Font", "Vanished Mincho");
  Setting("FontHeight", "24");
  Setting("FontWidth", "0");
  win::test::OnModalDialog({kFontDialog, ""}, [](const win::test::ModalInfo& d) {
    EXPECT_GE(win::test::ListSelection(d.dialog, win::dlg::kFaceList), 0);
    win::test::PressButton(d.dialog, IDCANCEL);
  });
  Run({DumpLine(1), ShotLine("font-vanished.png"), "command 161", "quit"});
  const std::vector<Block> blocks = Blocks(DumpText(1));
  const Block* pathBar = BlockWithText(blocks, "C:\\", "NuvwWindow");
  ASSERT_NE(pathBar, nullptr);
  const int charH = HeightOfO("Vanished Mincho", 24, 0);
  EXPECT_GT(charH, 16);
  EXPECT_EQ(Height(pathBar->rect), charH + 2);
  EXPECT_EQ(Stored("Font"), "Vanished Mincho");
}

// Every dialog of these commands as the user sees it, the driver's included.
TEST_F(SettingsCommandsTest, ScreenshotsOfTheDialogs) {
  WithNetworkDriver();
  Run({"command 108", ShotLine("display-settings.png"), "key Escape", "command 116",
       ShotLine("options.png"), "key Escape", "command 161", ShotLine("display-font.png"),
       "key Enter", ShotLine("display-font-next-start.png"), "key Enter", "command 160",
       ShotLine("network-connect.png"), "key Escape", "quit"});
  for (const char* name : {"display-settings.png", "options.png", "display-font.png",
                           "display-font-next-start.png", "network-connect.png"})
    EXPECT_TRUE(fs::exists(ShotPath(name))) << name;
  EXPECT_EQ(Stored("FontHeight"), "12");  // Enter took the preset font: System at 9 points
}

// ---- Network connection

TEST_F(SettingsCommandsTest, AConnectionToADirectoryAddsANetworkDrive) {
  WithNetworkDriver();
  fs::create_directories(root_ / "share" / "DATA");
  const std::string share = (root_ / "share").string();
  win::test::OnModalDialog({netdrv::kConnectDialogTemplate, ""},
                           [&](const win::test::ModalInfo& d) {
                             std::vector<std::string> letters = win::test::ListItems(d.dialog, 101);
                             win::test::SelectListItem(d.dialog, 101, IndexOf(letters, "N:"));
                             win::test::SetItemText(d.dialog, 102, share);
                             win::test::PressButton(d.dialog, IDOK);
                           });
  // The new drive can be chosen at once: the drive change checks it against the frame's table.
  win::test::OnModalDialog({kDriveDialog, ""}, [](const win::test::ModalInfo& d) {
    std::vector<std::string> items = win::test::ListItems(d.dialog, kDriveList);
    ASSERT_GE(IndexOf(items, "N"), 0);
    win::test::SelectListItem(d.dialog, kDriveList, IndexOf(items, "N"));
    win::test::PressButton(d.dialog, IDOK);
  });
  Run({"command 160", "command 102", DumpLine(1), "quit"});
  ASSERT_EQ(win::test::ModalHistory().size(), 2u);  // no error came up
  const std::vector<Block> blocks = Blocks(DumpText(1));
  EXPECT_NE(BlockWithText(blocks, "N:\\", "NuvwWindow"), nullptr);
  EXPECT_NE(BlockWithText(blocks, "DATA", kTree1), nullptr);
  const dos::DriveInfo* n = dos::GetDriveInfo(13);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->kind, dos::DriveKind::Network);
  EXPECT_EQ(n->root, share);
  EXPECT_EQ(GetDriveType(13), DRIVE_REMOTE);
}

// The file menu's items by their places: a separator adds 8 pixels to the 18 of an item.
TEST_F(SettingsCommandsTest, TheNetworkItemComesBackOnceAfterTheFileScreen) {
  WithNetworkDriver();
  Run({"key Enter", "key Escape", "key Alt+F", DumpLine(1), "key Escape", "quit"});
  const std::vector<Block> blocks = Blocks(DumpText(1));
  const Block* menu = BlockWithText(blocks, "ファイルを検索");
  ASSERT_NE(menu, nullptr);
  std::vector<std::pair<int, std::string>> items = menu->texts;
  ASSERT_EQ(items.size(), 6u);
  EXPECT_EQ(items[3].second.rfind("ファイル名を指定して実行", 0), 0u);
  EXPECT_EQ(items[4].second, "ネットワークへ接続(Nﾈ)...");
  EXPECT_EQ(items[5].second.rfind("NUV for Windowsの終了", 0), 0u);
  EXPECT_EQ(items[4].first - items[3].first, 26);  // run, separator, network
  EXPECT_EQ(items[5].first - items[4].first, 26);  // network, separator, exit
}

TEST_F(SettingsCommandsTest, ADriverThatCannotBeLoadedOrHasNoDialogGivesNothing) {
  // Not loadable: no item, and the command does nothing.
  WithNetworkDriver("MISSING.DRV");
  Run({"key Alt+F", DumpLine(1), "key Escape", "command 160", "quit"});
  EXPECT_EQ(DumpText(1).find("ネットワークへ接続"), std::string::npos);
  // Loadable without WNetConnectDialog: the item is there, the command does nothing.
  win::RegisterModule("EMPTY.DRV", {});
  WithNetworkDriver("EMPTY.DRV");
  Run({"key Alt+F", DumpLine(2), "key Escape", "command 160", "quit"});
  EXPECT_NE(DumpText(2).find("ネットワークへ接続"), std::string::npos);
  EXPECT_TRUE(win::test::ModalHistory().empty());
}

// ---- The first window

// With no stored rectangle the frame takes the platform's default: wide enough for the file
// screen's status line in the System font where the screen allows, never wider than it. The
// line's length follows the free space of the disk the test runs on.
TEST_F(SettingsCommandsTest, TheFirstWindowShowsTheWholeStatusLineWhenTheScreenIsWideEnough) {
  struct Case {
    int w, h;
    const char* frame;
  } cases[] = {
      {1024, 768, "0,0,1024,576"},
      {1920, 1080, "0,0,1440,810"},
      {960, 540, "0,0,960,405"},  // 1,920 x 1,080 at scale 2: the screen's width
      {800, 600, "0,0,800,450"},
  };
  for (const Case& c : cases) {
    win::SetScreenSize(c.w, c.h);
    Run({"key Enter", DumpLine(1), "quit"});
    const std::string dump = DumpText(1);
    EXPECT_EQ(RectOf(dump, kFrame), c.frame) << c.w << "x" << c.h;
    const std::vector<Block> blocks = Blocks(dump);
    const Block* status = BlockWithText(blocks, "ﾌｧｲﾙ数は");
    ASSERT_NE(status, nullptr);
    const std::string& text = status->texts.back().second;
    EXPECT_NE(text.find("残り容量は"), std::string::npos);
    const int textWidth = static_cast<int>(win::ToCp932(text).size()) * 8;
    const int room = Width(status->rect) - 2;
    if (c.w >= 1024) {
      EXPECT_LE(textWidth, room) << c.w << "x" << c.h;
    }
    if (c.w < textWidth) {
      EXPECT_EQ(Width(status->rect), c.w) << c.w << "x" << c.h;
    }
    for (const char* key : {"WinX", "WinY", "WinCX", "WinCY"}) Setting(key, nullptr);
  }
}
