// The file copy's step, one marked file per tick: copied, moved or copied under a new name
// into the target directory. The file records stay locked for the run.
#pragma once

#include <string>

#include "common/LockedBlock.h"
#include "files/FileEntry.h"
#include "ops/CopyRun.h"

class TFileWindow;

class FileCopyStep : public CopyStep {
 public:
  // `method`: 1 copy, 2 move, 3 copy under a new name.
  FileCopyStep(TFileWindow* files, WORD method);

  bool Step(CopyRun& run, short* result) override;
  void Finished(CopyRun& run) override;

 private:
  short Transfer(CopyRun& run, const std::string& name, const std::string& source,
                 const std::string& target);
  // Method 3: asks for the new name; the new target path, or "" when the file is refused.
  std::string NewTarget(CopyRun& run, const std::string& name);
  // The same prompt's checks in the long-name view, for the host name `entered`.
  std::string NewLongTarget(CopyRun& run, const std::string& name, const std::string& entered);
  // The file line and the next record once the file in hand has its result.
  void FileEnded(CopyRun& run, short result);

  TFileWindow* m_files;
  LockedBlock<FileEntry> m_records;
  WORD m_method;
  int m_count;
  int m_markCount;
  int m_index = 0;
  int m_processed = 0;
  std::string m_name;     // of the file in hand
  bool m_inStep = false;  // a message box inside a step lets further ticks in
};
