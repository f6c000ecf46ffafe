// The text viewer through the real program: the file screen's cursor file, command 46, and
// the text its edit control holds.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dos/Dos.h"
#include "platform/win/base/Cp932.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

namespace {

constexpr int kViewerEdit = 45;

// Write puts a file on the test's drive C, View runs the program and returns what the edit control
// holds, and Lines cuts that text up for comparison. View opens whatever file the cursor is on
// when the screen is entered, so a test keeps a single file there and overwrites it for the next
// case.
class ViewerTest : public filestest::FileScreenTest {
 protected:
  void Write(const std::string& name, const std::string& bytes) {
    // Binary mode keeps line ends and control bytes exactly as given. The temporary stream is
    // closed at the end of the statement, so the file is complete before the program opens it.
    std::ofstream(DriveC() / name, std::ios::binary) << bytes;
  }
  // The viewer's text when the only file of C:\ is shown; `more` runs inside the viewer.
  std::string View(const std::vector<std::string>& more = {}) {
    std::string text;
    // Registered before Run because the viewer opens during it. The text is taken as the dialog
    // opens, before any line of `more` is played, so View returns the initial contents even when
    // the script types afterwards.
    win::test::OnModalDialog({44, ""}, [&text, more, this](const win::test::ModalInfo& d) {
      text = win::test::ItemText(d.dialog, kViewerEdit);
      if (more.empty()) win::test::PressButton(d.dialog, IDOK);
    });
    std::vector<std::string> script = {"key Enter", "command 46"};
    script.insert(script.end(), more.begin(), more.end());
    // With lines of its own the test ends the viewer and the run when it has looked.
    if (more.empty()) script.push_back("quit");
    Run(script);
    return text;
  }
  // The viewer's lines: its text split at each carriage return and line feed.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
      lines.push_back(text.substr(from, at - from));
    // After the loop `from` is just past the last CR LF. For "ab\r\n" that is 4, the size of the
    // text; for "ab" it stays 0 against a size of 2 and the check fails. Empty text gives no lines
    // and passes.
    EXPECT_EQ(from, text.size()) << "every line ends with CR LF";
    return lines;
  }
};

TEST_F(ViewerTest, ReadsUpToFiletypeLines) {
  std::string text;
  for (int i = 1; i <= 1000; ++i) text += "line " + std::to_string(i) + "\r\n";
  Write("MANY.TXT", text);
  struct Case {
    // Null stands for the default, which shows 600 lines; 2000 is more than the file has, so all
    // 1000 appear.
    const char* filetype;
    size_t lines;
  } cases[] = {{nullptr, 600}, {"5", 5}, {"2000", 1000}};
  for (const Case& c : cases) {
    Setting("Filetype", c.filetype);
    std::vector<std::string> lines = Lines(View());
    ASSERT_EQ(lines.size(), c.lines) << (c.filetype ? c.filetype : "default");
    EXPECT_EQ(lines.front(), "line 1");
    EXPECT_EQ(lines.back(), "line " + std::to_string(c.lines));
  }
}

TEST_F(ViewerTest, TextBeyondTheControlsCapacityIsReported) {
  std::string text;
  for (int i = 0; i < 600; ++i) text += std::string(120, 'w') + "\r\n";  // 73,200 bytes
  Write("WIDE.TXT", text);
  struct Case {
    const char* filetype;
    // Each line is 122 bytes with its CR LF, so 500 lines make 61,000 and 10 make 1,220. The
    // default 600 lines exceed 65,535, and the cut falls inside a line: 537 lines are 65,514
    // bytes, leaving 21. That is why sizes are compared here and not the result of Lines.
    size_t shown;  // bytes of text the viewer holds
    bool told;
  } cases[] = {{nullptr, 65535, true}, {"500", 61000, false}, {"10", 1220, false}};
  for (const Case& c : cases) {
    Setting("Filetype", c.filetype);
    // The history is emptied for each case, or a message from the first would be counted in the
    // next.
    win::test::ClearModalHistory();
    win::test::OnModalDialog({0, "", true}, [](const win::test::ModalInfo& d) {
      win::test::PressButton(d.dialog, IDOK);
    });
    std::string shown = View();
    // Two of the cases show no message, so their handler is left unused; it is removed before the
    // next case registers its own.
    win::test::ClearModalDialogHandlers();
    EXPECT_EQ(shown.size(), c.shown) << (c.filetype ? c.filetype : "default");
    bool told = false;
    for (const win::test::ModalInfo& m : win::test::ModalHistory())
      told |= m.messageBox && m.text == win::ToCp932("ファイルの全てを表示できませんでした");
    EXPECT_EQ(told, c.told) << (c.filetype ? c.filetype : "default");
  }
}

