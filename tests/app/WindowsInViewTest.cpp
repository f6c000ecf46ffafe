// The real program, headless (a 1,024 x 768 screen): windows it opens over the frame come up
// inside the frame, the only part of the screen the host window shows. One that does not fit
// moves in, and one that scrolls (the help) is made smaller.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/NuvwProcess.h"

namespace {

namespace fs = std::filesystem;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Holds(const Rect& r) const {
    return r.left >= left && r.top >= top && r.right <= right && r.bottom <= bottom;
  }
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << r.left << "," << r.top << "," << r.right << "," << r.bottom;
}

// The rectangle of the first visible top-level window of `className` in a dump.
std::optional<Rect> TopLevelRect(const std::string& dump, const std::string& className) {
  std::regex line("window hwnd=[0-9]+ parent=0 class=\"" + className +
                  "\" id=[-0-9]+ rect=(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),(-?[0-9]+) visible=1");
  std::smatch m;
  if (!std::regex_search(dump, m, line)) return std::nullopt;
  return Rect{std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4])};
}

class WindowsInViewTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& w : m_work) fs::remove_all(w);
  }
  // The dump after `command`, the frame placed at `frame` (all zero: its default place).
  std::string DumpAfter(const Rect& frame, const std::string& command) {
    fs::path windows = fs::temp_directory_path() /
                       ("nuvw-inview-" + std::to_string(getpid()) + "-" + std::to_string(m_n++));
    fs::remove_all(windows);
    fs::create_directories(windows);
    m_work.push_back(windows.string());
    std::ofstream(windows / "VELDIX.INI")
        << "[NUV for Windows]\r\nSize=0\r\nWinX=" << frame.left << "\r\nWinY=" << frame.top
        << "\r\nWinCX=" << frame.right - frame.left << "\r\nWinCY=" << frame.bottom - frame.top
        << "\r\n";
    testkit::NuvwOptions options;
    options.env["NUVW_WINDIR"] = windows.string();
    m_shot = windows.string() + "/screen.png";
    testkit::NuvwRun run =
        testkit::RunNuvw(command + "\nscreenshot " + m_shot + "\ndump $DUMP\nquit\n", options);
    m_work.push_back(run.workDir);
    EXPECT_FALSE(run.timedOut) << run.stderrText;
    return testkit::ReadTextFile(run.dumpPath);
  }

  std::string m_shot;  // the last run's screenshot

 private:
  std::vector<std::string> m_work;
  int m_n = 0;
};

TEST_F(WindowsInViewTest, WindowsOverTheFrameStayInsideIt) {
  struct Case {
    const char* what;
    Rect frame;
    const char* command;
    const char* className;
    int width, height;  // the size it shows at; 0: its own
  };
  const Case cases[] = {
      // Centred on the screen, the help ran past the default frame's bottom (at 576).
      {"help, default frame", {0, 0, 0, 0}, "command 154", "NuvwHelp", 0, 0},
      // Larger than the frame: moved to its corner and made as small as the frame.
      {"help, small frame", {200, 100, 700, 460}, "command 154", "NuvwHelp", 500, 360},
      // A dialog placed from the frame's corner, the frame near the screen's right edge.
      {"version box, frame at the right", {560, 300, 1024, 768}, "command 103", "#32770", 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string dump = DumpAfter(c.frame, c.command);
    std::optional<Rect> frame = TopLevelRect(dump, "NUV for Windows Frame");
    std::optional<Rect> shown = TopLevelRect(dump, c.className);
    ASSERT_TRUE(frame && shown) << dump.substr(0, 2000);
    EXPECT_TRUE(frame->Holds(*shown)) << *shown << " in the frame " << *frame << "; " << m_shot;
    if (c.width) {
      EXPECT_EQ(shown->right - shown->left, c.width);
      EXPECT_EQ(shown->bottom - shown->top, c.height);
    }
  }
}

}  // namespace
