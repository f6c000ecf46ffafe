#!/bin/bash
# The sample program on the SDL2 backend under Xvfb: keys typed by xdotool arrive as
# WM_KEYDOWN / WM_CHAR and Japanese text as Shift-JIS bytes (the sample shows them, the screen
# dump reads them back), the host window's resize reaches the frame, a signal closes the
# program cleanly, and screenshots of the host window are kept in the output folder.
#   sdl_keys.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows Sample'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool import

rm -rf "$OUT"
mkdir -p "$OUT/windows"

start_xvfb

# The program dumps its screen four times a second; this test reads the newest dump.
{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
  echo "screenshot $OUT/program-view.png"
} >"$OUT/script.txt"
start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
xdotool windowfocus --sync "$WID" || fail "cannot focus the window"
poll 'has "caption=\"$TITLE\""' 100 || fail "no dump with the frame"

xdotool type --delay 40 ab
xdotool key --delay 40 F5 KP_Multiply
poll 'has "\"KEYDOWN 6A\""' 100 || fail "keys did not arrive"
for run in "KEYDOWN 41" "CHAR 61" "KEYDOWN 42" "CHAR 62" "KEYDOWN 74" "CHAR 2A"; do
  grep -q "\"$run\"" "$OUT/dump.txt" || fail "no \"$run\" in the key status"
done

import -window "$WID" "$OUT/host-window.png" || fail "no screenshot"

# Text beyond ASCII comes as host text only, and reaches the program as Shift-JIS bytes.
# xdotool types such characters by remapping a spare key for a moment; on a busy machine the
# program can read that key before the new mapping reaches it, so a lost try is typed again.
arrived=
for _ in 1 2 3; do
  xdotool type --delay 80 'ﾌ日'
  if poll 'has "\"CHAR FA\"" && has "\"CHAR 93\""' 50; then arrived=1; break; fi
done
[ -n "$arrived" ] || fail "Japanese text did not arrive"
for run in "CHAR CC" "CHAR 93"; do
  grep -q "\"$run\"" "$OUT/dump.txt" || fail "no \"$run\" in the key status"
done

# The frame follows the host window's size.
xdotool windowsize "$WID" 700 500
frame_width() {
  latest && grep "caption=\"$TITLE\"" "$OUT/dump.txt" | head -1 |
    sed -n 's/.* rect=\(-\{0,1\}[0-9]*\),[^,]*,\([0-9]*\),.*/\2 \1/p' | awk '{print $1 - $2}'
}
poll '[ "$(frame_width)" = 700 ]' 100 || fail "the frame did not follow the resize ($(frame_width))"
sleep 0.5
import -window "$WID" "$OUT/host-window-resized.png" || fail "no screenshot after the resize"

# A signal closes the program as the close button does; it ends cleanly.
kill -TERM "$APP"
poll '! kill -0 "$APP" 2>/dev/null' 100 || fail "the program did not end after SIGTERM"
wait "$APP"
STATUS=$?
APP=
[ "$STATUS" = 0 ] || fail "exit status $STATUS"
echo "PASS: keys, resize and close on the SDL2 backend; screenshot in $OUT/host-window.png"