TEST_F(ViewerTest, BuildsLinesByTheTextRules) {
  const std::string dbcs = win::ToCp932("表");  // 95 5C: its trail byte is a backslash
  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> lines;
  } cases[] = {
      {"a last line without a line end", "one\r\ntwo", {"one", "two"}},
      {"a line end, then the end-of-file mark",
       std::string("one\r\n\x1A"
                   "after"),
       {"one", ""}},
      {"300 printable characters",
       std::string(300, 'a'),
       {std::string(129, 'a'), std::string(129, 'a'), std::string(42, 'a')}},
      {"a double-byte character at position 128",
       std::string(128, 'b') + dbcs + "cd",
       {std::string(128, 'b') + dbcs, "cd"}},
      {"line feeds without carriage returns",
       std::string(100, 'x') + "\n" + std::string(100, 'y') + "\n",
       {std::string(100, 'x'), std::string(100, 'y')}},
      {"Shift-JIS lines ending in LF, an empty one among them",
       dbcs + "one\n\n" + dbcs + "two\n",
       {dbcs + "one", "", dbcs + "two"}},
      {"CR LF, LF and CR mixed; CR CR LF is two line ends",
       "a\r\nb\nc\rd\r\r\ne",
       {"a", "b", "c", "d", "", "e"}},
      {"a line feed right after a full line of 129",
       std::string(129, 'f') + "\nnext",
       {std::string(129, 'f'), "", "next"}},
      {"a carriage return alone and half-width katakana", "\xB1\xB2\r\xB3", {"\xB1\xB2", "\xB3"}},
      {"an executable", std::string("MZ\x90\x00\x03", 5) + std::string(50, 'z'), {"MZ"}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    Write("CASE.TXT", c.file);
    EXPECT_EQ(Lines(View()), c.lines) << c.what;
  }
}

TEST_F(ViewerTest, TabsJumpToTheNextMultipleOfTabSize) {
  // The default tab size is 4: "b" lands in column 4, at 4 * 8 + 2 = 34. "abcd" already ends at
  // column 4, so its tab goes on to column 8, at 66. With size 2 the same tab stops at column 6,
  // at 50. The lines are 16 pixels apart, at 1, 17 and 33.
  Write("TAB.TXT", "a\tb\r\nabcd\tX\r\n\tT\r\n");
  struct Case {
    const char* tabSize;
    std::vector<std::string> runs;  // 8 pixels a character, 2 of margin
  } cases[] = {
      {nullptr, {"text 34 1 \"b\"", "text 66 17 \"X\"", "text 34 33 \"T\""}},
      {"8", {"text 66 1 \"b\"", "text 66 17 \"X\"", "text 66 33 \"T\""}},
      {"2", {"text 18 1 \"b\"", "text 50 17 \"X\"", "text 18 33 \"T\""}},
  };
  for (const Case& c : cases) {
    Setting("TabSize", c.tabSize);
    // The positions exist only in the drawn output, so the window is dumped while the viewer is
    // open, before Escape.
    Run({"key Enter", "command 46", DumpLine(1), "key Escape", "quit"});
    std::string dump = DumpText(1);
    for (const std::string& run : c.runs)
      EXPECT_NE(dump.find(run), std::string::npos)
          << "TabSize " << (c.tabSize ? c.tabSize : "4") << ": " << run << "\n"
          << dump;
  }
}

TEST_F(ViewerTest, Utf8TextIsShownAsItsShiftJisConversion) {
  std::string ascii;
  for (int i = 0; i < 50; ++i) ascii += std::string(98, 'a') + "\r\n";
  struct Case {
    const char* what;
    std::string file;
    std::string shown;
  } cases[] = {
      {"UTF-8 without a mark", "日本語のテキスト\r\nｶﾀｶﾅ\r\n", "日本語のテキスト\r\nｶﾀｶﾅ\r\n"},
      {"UTF-8 with a mark",
       "\xEF\xBB\xBF"
       "マーク付き",
       "マーク付き\r\n"},
      {"a character outside Shift-JIS", "絵文字😀です", "絵文字?です\r\n"},
      {"Japanese after 5,000 bytes of ASCII", ascii + "日本語\r\n", ascii + "日本語\r\n"},
      {"lines ending in LF", "一行目\n二行目\n", "一行目\r\n二行目\r\n"},
  };
  for (const Case& c : cases) {
    Write("UTF8.TXT", c.file);
    EXPECT_EQ(View(), win::ToCp932(c.shown)) << c.what;
  }
  // Shift-JIS is read as it is.
  Write("UTF8.TXT", win::ToCp932("シフトJIS\r\n"));
  EXPECT_EQ(View(), win::ToCp932("シフトJIS\r\n"));
  // The line rules apply to the converted text: 140 characters (420 bytes of UTF-8) are 280
  // bytes of Shift-JIS, lines of 65, 65 and 10 characters (the 65th starts at 128).
  std::string wide;
  for (int i = 0; i < 140; ++i) wide += "あ";
  Write("UTF8.TXT", wide);
  std::vector<std::string> lines = Lines(View());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].size(), 130u);
  EXPECT_EQ(lines[1].size(), 130u);
  EXPECT_EQ(lines[2].size(), 20u);
}

