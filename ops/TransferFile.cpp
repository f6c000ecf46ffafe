#include "ops/TransferFile.h"

#include <optional>
#include <string>

#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "ops/CopyRun.h"
#include "ops/MakePath.h"
#include "platform/dos/Dos.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/base/Wsprintf.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/WinResource.h"

namespace {

constexpr short kCopyAgain = 1;  // the data copy's answer: the same file again, on a new disk
constexpr unsigned kStampSearch = dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH;
constexpr DWORD kLargestBuffer = 61440;
constexpr DWORD kBufferStep = 10240;

struct Stamp {
  bool found = false;
  unsigned date = 0;
  unsigned time = 0;
};

// Date and time words as the directory search gives them.
Stamp StampOf(LPCSTR path) {
  dos::find_t f{};
  if (dos::_dos_findfirst(path, kStampSearch, &f) != 0) return {};
  return {true, f.wr_date, f.wr_time};
}

// Compared as the unsigned words they are: a signed compare turns every date from 2044 on
// negative.
bool SourceIsNewer(const Stamp& source, const Stamp& target) {
  if (source.date != target.date) return source.date > target.date;
  return source.time > target.time;
}

// "A:\X" of "A:\X\Y.TXT"; "A:\" of "A:\Y.TXT".
std::string DirectoryOf(LPCSTR path) {
  std::string p(path);
  size_t slash = win::FindLastByte(p, '\\');
  if (slash == std::string::npos) return "";
  if (slash == 2 && p.size() > 1 && p[1] == ':') return p.substr(0, 3);
  return p.substr(0, slash);
}

// A new file beside the target: the copy goes there and replaces the target only once it
// is complete, so a failed copy never costs the old target.
bool CreateTemporary(const std::string& dir, std::string* path, int* handle) {
  static unsigned next = 0;
  for (int tries = 0; tries < 4096; ++tries) {
    char name[16];
    wsprintf(name, "~NUV%04X.TMP", (next++) & 0xFFFF);
    *path = dir.size() == 3 ? dir + name : dir + "\\" + name;
    unsigned err = dos::_dos_creatnew(path->c_str(), dos::A_NORMAL, handle);
    if (err == 0) return true;
    if (err != dos::DOSERR_FILE_EXISTS) return false;
  }
  return false;
}

// The transfer buffer: 60 KB, else 10 KB less each time down to 10 KB.
class TransferBuffer {
 public:
  TransferBuffer() {
    for (DWORD size = kLargestBuffer; size >= kBufferStep; size -= kBufferStep) {
      m_block = GlobalAlloc(GMEM_MOVEABLE, size);
      if (!m_block) continue;
      m_data = GlobalLock(m_block);
      m_size = size;
      break;
    }
  }
  ~TransferBuffer() {
    if (!m_block) return;
    GlobalUnlock(m_block);
    GlobalFree(m_block);
  }
  TransferBuffer(const TransferBuffer&) = delete;
  TransferBuffer& operator=(const TransferBuffer&) = delete;

  void* Data() const { return m_data; }
  unsigned Size() const { return m_size; }

