// The file line of a copy run's progress window: a string-table text with the file's name.
#pragma once

#include "platform/win/Windows.h"

class CopyRun;

// Text `stringId` ("%s をコピーします", ...) formatted with `name` on the file line.
void SetFileLine(CopyRun& run, UINT stringId, LPCSTR name);
// The file line's text after a step's result (TF_STOP leaves it as it is).
UINT FileLineOfResult(short result, bool moved);

// Texts of the file line.
constexpr UINT kLineCopying = 66;  // "%s をコピーします"
