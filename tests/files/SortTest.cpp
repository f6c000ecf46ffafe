/*
 * Drives the sort and attribute dialogs through the running file screen. A test makes files,
 * stores settings and registers its dialog answers before Run, because the dialogs open while the
 * script is being played. Probes in the script fill snapshots of the listing, cursor and marks,
 * which are checked once the run has ended. An asterisk in a listing stands before a marked file.
 */
#include <gtest/gtest.h>

#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"
#include "tests/files/FileScreenFixture.h"

using filestest::FileScreenTest;
using filestest::Snapshot;
namespace t = win::test;

namespace {

constexpr WORD kSortDialog = 28;
constexpr WORD kFilterDialog = 90;

}  // namespace

class SortTest : public FileScreenTest {
 protected:
  // The values give each key a different order: by name A, B, C, D; by size D 50, A 100, C 200, B
  // 300; by date D, A, B, C. A.DOC and B.TXT share a day, so only the time separates them.
  void MakeListing() {
    MakeDir("ZDIR");
    MakeDir("ADIR");
    MakeFile("B.TXT", 300);
    MakeFile("A.DOC", 100);
    MakeFile("C.BAT", 200);
    MakeFile("D.TXT", 50);
    SetTime("B.TXT", 2001, 2, 3, 10, 0);
    SetTime("A.DOC", 2001, 2, 3, 9, 0);
    SetTime("C.BAT", 2001, 2, 4, 8, 0);
    SetTime("D.TXT", 2000, 1, 1, 12, 0);
  }
};

TEST_F(SortTest, TheSavedKeysAreAppliedOnEnteringTheScreen) {
  MakeListing();
  struct Case {
    const char* fileSort;
    const char* listing;
  } cases[] = {
      {"0", "ADIR ZDIR A.DOC B.TXT C.BAT D.TXT"},
      {"16", "ADIR ZDIR A.DOC B.TXT C.BAT D.TXT"},  // reverse alone: no order
      {"1", "ADIR ZDIR A.DOC B.TXT C.BAT D.TXT"},
      {"17", "ADIR ZDIR D.TXT C.BAT B.TXT A.DOC"},
      {"20", "ADIR ZDIR B.TXT C.BAT A.DOC D.TXT"},  // size reversed, directories stay
      {"8", "ADIR ZDIR D.TXT A.DOC B.TXT C.BAT"},   // same day: by time
  };
  // The program runs afresh for each case, since the saved keys take effect on entering the
  // screen.
  for (const Case& c : cases) {
    Setting("FileSort", c.fileSort);
    Snapshot s;
    Run({"key Enter", Probe(&s), "quit"});
    EXPECT_EQ(s.Listing(), c.listing) << "FileSort " << c.fileSort;
  }
  Setting("FileSort", "3");  // name then extension: the extension pass decides
  Snapshot s;
  Run({"key Enter", Probe(&s), "quit"});
  // The size is asserted first because the next lines index the names. Entries 0 and 1 are the
  // directories; then BAT comes before DOC and DOC before TXT.
  ASSERT_EQ(s.names.size(), 6u);
  EXPECT_EQ(s.names[2], "C.BAT");
  EXPECT_EQ(s.names[3], "A.DOC");
}

TEST_F(SortTest, TheDialogOpensUncheckedAndTheCursorStaysOnItsFile) {
  MakeListing();
  Setting("FileSort", "1");
  bool allUnchecked = true;
  t::OnModalDialog({kSortDialog, ""}, [&](const t::ModalInfo& d) {
    // Name is saved as the sort key, yet none of the five boxes may open checked.
    for (int id = 29; id <= 33; ++id)
      allUnchecked = allUnchecked && !t::IsItemChecked(d.dialog, id);
    t::PressButton(d.dialog, IDOK);  // nothing checked: nothing sorted
  });
  // Answers for the same dialog are used in the order they are registered: the first command 120
  // gets the empty choice, the second gets this one, size with reverse.
  t::OnModalDialog({kSortDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemChecked(d.dialog, 31, true);
    t::SetItemChecked(d.dialog, 33, true);
    t::PressButton(d.dialog, IDOK);
  });
  Snapshot unchanged, sorted;
  // The cursor goes to D.TXT (entry 5) and A.DOC is marked.
  Run({"key Enter", "key Down", "key Down", "key Enter", "key End", "command 120",
       Probe(&unchanged), "command 120", Probe(&sorted), "quit"});
  EXPECT_TRUE(allUnchecked);
  EXPECT_EQ(unchanged.Listing(), "ADIR ZDIR *A.DOC B.TXT C.BAT D.TXT");
  // The mark travels with its record, from entry 2 to entry 4. D.TXT is the smallest file and last
  // in both orders, so the cursor is expected at 5.
  EXPECT_EQ(sorted.Listing(), "ADIR ZDIR B.TXT C.BAT *A.DOC D.TXT");
  EXPECT_EQ(sorted.cursor, 5);
  EXPECT_EQ(sorted.names[static_cast<size_t>(sorted.cursor)], "D.TXT");
  EXPECT_EQ(sorted.markCount, 1);
}

