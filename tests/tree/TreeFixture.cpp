#include "tests/tree/TreeFixture.h"

#include <fstream>
#include <sstream>

#include "common/ProgramValues.h"
#include "tests/support/DumpText.h"

namespace fs = std::filesystem;

namespace treetest {

void TreeFixture::SetUp() {
  ProgramFixture::SetUp();
  fs::remove_all(DriveC() / "DOCS");
}

void TreeFixture::TearDown() {
  Program().Buffer = 800;
  SetDisplayMetrics(8, 16, 8, 16);
  ProgramFixture::TearDown();
}

void TreeFixture::MakeDirs(const std::vector<std::string>& paths) {
  for (const std::string& p : paths) fs::create_directories(DriveC() / p);
}

void TreeFixture::MakeFile(const std::string& path) {
  std::ofstream(DriveC() / path) << "x";
}

std::vector<TextRun> RunsOf(const std::string& dump, const std::string& className,
                            const std::string& rect) {
  std::istringstream in(dump);
  std::vector<TextRun> runs;
  bool inside = false, found = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("window ", 0) == 0) {
      if (found) break;
      inside = line.find("class=\"" + className + "\"") != std::string::npos &&
               line.find(" visible=1 ") != std::string::npos &&
               (rect.empty() || line.find(" rect=" + rect + " ") != std::string::npos);
      found = inside;
      continue;
    }
    if (!inside) continue;
    size_t at = line.find("text ");
    if (at == std::string::npos) continue;
    std::istringstream fields(line.substr(at + 5));
    TextRun run;
    fields >> run.x >> run.y;
    run.text = testkit::UnquoteDumpText(line, line.find('"'));
    runs.push_back(run);
  }
  return runs;
}

std::string PathShown(const std::string& dump) {
  std::vector<TextRun> runs = RunsOf(dump, "NuvwWindow", "0,71,1024,89");
  return runs.empty() ? "" : runs.back().text;
}

const TextRun* FindRun(const std::vector<TextRun>& runs, const std::string& text) {
  for (const TextRun& r : runs)
    if (r.text == text) return &r;
  return nullptr;
}

}  // namespace treetest