 private:
  HGLOBAL m_block = nullptr;
  void* m_data = nullptr;
  unsigned m_size = 0;
};

int DriveNumber(char letter) {
  return (letter >= 'a' && letter <= 'z' ? letter - 'a' : letter - 'A') + 1;
}

int ShowBox(CopyRun& run, UINT textId, UINT captionId, UINT type) {
  return MessageBox(run.MainWindow(), LoadText(textId).c_str(), LoadText(captionId).c_str(), type);
}

// 9. The target disk is full.
short DiskFull(CopyRun& run, LPCSTR source, LPCSTR target) {
  unsigned fixed = 1;
  bool asked =
      dos::_dos_ioctl_removable(static_cast<unsigned>(DriveNumber(target[0])), &fixed) == 0;
  if (!asked || fixed != 0 || source[0] == target[0]) {
    run.state = CopyRun::kIdle;
    ShowBox(run, 16, 15, MB_OK);
    return TF_STOP;
  }
  run.state = CopyRun::kIdle;
  PlaySoundEvent(sound::kDiskFull);
  if (ShowBox(run, 14, 15, MB_YESNO) != IDYES) return TF_STOP;
  dos::_dos_diskreset();
  MakePath(DirectoryOf(target).c_str());
  return kCopyAgain;
}

// Attributes, then date and time, as the source has them; then the copy takes the target's
// place in one step.
bool Install(const std::string& temporary, LPCSTR target, unsigned attrib, const Stamp& stamp) {
  dos::_dos_setfileattr(temporary.c_str(), attrib);
  int h = 0;
  if (stamp.found && dos::_dos_open(temporary.c_str(), dos::OPEN_READ | dos::SH_DENYNO, &h) == 0) {
    dos::_dos_setftime(h, stamp.date, stamp.time);
    dos::_dos_close(h);
  }
  return dos::_dos_replace(temporary.c_str(), target) == 0;
}

void Remove(const std::string& path) {
  dos::_dos_setfileattr(path.c_str(), dos::A_ARCH);
  dos::_dos_delete(path.c_str());
}

// One attempt at copying the bytes: TF_DONE, TF_FAILED, TF_STOP or kCopyAgain.
short DataCopy(CopyRun& run, LPCSTR source, LPCSTR target) {
  // Copying a file onto itself under another name would cut it to nothing.
  if (dos::_dos_samefile(source, target)) return TF_FAILED;
  // 1.
  TransferBuffer buffer;
  if (!buffer.Data()) return TF_FAILED;
  // 2. The old target keeps its attributes until the copy replaces it whole.
  // 3.
  unsigned attrib = dos::A_ARCH;
  dos::_dos_getfileattr(source, &attrib);
  Stamp stamp = StampOf(source);
  // 4.
  int in = 0;
  if (dos::_dos_open(source, dos::OPEN_READ | dos::SH_DENYWR, &in) != 0) return TF_FAILED;
  // 5. A directory of the target's name cannot be replaced.
  unsigned targetAttrib = 0;
  std::string temporary;
  int out = 0;
  if ((dos::_dos_getfileattr(target, &targetAttrib) == 0 && (targetAttrib & dos::A_SUBDIR)) ||
      !CreateTemporary(DirectoryOf(target), &temporary, &out)) {
    dos::_dos_close(in);
    return TF_FAILED;
  }
  // 6.
  unsigned long long copied = 0;
  bool full = false;
  bool complete =
      dos::CopyHandleData(in, out, buffer.Data(), buffer.Size(), &copied, &full) == 0 && !full;
  // 7.
  dos::_dos_close(out);
  dos::_dos_close(in);
  // 8. Nothing partial remains; a complete copy replaces the target.
  if (complete && Install(temporary, target, attrib, stamp)) return TF_DONE;
  Remove(temporary);
  if (!full) return TF_FAILED;
  return DiskFull(run, source, target);
}

short CopyAgainAndAgain(CopyRun& run, LPCSTR source, LPCSTR target) {
  short result = kCopyAgain;
  while (result == kCopyAgain) result = DataCopy(run, source, target);
  return result;
}

// Copy, then delete the source: the move across drives, and across host file systems that
// one drive letter spans.
short MoveByCopy(CopyRun& run, LPCSTR source, LPCSTR target) {
  short result = CopyAgainAndAgain(run, source, target);
  if (result != TF_DONE) return result;
  dos::_dos_setfileattr(source, dos::A_ARCH);
  return dos::_dos_delete(source) == 0 ? TF_DONE : TF_FAILED;
}

// The same drive letter: a rename that replaces the target. Where the rename would cross
// host file systems the data is copied instead, with the same guarantees.
short MoveByRename(CopyRun& run, LPCSTR source, LPCSTR target) {
  if (dos::_dos_samefile(source, target)) return TF_FAILED;
  unsigned err = dos::_dos_replace(source, target);
  if (err == 0) return TF_DONE;
  if (err == dos::DOSERR_NOT_SAME_DEVICE) return MoveByCopy(run, source, target);
  return TF_FAILED;
}

// The target is "the same name" only when the host file behind it has the source's host
// name: an alias there that stands for another long name is another file, and the copy goes
// beside it under the source's own name.
std::optional<std::string> SameNameTarget(LPCSTR source, LPCSTR target) {
  std::string path;
  if (dos::CopyTargetPath(source, target, &path) != 0) return std::nullopt;
  return path;
}

}  // namespace

short TransferFile(CopyRun& run, LPCSTR source, LPCSTR givenTarget, WORD mode) {
  std::optional<std::string> own = SameNameTarget(source, givenTarget);
  if (!own) return TF_FAILED;
  LPCSTR target = own->c_str();
  short result = TF_FAILED;
  if (mode == TF_COPY) {
    // 1.
    result = CopyAgainAndAgain(run, source, target);
  } else if (mode == TF_COPY_NEWER) {
    // 2.1 Some existing targets are refused, in this order.
    unsigned attrib = 0;
    if (dos::_dos_getfileattr(target, &attrib) == 0) {
      if (attrib & dos::A_RDONLY) return TF_READONLY;
      if (attrib & dos::A_SUBDIR) return TF_DIRECTORY;
      if (attrib & dos::A_HIDDEN) return TF_HIDDEN;
      if (attrib & dos::A_SYSTEM) return TF_SYSTEM;
    }
    // 2.2
    Stamp sourceStamp = StampOf(source), targetStamp = StampOf(target);
    if (sourceStamp.found && targetStamp.found && !SourceIsNewer(sourceStamp, targetStamp))
      return TF_UPTODATE;
    // 2.3
    result = CopyAgainAndAgain(run, source, target);
  } else if (mode == TF_MOVE) {
    // 3, 4.
    result = source[0] == target[0] ? MoveByRename(run, source, target)
                                    : MoveByCopy(run, source, target);
  }
  // 5.
  run.state = CopyRun::kRunning;
  return result;
}
