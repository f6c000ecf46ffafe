// The archive screen's extract as a whole process, to be timed beside other archivers by
// compare-extract.sh:
//   extract_run make ARCHIVE FILE...        packs the files (host paths) into a new -lh5-
//                                           archive under their own names
//   extract_run extract ROOT ARCHIVE OUT N  with C: = ROOT, lists C:\ARCHIVE as the dialog
//                                           opens, then extracts its first N members ("all":
//                                           every one) into C:\OUT with one archiver call
//                                           each, the command lines the dialog's extract
//                                           makes; prints the archive parses it took
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "archive/ArchiveListing.h"
#include "archive/LhaCall.h"
#include "modules/BuiltinModules.h"
#include "modules/lha/Archive.h"
#include "modules/lha/Crc16.h"
#include "modules/lha/HeaderWriter.h"
#include "modules/lha/Lh5Encoder.h"
#include "modules/lha/LoadedArchive.h"
#include "modules/lha/MemberNames.h"
#include "platform/dos/Dos.h"
#include "platform/host/HeadlessBackend.h"
#include "platform/host/PlatformStart.h"
#include "platform/win/dlg/DialogTestHooks.h"
#include "platform/win/dlg/WinDlg.h"

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

int Make(const std::string& archive, const std::vector<std::string>& files) {
  std::vector<uint8_t> out;
  for (const std::string& file : files) {
    std::vector<uint8_t> data = ReadFile(file);
    std::vector<uint8_t> packed = lha::EncodeLh5(data.data(), data.size());
    bool stored = packed.size() >= data.size();
    lha::MemberHeader h;
    h.name = file.substr(file.find_last_of('/') + 1);
    h.methodId = stored ? "-lh0-" : "-lh5-";
    h.originalSize = data.size();
    h.crc = lha::Crc16(data.data(), data.size());
    h.dosDateTime = lha::UnixToDosDateTime(1700000000);
    const std::vector<uint8_t>& body = stored ? data : packed;
    if (!lha::AppendLevel1Header(h, body.size(), out)) return 1;
    out.insert(out.end(), body.begin(), body.end());
  }
  out.push_back(0);
  std::ofstream(archive, std::ios::binary)
      .write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return 0;
}

// The names the listing gives every member; the dialog shows at most 100 of them, so the
// rest are taken as the archiver lists them.
std::vector<std::string> MemberNames(const std::string& hostArchive) {
  lha::Archive a;
  a.bytes = ReadFile(hostArchive);
  if (lha::ReadMembers(a) != lha::Status::Ok) return {};
  std::vector<std::string> names;
  for (const std::string& n : lha::ListedNames(a.members))
    if (!n.empty()) names.push_back(" " + n);
  return names;
}

int Extract(const std::string& root, const std::string& archive, const std::string& out,
            size_t wanted) {
  std::string winDir = root + "/.win";
  std::system(("mkdir -p '" + winDir + "'").c_str());
  std::ofstream(winDir + "/SYSTEM.INI") << "[boot]\r\n[Drives]\r\nC=" << root << "\r\n";
  setenv("NUVW_WINDIR", winDir.c_str(), 1);
  host::HeadlessBackend backend;
  host::StartPlatform(&backend);
  modules::InstallBuiltinModules();
  dos::ReloadDrives();
  // The listing of more than 100 members says that not all are shown: taken as read.
  win::test::OnModalDialog(
      {0, "", true}, [](const win::test::ModalInfo& d) { win::test::PressButton(d.dialog, IDOK); });
  std::vector<std::string> names = MemberNames(root + "/" + archive);
  wanted = std::min(wanted, names.size());
  std::string dosArchive = "C:\\" + archive;
  int failed = 0;
  {
    LhaBatch calls;
    // The dialog opens on the archive's listing.
    std::vector<char> listing(kListingBytes);
    std::vector<ArchiveMember> table(kMemberTableRecords);
    bool refused = false;
    if (ReadListing(nullptr, dosArchive.c_str(), listing.data(), table.data(), &refused) == 0)
      failed = 1;
    for (size_t i = 0; i < wanted && !failed; ++i) {
      std::string line = "e " + dosArchive + " C:\\" + out + "\\ " + names[i];
      char buffer[190] = {};
      line.copy(buffer, sizeof buffer - 1);
      if (CallLhaCommand(nullptr, buffer, sizeof buffer) != 0) {
        std::fprintf(stderr, "%s: %s\n", names[i].c_str(), buffer);
        ++failed;
      }
    }
  }
  host::StopPlatform();
  std::printf("archive parses: %zu\n", lha::ArchiveParses());
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "make" && argc >= 3)
    return Make(argv[2], std::vector<std::string>(argv + 3, argv + argc));
  if (mode == "extract" && argc == 6)
    return Extract(argv[2], argv[3], argv[4],
                   std::string(argv[5]) == "all" ? SIZE_MAX : std::strtoul(argv[5], nullptr, 10));
  std::fprintf(stderr,
               "usage: extract_run make ARCHIVE FILE... | extract ROOT ARCHIVE OUTDIR COUNT\n");
  return 2;
}
