#include "ops/DirectoryCopyStep.h"

#include <cstring>
#include <optional>
#include <string>

#include "common/ErrorBox.h"
#include "common/FrameMessages.h"
#include "common/Paths.h"
#include "ops/CopyFileLine.h"
#include "ops/MakePath.h"
#include "ops/RepaintFrame.h"
#include "ops/TCopyProgressWindow.h"
#include "ops/TransferFile.h"
#include "platform/win/shell/Module.h"
#include "tree/DriveTree.h"
#include "tree/TreeCache.h"

namespace {

constexpr unsigned kFileSearch = dos::A_RDONLY | dos::A_HIDDEN | dos::A_SYSTEM | dos::A_ARCH;
constexpr size_t kLongestTarget = 67;  // target root and relative path with its backslash

std::string NameOf(const TreeEntry& e) {
  return std::string(e.Name, strnlen(e.Name, sizeof e.Name));
}

// The directory of the source's host name in the target's parent, made when it is absent:
// one there that only shares the source's alias belongs to another long name and is left
// alone. `*target` comes as the alias path and leaves as the DOS path of the directory.
bool MakeTargetDirectory(const std::string& source, std::string* target) {
  std::string own;
  if (dos::CopyTargetPath(source.c_str(), target->c_str(), &own) != 0) return false;
  MakePath(own.c_str());
  unsigned attrib = 0;
  if (dos::_dos_getfileattr(own.c_str(), &attrib) != 0 || !(attrib & dos::A_SUBDIR)) return false;
  // A long name given whole becomes the alias it now has, so the paths below stay short.
  std::optional<std::string> host = dos::HostPathOf(own.c_str());
  std::optional<std::string> dosPath = host ? dos::DosPathOf(*host) : std::nullopt;
  *target = dosPath ? *dosPath : own;
  return true;
}

}  // namespace

std::vector<TreeEntry> SubtreeOf(DriveTree& tree, int index) {
  std::vector<TreeEntry> out;
  LockedBlock<TreeEntry> r = tree.Records();
  int count = tree.Count();
  if (!r || index < 0 || index >= count) return out;
  out.push_back(r[index]);
  for (int i = index + 1; i < count && r[i].Level > r[index].Level && r[i].Level != kEndLevel; ++i)
    out.push_back(r[i]);
  return out;
}

DirectoryCopyStep::DirectoryCopyStep(HWND frame, std::vector<TreeEntry> subtree, bool rescan,
                                     int drive)
    : m_frame(frame), m_subtree(std::move(subtree)), m_rescan(rescan), m_drive(drive) {}

bool DirectoryCopyStep::Step(CopyRun& run, short* result) {
  // 1. Nothing while the run is idle.
  if (run.state == CopyRun::kIdle) return false;
  // A large file goes on where the last tick left it; the search record still holds it.
  if (run.TransferPending()) {
    *result = ContinueTransfer(run);
    if (*result != TF_PENDING) run.bytes.EndFile();
    ShowFileResult(run, *result, false, m_search.name);
    return true;
  }
  // 2., 3. The next directory, or the next file in it.
  *result = m_phase == 0 ? NextDirectory(run) : NextFile(run);
  return true;
}

void DirectoryCopyStep::TooLong(CopyRun& run) {
  run.state = CopyRun::kIdle;
  ShowError(run.MainWindow(), kStrDirNameTooLong);
  run.state = CopyRun::kRunning;
}

