// Sorting the file records: directories at the front keep their places; one stable pass
// per chosen key in the order name, extension, size, date, so the last pass decides and the
// earlier keys order its ties.
#pragma once

#include "files/FileEntry.h"
#include "files/HostNameList.h"
#include "files/SortFlags.h"

// The number of records from index 0 with the directory bit, up to the first without it.
int LeadingDirectories(const FileEntry* records, int count);
// Sorts records[first..count-1] by the keys of `flags`; by their host names in the
// long-name view (`hostNames` not null) for the name and the extension.
void SortRecords(FileEntry* records, int count, const SortFlags& flags,
                 const HostNameList* hostNames = nullptr);
