/*
 * Tests FillEntry and SortRecords on records built in memory, with no screen or disk. Small
 * builders make the records, a FileSort number becomes the flags, and the sorted array is
 * flattened into one string of names. Each expectation can therefore compare a whole sequence,
 * directories included.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/ReadEntries.h"
#include "files/SortRecords.h"

namespace {

FileEntry File(const char* name, uint32_t size, uint16_t date = 0, uint16_t time = 0) {
  FileEntry e;
  FillEntry(e, name, 0x20, date, time, size);
  return e;
}

FileEntry Dir(const char* name) {
  FileEntry e;
  FillEntry(e, name, 0x10, 0, 0, 0);
  return e;
}

// The listing's own ".." record.
FileEntry Parent() {
  // FillEntry would split ".." at its dots and leave an empty name, so the two dots are stored by
  // hand; the zeroed rest of Name ends the string.
  FileEntry e{};
  e.Name[0] = e.Name[1] = '.';
  e.Attrib = 0x10;
  return e;
}

std::string Order(const std::vector<FileEntry>& r) {
  std::string out;
  for (const FileEntry& e : r) out += (out.empty() ? "" : " ") + e.FullName();
  return out;
}

// The expected orders show the bits: 1 name, 2 extension, 4 size, 8 date and time, 16 reverse. So
// 4 + 16 puts the largest file first.
SortFlags Keys(int bits) {
  SortFlags f;
  f.SetBits(bits);
  return f;
}

}  // namespace

TEST(FillEntry, SplitsAtTheFirstAndLastDot) {
  FileEntry e = File("README.TXT", 1);
  EXPECT_STREQ(e.Name, "README");
  EXPECT_STREQ(e.Ext, "TXT");
  e = File("NOEXT", 1);
  EXPECT_STREQ(e.Ext, "");
  EXPECT_EQ(e.FullName(), "NOEXT");
  e = File("..", 0);
  EXPECT_STREQ(e.Name, "");  // a found ".." is never listed; the listing makes its own
}

TEST(SortRecords, DirectoriesKeepTheirPlacesAndEachKeyIsOnePass) {
  const std::vector<FileEntry> listing = {Parent(),
                                          Dir("ZED"),
                                          Dir("ALPHA"),
                                          File("B.TXT", 30, 100, 5),
                                          File("A.DOC", 10, 100, 9),
                                          File("C.BAT", 20, 99, 1),
                                          File("D.TXT", 40, 100, 1)};
  struct Case {
    int bits;
    const char* order;
  } cases[] = {
      {1, ".. ZED ALPHA A.DOC B.TXT C.BAT D.TXT"},
      {1 + 16, ".. ZED ALPHA D.TXT C.BAT B.TXT A.DOC"},
      {4 + 16, ".. ZED ALPHA D.TXT B.TXT C.BAT A.DOC"},  // size reversed: largest first
      {8, ".. ZED ALPHA C.BAT D.TXT B.TXT A.DOC"},       // same day: by time
      {16, ".. ZED ALPHA B.TXT A.DOC C.BAT D.TXT"},      // reverse alone: no order
  };
  for (const Case& c : cases) {
    std::vector<FileEntry> r = listing;
    // The sort is called only when a key is set; the row for 16 expects the listing's own order.
    if (Keys(c.bits).AnyKey()) SortRecords(r.data(), static_cast<int>(r.size()), Keys(c.bits));
    EXPECT_EQ(Order(r), c.order) << "FileSort " << c.bits;
  }
}

TEST(SortRecords, NameAndExtensionEndsOrderedByExtension) {
  std::vector<FileEntry> r = {File("B.TXT", 1), File("A.TXT", 2), File("C.BAT", 3), File("D", 4)};
  SortRecords(r.data(), 4, Keys(3));
  // The extension pass decides, an empty extension first; the name pass orders its ties.
  EXPECT_EQ(Order(r), "D C.BAT A.TXT B.TXT");
}

TEST(SortRecords, OnlyDirectoriesOrAFewRecordsAreLeftAlone) {
  std::vector<FileEntry> dirs = {Parent(), Dir("B"), Dir("A")};
  SortRecords(dirs.data(), 3, Keys(1));
  EXPECT_EQ(Order(dirs), ".. B A");
  SortRecords(dirs.data(), 0, Keys(1));
  std::vector<FileEntry> one = {File("X", 1)};
  SortRecords(one.data(), 1, Keys(15));
  EXPECT_EQ(Order(one), "X");
}

TEST(SortRecords, LargeAndAlreadySortedInputsComeOutOrdered) {
  std::vector<FileEntry> r;
  // Sizes rise with i, but every seventh record, and record 5 itself, has size 5, so the input
  // mixes long ascending runs with many equal keys.
  for (int i = 0; i < 1600; ++i) r.push_back(File("F", static_cast<uint32_t>(i % 7 == 0 ? 5 : i)));
  SortRecords(r.data(), 1600, Keys(4));
  for (size_t i = 1; i < r.size(); ++i) ASSERT_LE(r[i - 1].Size, r[i].Size) << i;
  // The array is now ascending, so the reversed sort starts from exactly the opposite order.
  SortRecords(r.data(), 1600, Keys(4 + 16));
  for (size_t i = 1; i < r.size(); ++i) ASSERT_GE(r[i - 1].Size, r[i].Size) << i;
}
