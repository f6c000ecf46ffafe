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

// How a file's text is read: as the program's own Shift-JIS, or converted to it.
enum class TextEncoding { ShiftJis, Utf8, EucJp };

// The encoding of a file whose first bytes are `head` (`whole`: as in LooksLikeUtf8). A
// byte-order mark means UTF-8, ASCII alone is Shift-JIS. Text that reads as UTF-8 is UTF-8,
// unless that reading holds characters Shift-JIS lacks and a Japanese reading (Shift-JIS or
// EUC-JP) is valid too: short Shift-JIS text is often valid UTF-8 by chance. Between the
// two Japanese readings, EUC-JP wins only when it holds kana, as Japanese sentences do.
TextEncoding GuessTextEncoding(std::string_view head, bool whole);

// EUC-JP file text to CP932, in the manner of Utf8TextToCp932.
std::string EucJpTextToCp932(std::string_view in, bool final, size_t* used);

// UTF-8 file text to CP932, up to the last complete character of `in` (all of it when
// `final`). Characters CP932 cannot hold become one '?', and so does each byte that is not
// part of a valid UTF-8 character. `*used` receives the input bytes converted.
std::string Utf8TextToCp932(std::string_view in, bool final, size_t* used);

}  // namespace win
