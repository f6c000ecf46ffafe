// The file line of a copy run's progress window: a string-table text with the file's name.
#pragma once

#include "common/StringIds.h"
#include "platform/win/Windows.h"

class CopyRun;

// Text `stringId` ("%s をコピーします", ...) formatted with `name` on the file line.
void SetFileLine(CopyRun& run, UINT stringId, LPCSTR name);
// The file line's text after a step's result (TF_STOP leaves it as it is).
UINT FileLineOfResult(short result, bool moved);
// The file line after a file's result; a file still under way and TF_STOP leave it as it is.
void ShowFileResult(CopyRun& run, short result, bool moved, LPCSTR name);
