#include "drop/DropCopy.h"

#include <string>

#include "common/WaitCursor.h"
#include "drop/DropPaths.h"
#include "drop/DropRequest.h"
#include "ops/CopyRun.h"
#include "ops/TransferFile.h"

namespace drop {

LRESULT PerformDropRequest(CopyRun& run) {
  const DropRequest& request = TheDropRequest();
  if (!request.source || !request.target) return 0;
  // 1. Refuse the item's own directory: drive and directory parts compared as written. The
  //    same directory named another way reaches the engine, which refuses to copy a file onto
  //    itself.
  const std::string source = request.source, target = request.target;
  if (DirectoryPart(source) == DirectoryPart(target)) return 0;
  // 2. Transfer it under the hourglass.
  WaitCursor wait;
  return TransferFile(run, request.source, request.target, request.mode);
}

}  // namespace drop