// Short Shift-JIS text is often valid UTF-8 by chance, and older Japanese text here is
// EUC-JP: each is shown as written.
TEST_F(ViewerTest, ShiftJisThatLooksLikeUtf8AndEucJpAreShownAsWritten) {
  struct Case {
    const char* what;
    std::string file;
    std::string shown;
  } cases[] = {
      {"half-width katakana that is valid UTF-8", "\xCF\xB2\xC3\xBD", "ﾏｲﾃｽ\r\n"},
      {"EUC-JP lines ending in LF",
       "\xC6\xFC\xCB\xDC\xB8\xEC\n\xA4\xA2\xA4\xA4\xA4\xA6\n\x8E\xB1\n",
       "日本語\r\nあいう\r\nｱ\r\n"},
  };
  for (const Case& c : cases) {
    Write("JP.TXT", c.file);
    EXPECT_EQ(View(), win::ToCp932(c.shown)) << c.what;
  }
  // What the screen shows.
  Write("JP.TXT", "\xCF\xB2\xC3\xBD");
  Run({"key Enter", "command 46", DumpLine(1), "key Escape", "quit"});
  EXPECT_NE(DumpText(1).find("\"ﾏｲﾃｽ\""), std::string::npos) << DumpText(1);
}

TEST_F(ViewerTest, AFileLockedForWritingGivesTheOpenMessageAndAnEmptyViewer) {
  Write("LOCKED.TXT", "secret\r\n");
  int other = -1;
  // This handle denies nothing to others, so the refusal has to come from the viewer's own open,
  // which cannot share the file with a writer. It is closed only after View returns; closing it
  // earlier would end the conflict.
  ASSERT_EQ(dos::_dos_open("C:\\LOCKED.TXT", dos::OPEN_READWRITE | dos::SH_DENYNO, &other), 0u);
  std::string message;
  // This answers the message box; View adds its own handler for the viewer, which still opens,
  // with no text.
  win::test::OnModalDialog({0, "", true}, [&message](const win::test::ModalInfo& d) {
    message = d.text;
    win::test::PressButton(d.dialog, IDOK);
  });
  std::string text = View();
  dos::_dos_close(other);
  EXPECT_EQ(message, win::ToCp932("ファイルのオープンができませんでした(13)"));
  EXPECT_EQ(text, "");
}

// The viewed file's path is its directory, a backslash and its name: a name of 12 after a
// directory of 66 bytes fills the 80-byte buffer; after 67 it cannot be named, and the open
// message says the path was not found instead of a viewer on a path no buffer holds.
TEST_F(ViewerTest, AFileIsViewedOnlyWhenItsPathFitsTheBuffer) {
  struct Case {
    size_t length;  // of the file's directory's DOS path
    char first;     // a tree of its own for each case
    const char* text;
    const char* message;
  } cases[] = {{66, 'A', "deep\r\n", ""}, {67, 'K', "", "ファイルのオープンができませんでした(3)"}};
  for (const Case& c : cases) {
    std::vector<std::string> script;
    const std::string dir = MakeDeepDir(c.length, c.first, &script);
    Write(dir + "/ABCDEFGH.TXT", "deep\r\n");
    std::string text, message;
    win::test::OnModalDialog({44, ""}, [&text](const win::test::ModalInfo& d) {
      text = win::test::ItemText(d.dialog, kViewerEdit);
      win::test::PressButton(d.dialog, IDOK);
    });
    if (*c.message)
      win::test::OnModalDialog({0, "", true}, [&message](const win::test::ModalInfo& d) {
        message = win::ToUtf8(d.text);
        win::test::PressButton(d.dialog, IDOK);
      });
    script.insert(script.end(), {"key Enter", "key Down", "command 46", "quit"});
    Run(script);
    EXPECT_EQ(text, c.text) << c.length;
    EXPECT_EQ(message, c.message) << c.length;
    RemoveDeepDir(dir);
  }
}

