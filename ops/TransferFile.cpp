#include "ops/TransferFile.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/ErrorBox.h"
#include "common/SoundEvents.h"
#include "ops/CopyRun.h"
#include "ops/DeleteFiles.h"
#include "ops/MakePath.h"
#include "ops/ReplaceQuestion.h"
#include "platform/dos/Dos.h"
#include "platform/dos/TempFile.h"
#include "platform/win/base/Sjis.h"
#include "platform/win/dlg/WinDlg.h"
#include "platform/win/resource/WinResource.h"

namespace {

constexpr short kCopyAgain = 1;  // the data copy's answer: the same file again, on a new disk
constexpr short kUnderWay = 2;   // and: more pieces to come
constexpr unsigned kStampSearch = dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH;
constexpr DWORD kLargestBuffer = 61440;
constexpr DWORD kBufferStep = 10240;

struct Stamp {
  bool found = false;
  unsigned date = 0;
  unsigned time = 0;
};

// Date and time words as the directory search gives them, and the attributes beside them.
Stamp StampOf(LPCSTR path, unsigned* attrib = nullptr, const FoundSource* found = nullptr) {
  if (found) {
    if (attrib) *attrib = found->attrib;
    return {true, found->date, found->time};
  }
  dos::find_t f{};
  if (dos::_dos_findfirst(path, kStampSearch, &f) != 0) return {};
  if (attrib) *attrib = f.attrib;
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
    ShowBox(run, kStrStoppingCopy, kStrDiskFull, MB_OK);
    return TF_STOP;
  }
  run.state = CopyRun::kIdle;
  PlaySoundEvent(sound::kDiskFull);
  if (ShowBox(run, kStrContinueCopy, kStrDiskFull, MB_YESNO) != IDYES) return TF_STOP;
  dos::_dos_diskreset();
  MakePath(DirectoryOf(target).c_str());
  return kCopyAgain;
}

// The closed copy gets the source's attributes (a new file already shows the archive bit
// alone); then it takes the target's place in one step.
bool Install(dos::TempFile& temporary, LPCSTR target, unsigned attrib) {
  if (attrib != dos::A_ARCH) dos::_dos_setfileattr(temporary.Path().c_str(), attrib);
  return temporary.Replace(target) == 0;
}

// The size of the pieces a large file is copied in: each takes a few milliseconds, so that
// a tick ends on time on a fast disk and on a slow one.
class PieceSize {
 public:
  unsigned long long Bytes() const { return m_bytes; }
  void Took(std::chrono::steady_clock::duration spent) {
    if (spent < kShort && m_bytes < kLargest) m_bytes *= 2;
    if (spent > kLong && m_bytes > kSmallest) m_bytes /= 2;
  }

 private:
  static constexpr auto kShort = std::chrono::milliseconds(2);
  static constexpr auto kLong = std::chrono::milliseconds(8);
  static constexpr unsigned long long kSmallest = 256ull << 10;
  static constexpr unsigned long long kLargest = 256ull << 20;
  unsigned long long m_bytes = 4ull << 20;
};

// One attempt at copying the bytes of a file, in pieces until a run's tick is over.
class DataCopy {
 public:
  DataCopy(CopyRun& run, const std::string& source, const std::string& target,
           const std::optional<FoundSource>& found, bool targetAbsent)
      : m_run(run),
        m_source(source),
        m_target(target),
        m_found(found),
        m_targetAbsent(targetAbsent) {}
  ~DataCopy() {
    if (m_in >= 0) dos::_dos_close(m_in);
  }
  DataCopy(const DataCopy&) = delete;
  DataCopy& operator=(const DataCopy&) = delete;

  // Steps 1 to 5: kUnderWay or TF_FAILED.
  short Open();
  // Step 6 until the tick is over, then 7 to 9 once the file has ended: kUnderWay, TF_DONE,
  // TF_FAILED, TF_STOP or kCopyAgain.
  short Go();

 private:
  short Finish(bool complete, bool full);

  CopyRun& m_run;
  std::string m_source;
  std::string m_target;
  std::optional<FoundSource> m_found;
  bool m_targetAbsent;
  TransferBuffer m_buffer;
  unsigned m_attrib = dos::A_ARCH;
  Stamp m_stamp;
  int m_in = -1;
  dos::TempFile m_temporary;
  PieceSize m_piece;
};