TEST_F(SortTest, SaveAsDefaultWritesTheKeysAndLeavesTheDialogOpen) {
  MakeListing();
  t::OnModalDialog({kSortDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemChecked(d.dialog, 29, true);
    t::SetItemChecked(d.dialog, 33, true);
    // Button 101 saves the choice without closing the dialog, so the handler must still cancel it
    // for the script to go on.
    t::PressButton(d.dialog, 101);
    EXPECT_TRUE(IsWindow(d.dialog));
    t::PressButton(d.dialog, IDCANCEL);
  });
  Snapshot s;
  Run({"key Enter", "command 120", Probe(&s), "quit"});
  // Box 29 gives 1 for name and box 33 gives 16 for reverse, together 17.
  EXPECT_EQ(Stored("FileSort"), "17");
  EXPECT_EQ(s.Listing(), "ADIR ZDIR A.DOC B.TXT C.BAT D.TXT");  // cancelled: unsorted
}

TEST_F(SortTest, TheAttributeDialogWritesBothSettingsAndCancelKeepsTheMarks) {
  MakeListing();
  // 0x22 is the DOS archive bit 0x20 plus the hidden bit 0x02.
  MakeFile("HID.TXT", 1, 0x22);
  bool preset = false;
  t::OnModalDialog({kFilterDialog, ""}, [&](const t::ModalInfo& d) {
    preset = t::IsItemChecked(d.dialog, 91) && t::IsItemChecked(d.dialog, 92) &&
             t::IsItemChecked(d.dialog, 93) && t::IsItemChecked(d.dialog, 94) &&
             t::IsItemChecked(d.dialog, 95);
    t::PressButton(d.dialog, IDCANCEL);
  });
  t::OnModalDialog({kFilterDialog, ""}, [](const t::ModalInfo& d) {
    t::SetItemChecked(d.dialog, 91, false);
    t::SetItemChecked(d.dialog, 95, false);
    t::PressButton(d.dialog, IDOK);
  });
  Snapshot kept, filtered;
  // Two Downs pass the directories and reach A.DOC, and Enter marks it. The first command 122 is
  // cancelled, the second confirmed.
  Run({"key Enter", "key Down", "key Down", "key Enter", "command 122", Probe(&kept), "command 122",
       Probe(&filtered), "quit"});
  EXPECT_TRUE(preset);
  EXPECT_EQ(kept.markCount, 1);
  // 7 is 1 + 2 + 4, the DOS read-only, hidden and system bits. For HID.TXT 0x22 & 7 is 2, so it
  // still matches.
  EXPECT_EQ(Stored("FileAttribute"), "7");
  EXPECT_EQ(Stored("Subdir"), "0");
  // Files without a listed bit stay only when their attribute byte is 0; HID.TXT has hidden.
  EXPECT_EQ(filtered.Listing(), "HID.TXT");
  EXPECT_EQ(filtered.markCount, 0);
}

TEST_F(SortTest, TheSavedKeysFollowEveryReRead) {
  MakeListing();
  MakeFile("ZDIR/A.TXT", 1);
  MakeFile("ZDIR/B.TXT", 1);
  Setting("FileSort", "17");
  // The first snapshot is taken after entering ZDIR, the second after command 110 reads it again.
  // Unsorted names would show A.TXT first.
  Snapshot entered, reread;
  // ZDIR is entry 1 of the reversed root listing's directories (they keep their order).
  Run({"key Enter", "key Down", "key Enter", Probe(&entered), "command 110", Probe(&reread),
       "quit"});
  EXPECT_EQ(entered.Listing(), ".. B.TXT A.TXT");
  EXPECT_EQ(reread.Listing(), ".. B.TXT A.TXT");
}

TEST_F(SortTest, EachKeyOrdersTheTiesOfTheNextOne) {
  MakeFile("B.TXT", 10);
  MakeFile("A.TXT", 30);
  MakeFile("C.BAT", 10);
  MakeFile("A.BAT", 20);
  MakeFile("D", 5);
  struct Case {
    const char* fileSort;
    const char* listing;
  } cases[] = {
      {"3", "D A.BAT C.BAT A.TXT B.TXT"},   // name, then extension
      {"19", "B.TXT A.TXT C.BAT A.BAT D"},  // both reversed
      {"5", "D B.TXT C.BAT A.BAT A.TXT"},   // name, then size
  };
  // With 5 the size pass ends with D at 5 bytes, then B.TXT and C.BAT, both 10 and still in name
  // order, then 20 and 30. This works only if a later pass keeps equal records in place. With 19
  // the ties are reversed too, so C.BAT precedes A.BAT.
  for (const Case& c : cases) {
    Setting("FileSort", c.fileSort);
    Snapshot s;
    Run({"key Enter", Probe(&s), "quit"});
    EXPECT_EQ(s.Listing(), c.listing) << "FileSort " << c.fileSort;
  }
}
