// A drive C: over a temporary tree, with its own Windows directory, for tests of the shell
// services.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/dos/CurrentDir.h"
#include "platform/dos/Drives.h"
#include "platform/dos/WindowSystemCalls.h"

namespace shelltest {

namespace fs = std::filesystem;

// C: over a temporary tree with a program that writes its arguments and working
// directory, one per line, to a file named by its first argument.
class TempDriveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("nuvw-exec-" + std::to_string(getpid()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "win");
    fs::create_directories(root_ / "c" / "bin");
    fs::create_directories(root_ / "c" / "docs");
    setenv("NUVW_WINDIR", (root_ / "win").c_str(), 1);
    std::ofstream(root_ / "win" / "SYSTEM.INI")
        << "[Drives]\r\nC=" << (root_ / "c").string() << "\r\n[Programs]\r\nX=\r\n";
    dos::InstallWindowSystemCalls();
    dos::ReloadDrives();
    dos::ResetCurrentDirectories();
    dos::_chdrive(3);
    dos::_chdir("C:\\");
    WriteScript(root_ / "c" / "bin" / "echoargs.sh");
  }
  void TearDown() override {
    fs::remove_all(root_);
    unsetenv("NUVW_WINDIR");
  }

  static void WriteScript(const fs::path& p) {
    std::ofstream(p) << "#!/bin/sh\nout=\"$1\"; shift\n{ pwd; for a in \"$@\"; do printf '%s\\n' "
                        "\"$a\"; done; } > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n";
    fs::permissions(p, fs::perms::owner_all);
  }

  // The lines the program wrote, waiting for it since it runs detached.
  std::vector<std::string> Output(const fs::path& p) {
    for (int i = 0; i < 500 && !fs::exists(p); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(p);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  fs::path root_;
};

}  // namespace shelltest

using shelltest::TempDriveTest;