short DataCopy::Open() {
  LPCSTR source = m_source.c_str();
  LPCSTR target = m_target.c_str();
  // Copying a file onto itself under another name would cut it to nothing.
  if (!m_targetAbsent && dos::_dos_samefile(source, target)) return TF_FAILED;
  // 1. No buffer, no copy.
  if (!m_buffer.Data()) return TF_FAILED;
  // 2. The old target keeps its attributes until the copy replaces it whole.
  // 3. The source's attributes, date and time.
  m_stamp = StampOf(source, &m_attrib, m_found ? &*m_found : nullptr);
  // 4. Open the source.
  if (dos::_dos_open(source, dos::OPEN_READ | dos::SH_DENYWR, &m_in) != 0) {
    m_in = -1;
    return TF_FAILED;
  }
  // 5. A directory of the target's name cannot be replaced.
  unsigned targetAttrib = 0;
  if ((!m_targetAbsent && dos::_dos_getfileattr(target, &targetAttrib) == 0 &&
       (targetAttrib & dos::A_SUBDIR)) ||
      m_temporary.Create(target) != 0)
    return TF_FAILED;
  return kUnderWay;
}

short DataCopy::Go() {
  // 6. At least one piece a tick, so the copy always moves on.
  while (true) {
    auto begin = std::chrono::steady_clock::now();
    unsigned long long copied = 0;
    bool full = false;
    bool ended = false;
    unsigned err = dos::CopyHandlePiece(m_in, m_temporary.Handle(), m_buffer.Data(),
                                        m_buffer.Size(), m_piece.Bytes(), &copied, &full, &ended);
    m_run.bytes.Copied(copied);
    if (err != 0 || full || ended) return Finish(err == 0 && !full, full);
    m_piece.Took(std::chrono::steady_clock::now() - begin);
    if (m_run.TickOver()) return kUnderWay;
  }
}

short DataCopy::Finish(bool complete, bool full) {
  // 7. The source's date and time while the target is open, then close it, then the source.
  if (complete && m_stamp.found)
    dos::_dos_setftime(m_temporary.Handle(), m_stamp.date, m_stamp.time);
  m_temporary.Close();
  dos::_dos_close(m_in);
  m_in = -1;
  // 8. Nothing partial remains; a complete copy replaces the target.
  if (complete && Install(m_temporary, m_target.c_str(), m_attrib)) return TF_DONE;
  m_temporary.Remove();
  if (!full) return TF_FAILED;
  return DiskFull(m_run, m_source.c_str(), m_target.c_str());
}

// The data copy again and again while the user answers Yes to a new disk, then, for a move,
// the source's deletion.
class CopyInPieces : public PendingTransfer {
 public:
  CopyInPieces(CopyRun& run, LPCSTR source, LPCSTR target, bool deleteSource,
               const FoundSource* found, bool targetAbsent)
      : m_run(run),
        m_source(source),
        m_target(target),
        m_deleteSource(deleteSource),
        m_found(found ? std::optional<FoundSource>(*found) : std::nullopt),
        m_targetAbsent(targetAbsent) {}

  short Continue() override {
    while (true) {
      if (!m_copy) {
        m_copy = std::make_unique<DataCopy>(m_run, m_source, m_target, m_found, m_targetAbsent);
        // A new disk after a full one: its target is looked for afresh.
        m_targetAbsent = false;
        if (short result = m_copy->Open(); result != kUnderWay) return Done(result);
      }
      short result = m_copy->Go();
      if (result == kUnderWay) return TF_PENDING;
      if (result != kCopyAgain) return Done(result);
      m_copy.reset();
      m_run.bytes.RestartFile();
    }
  }

 private:
  short Done(short result) {
    m_copy.reset();
    if (result != TF_DONE || !m_deleteSource) return result;
    return RemoveFile(m_source) == 0 ? TF_DONE : TF_FAILED;
  }

  CopyRun& m_run;
  std::string m_source;
  std::string m_target;
  bool m_deleteSource;
  std::optional<FoundSource> m_found;
  bool m_targetAbsent;  // the look-up just before found nothing at the target
  std::unique_ptr<DataCopy> m_copy;
};

