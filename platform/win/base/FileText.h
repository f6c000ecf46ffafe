// The text of files the program shows: most files on this host are UTF-8, the program's own
// text is Shift-JIS. A file that shows itself as UTF-8 is converted before it is shown.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace win {

// True when `head`, the first bytes of a file, is UTF-8 that shows itself as such: it begins
// with a byte-order mark, or it is valid UTF-8 holding at least one multi-byte character.
// `whole`: `head` is the entire file; otherwise a character cut at its end counts as valid.
bool LooksLikeUtf8(std::string_view head, bool whole);

// UTF-8 file text to CP932, up to the last complete character of `in` (all of it when
// `final`). Characters CP932 cannot hold become one '?', and so does each byte that is not
// part of a valid UTF-8 character. `*used` receives the input bytes converted.
std::string Utf8TextToCp932(std::string_view in, bool final, size_t* used);

}  // namespace win