TEST_F(ViewerTest, TypingChangesNothingAndEscapeCloses) {
  Write("KEEP.TXT", "keep this\r\nand this\r\n");
  std::string after;
  bool stillOpen = true;
  // View adds no "quit" when it is given lines, so the script runs dry with the viewer still open.
  // This callback then reads the text after all the keys and queues the lines that close the
  // viewer and end the run.
  OnStarved([&] {
    std::vector<HWND> dialogs = WindowsByClass(win::kDialogClassName);
    if (dialogs.empty()) return;
    after = win::test::ItemText(dialogs.front(), kViewerEdit);
    QueueScriptLines({"key Escape", DumpLine(1), "quit"});
    // Set only once the viewer was found, so the later check fails if the dialog had already gone.
    stillOpen = false;
  });
  // Select the first line and copy it, then try every way of changing the text.
  std::string before = View({"key Ctrl+Home", "key Shift+End", "key Ctrl+Insert", "type xyz",
                             "key Backspace", "key Delete", "key Down", "key Shift+Insert",
                             "key Shift+Home", "key Shift+Delete", "key Ctrl+V", "key Ctrl+X"});
  EXPECT_FALSE(stillOpen);
  EXPECT_EQ(before, "keep this\r\nand this\r\n");
  EXPECT_EQ(after, before);
  // The dump is taken after Escape, so the viewer's caption must be missing from it.
  EXPECT_EQ(DumpText(1).find("caption=\"ファイルの表示\""), std::string::npos)
      << "Escape closed the viewer";
}

}  // namespace

namespace {

TEST_F(ViewerTest, ScreenshotsOfShiftJisAndUtf8Text) {
  const std::string text =
      "ファイルの表示\r\n\tタブの後\r\nabc\tdef\tghi\r\nｶﾀｶﾅ 漢字 ひらがな\r\n";
  struct Case {
    const char* shot;
    std::string file;
  } cases[] = {{"viewer-sjis.png", win::ToCp932(text)}, {"viewer-utf8.png", text}};
  for (const Case& c : cases) {
    Write("JAPAN.TXT", c.file);
    Run({"key Enter", "command 46", ShotLine(c.shot), DumpLine(1), "key Escape", "quit"});
    std::string dump = DumpText(1);
    // Both files show the same text; the tab stops are every four characters (32 pixels).
    EXPECT_NE(dump.find("\"ｶﾀｶﾅ 漢字 ひらがな\""), std::string::npos) << c.shot << dump;
    EXPECT_NE(dump.find("\"ファイルの表示\""), std::string::npos) << c.shot;
  }
}

}  // namespace

namespace {

// The wheel over the viewer's text scrolls it three lines a notch; the caret stays.
TEST_F(ViewerTest, TheWheelScrollsTheText) {
  std::string text;
  // L1001 to L1100 are all five characters long, which lets topLine cut a fixed length.
  for (int i = 1; i <= 100; ++i) text += "L" + std::to_string(1000 + i) + "\r\n";
  Write("LONG.TXT", text);
  // A first run only finds where the edit control lies; the second aims the wheel at its middle.
  Run({"key Enter", "command 46", DumpLine(1), "key Escape", "quit"});
  int l = 0, t = 0, r = 0, b = 0;
  std::string rect = apptest::RectOf(DumpText(1), "EDIT");
  ASSERT_EQ(std::sscanf(rect.c_str(), "%d,%d,%d,%d", &l, &t, &r, &b), 4) << DumpText(1);
  std::string wheel = "wheel " + std::to_string((l + r) / 2) + " " + std::to_string((t + b) / 2);
  Run({"key Enter", "command 46", "key Ctrl+Home", wheel + " -2", DumpLine(2), wheel + " 1",
       DumpLine(3), "key Escape", "quit"});
  // The first text run listed after the edit control's class is taken as its top line, and the
  // five characters after the quote are returned.
  auto topLine = [this](int dump) {
    std::string d = DumpText(dump);
    size_t at = d.find("class=\"EDIT\"");
    size_t run = d.find("  text ", at);
    size_t quote = d.find('"', run);
    return d.substr(quote + 1, 5);
  };
  // Two notches down move 6 lines, from L1001 to L1007; one notch up moves back 3, to L1004.
  EXPECT_EQ(topLine(2), "L1007") << DumpText(2);
  EXPECT_EQ(topLine(3), "L1004");
}

}  // namespace