// Within a run's tick a large file goes on in the ticks that follow; otherwise it is copied
// whole at once.
short CopyData(CopyRun& run, LPCSTR source, LPCSTR target, bool deleteSource,
               const FoundSource* found = nullptr, bool targetAbsent = false) {
  auto copy =
      std::make_unique<CopyInPieces>(run, source, target, deleteSource, found, targetAbsent);
  short result = copy->Continue();
  if (result == TF_PENDING) run.HoldTransfer(std::move(copy));
  return result;
}

// Copy, then delete the source: the move across drives, and across host file systems that
// one drive letter spans.
short MoveByCopy(CopyRun& run, LPCSTR source, LPCSTR target) {
  return CopyData(run, source, target, true);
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
std::optional<std::string> SameNameTarget(LPCSTR source, LPCSTR target, bool* absent) {
  std::string path;
  if (dos::CopyTargetPath(source, target, &path, absent) != 0) return std::nullopt;
  return path;
}

// A file in the target's place gives way only when the user agrees: TF_DONE to go on.
short AskBeforeReplacing(CopyRun& run, LPCSTR source, LPCSTR target, bool absent) {
  if (!run.replace.Asks() || absent) return TF_DONE;
  FileFacts existing = FactsOfFile(target);
  if (!existing.found || dos::_dos_samefile(source, target)) return TF_DONE;
  std::string name(target);
  size_t slash = win::FindLastByte(name, '\\');
  if (slash != std::string::npos) name.erase(0, slash + 1);
  run.state = CopyRun::kIdle;
  switch (run.replace.Ask(run.MainWindow(), name, FactsOfFile(source), existing)) {
    case ReplaceQuestion::kSkip:
      return TF_SKIPPED;
    case ReplaceQuestion::kAbort:
      return TF_STOP;
    default:
      return TF_DONE;
  }
}

}  // namespace

short TransferFile(CopyRun& run, LPCSTR source, LPCSTR givenTarget, WORD mode,
                   const FoundSource* found) {
  bool absent = false;
  std::optional<std::string> own = SameNameTarget(source, givenTarget, &absent);
  if (!own) return TF_FAILED;
  LPCSTR target = own->c_str();
  short result = TF_FAILED;
  if (mode != TF_COPY_NEWER) {
    if (short asked = AskBeforeReplacing(run, source, target, absent); asked != TF_DONE) {
      run.state = CopyRun::kRunning;
      return asked;
    }
  }
  if (mode == TF_COPY) {
    // 1. Copy.
    result = CopyData(run, source, target, false, found, absent);
  } else if (mode == TF_COPY_NEWER) {
    // 2.1 Some existing targets are refused, in this order.
    unsigned attrib = 0;
    if (!absent && dos::_dos_getfileattr(target, &attrib) == 0) {
      if (attrib & dos::A_RDONLY) return TF_READONLY;
      if (attrib & dos::A_SUBDIR) return TF_DIRECTORY;
      if (attrib & dos::A_HIDDEN) return TF_HIDDEN;
      if (attrib & dos::A_SYSTEM) return TF_SYSTEM;
    }
    // 2.2 A target as new as the source is up to date.
    Stamp sourceStamp = StampOf(source, nullptr, found);
    Stamp targetStamp = absent ? Stamp{} : StampOf(target);
    if (sourceStamp.found && targetStamp.found && !SourceIsNewer(sourceStamp, targetStamp))
      return TF_UPTODATE;
    // 2.3 No target, or an older one: copy.
    result = CopyData(run, source, target, false, found, absent);
  } else if (mode == TF_MOVE) {
    // 3., 4. A rename on the same drive, a copy and a delete across drives.
    result = source[0] == target[0] ? MoveByRename(run, source, target)
                                    : MoveByCopy(run, source, target);
  }
  // 5. Running again.
  run.state = CopyRun::kRunning;
  return result;
}

short ContinueTransfer(CopyRun& run) {
  std::unique_ptr<PendingTransfer> transfer = run.TakeTransfer();
  short result = transfer ? transfer->Continue() : TF_FAILED;
  if (result == TF_PENDING) run.HoldTransfer(std::move(transfer));
  run.state = CopyRun::kRunning;
  return result;
}
