// The figures of a progress bar line, as Shift-JIS text: "12.3MB/384.0MB  85.2MB/s  残り 0:04",
// or without a total "12.3MB  85.2MB/s  (総量未定)", since a run that counts its files as it
// walks them has no honest total to show. Below ten hours left the longest,
// "999.9MB/999.9GB  999.9MB/s  残り 9:59:59", fits the line's bar in the system font.
#pragma once

#include <optional>
#include <string>

#include "ops/ByteProgress.h"

// 0 to 1023 as bytes ("512B"), then KB, MB and GB (of 1,024) with one decimal ("1.5MB").
std::string ByteSizeText(uint64_t bytes);
// "0:04", "1:02:03"; empty when there is no speed to reckon with.
std::string TimeLeftText(const ByteProgress::Figures& f);
std::string ByteFiguresText(const ByteProgress::Figures& f);
// The bar's filled part, 0 to 1; none without a total. An empty file is done at once.
std::optional<double> FilledPart(const ByteProgress::Figures& f);