short DirectoryCopyStep::NextDirectory(CopyRun& run) {
  // 2.1 Without subdirectories the run ends here.
  if (!(run.method & 1)) {
    run.state = CopyRun::kFinishing;
    return TF_DONE;
  }
  // 2.2 The next directory of the subtree; past its end the run ends.
  ++m_current;
  int startLevel = m_subtree.empty() ? 0 : m_subtree[0].Level;
  if (m_current >= m_subtree.size() || m_subtree[m_current].Level <= startLevel ||
      m_subtree[m_current].Level == kEndLevel) {
    run.state = CopyRun::kFinishing;
    return TF_DONE;
  }
  // 2.3 The names of the ancestors below the source, nearest last.
  std::string relative;
  int wanted = m_subtree[m_current].Level;
  for (size_t i = m_current; i > 0 && wanted > startLevel; --i) {
    if (m_subtree[i].Level != wanted) continue;
    relative = NameOf(m_subtree[i]) + "\\" + relative;
    --wanted;
  }
  if (run.targetRoot.size() + relative.size() > kLongestTarget) {
    TooLong(run);
    return TF_DONE;
  }
  // 2.4 A source that lies deeper than the target may not fit where the target does.
  relative.pop_back();
  const size_t depth = static_cast<size_t>(m_subtree[m_current].Level - startLevel);
  m_targets.resize(depth);
  m_targets[depth - 1].clear();
  const std::string& parent = depth > 1 ? m_targets[depth - 2] : run.targetRoot;
  std::optional<std::string> source = JoinPath(run.sourceRoot, relative);
  std::optional<std::string> target = JoinPath(parent, NameOf(m_subtree[m_current]));
  if (!source || !target || !JoinPath(*source, "*.*")) {
    TooLong(run);
    return TF_DONE;
  }
  // A directory on another device or mount (a bind mount of the drive, say) is not part of
  // the tree being copied: the run fails there, naming it, as it does for a file.
  const bool sameMount = dos::CheckSameMount(run.sourceRoot.c_str(), source->c_str()) == 0;
  const bool made = sameMount && !parent.empty() && MakeTargetDirectory(*source, &*target);
  if (made) m_targets[depth - 1] = *target;
  run.currentSource = *source;
  run.currentTarget = *target;
  if (run.Progress())
    run.Progress()->SetLines(run.currentSource.c_str(), run.currentTarget.c_str(), "");
  if (!made) {
    SetFileLine(run, FileLineOfResult(TF_FAILED, false), NameOf(m_subtree[m_current]).c_str());
    return TF_FAILED;
  }
  m_phase = 1;
  return TF_DONE;
}

short DirectoryCopyStep::NextFile(CopyRun& run) {
  // 3.1, 3.2 The next file of the current directory.
  unsigned found = 1;
  if (m_phase == 1) {
    std::optional<std::string> pattern = JoinPath(run.currentSource, "*.*");
    if (!pattern) {
      m_phase = 0;
      TooLong(run);
      return TF_DONE;
    }
    found = dos::_dos_findfirst(pattern->c_str(), kFileSearch, &m_search);
  } else {
    found = dos::_dos_findnext(&m_search);
  }
  if (found != 0) {
    m_phase = 0;
    return TF_DONE;
  }
  m_phase = 2;
  // 3.3 Copy it.
  const char* name = m_search.name;
  std::optional<std::string> source = JoinPath(run.currentSource, name);
  std::optional<std::string> target = JoinPath(run.currentTarget, name);
  SetFileLine(run, kStrLineCopying, name);
  // The run's total is not known: it counts the files as the walk finds them.
  run.bytes.StartFile(m_search.fullSize);
  short result = TF_FAILED;
  // The search has just read the file's attributes, date and time.
  const FoundSource searched{m_search.attrib, m_search.wr_date, m_search.wr_time};
  if (source && target)
    result = TransferFile(run, source->c_str(), target->c_str(),
                          (run.method & 2) ? TF_COPY_NEWER : TF_COPY, &searched);
  if (result != TF_PENDING) run.bytes.EndFile();
  ShowFileResult(run, result, false, name);
  // 3.4 (the run keeps the last result and checks for the end)
  return result;
}

void DirectoryCopyStep::Finished(CopyRun&) {
  // 1. (The run has cleared the busy flag.)
  RepaintWholeFrame(m_frame);
  // 2. A run that made directories scans the tree again.
  if (!m_rescan) return;
  UINT mode = SetErrorMode(1);
  DropCache(m_drive);
  SetErrorMode(mode);
  PostMessage(m_frame, WM_BUILDTREE, 0, 0);
}
