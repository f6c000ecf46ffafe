// The screen text dump of the open viewer: its edit control holds the file's line ends, and
// the dump still gives one record a line.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/files/FileScreenFixture.h"

namespace {

using ViewerDumpTest = filestest::FileScreenTest;

TEST_F(ViewerDumpTest, LineEndsInACaptionAreEscapedSoEveryRecordIsOneLine) {
  std::ofstream(DriveC() / "TWO.TXT", std::ios::binary) << "one\r\ntwo\r\n";
  Run({"key Enter", "command 46", DumpLine(1), "key Escape", "quit"});
  std::string dump = DumpText(1);
  EXPECT_NE(dump.find(" id=45 "), std::string::npos) << "the viewer was open:\n" << dump;
  EXPECT_NE(dump.find("caption=\"one\\r\\ntwo\\r\\n\""), std::string::npos) << dump;
  std::istringstream lines(dump);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(line.rfind("window ", 0) == 0 || line.rfind("  text ", 0) == 0) << line;
  }
}

}  // namespace
