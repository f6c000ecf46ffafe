// Runs one archiver command line, as the file manager would, and prints its output, so the
// archiver can be scripted. Several arguments are joined into one line; an argument that
// holds a blank is quoted. Paths may be host paths or DOS paths ("C:\\ARC\\A.LZH").
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "modules/lha/DosPathResolver.h"
#include "modules/lha/LhaCommand.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr,
                 "usage: nuvw-lha \"ARCHIVE\" | \"e ARCHIVE DIR/ NAME\" | \"d ARCHIVE NAME\" | "
                 "\"a ARCHIVE FILE\"\n");
    return 2;
  }
  // Past a file-size limit a write fails like one on a full disk: the archive is kept.
  std::signal(SIGXFSZ, SIG_IGN);
  std::string line;
  for (int i = 1; i < argc; ++i) {
    std::string word = argv[i];
    if (argc > 2 && word.find(' ') != std::string::npos) word = "\"" + word + "\"";
    line += (i > 1 ? " " : "") + word;
  }
  // No 16-bit buffer here: a listing shows every member.
  lha::AutoPathResolver paths;
  lha::CommandResult r = lha::RunCommandLine(paths, line, SIZE_MAX);
  SHORT rc = lha::ResultCode(r.status);
  const std::string& out = r.text;
  std::fwrite(out.data(), 1, out.size(), stdout);
  if (out.empty() || out.back() != '\n') std::fputc('\n', stdout);
  return rc == 0 ? 0 : 1;
}
