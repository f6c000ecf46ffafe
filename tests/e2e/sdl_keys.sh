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

for tool in Xvfb xdotool import; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

rm -rf "$OUT"
mkdir -p "$OUT/windows"
APP=
XVFB=
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$OUT/dump.txt" ] && sed 's/^/  dump: /' "$OUT/dump.txt" | head -40
  [ -f "$OUT/stderr.txt" ] && sed 's/^/  stderr: /' "$OUT/stderr.txt" | head -20
  exit 1
}
# Polls (up to $2 tenths of a second) until the shell condition $1 holds.
poll() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# A free display of our own, without a window manager (one would resize the window).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display.txt" 2>"$OUT/xvfb.txt" &
XVFB=$!
poll '[ -s "$OUT/display.txt" ]' 100 || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$OUT/display.txt")"

# The program dumps its screen four times a second; this test reads the newest dump.
{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
  echo "screenshot $OUT/program-view.png"
} >"$OUT/script.txt"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=1 \
  NUVW_WINDIR="$OUT/windows" "$BIN" --script "$OUT/script.txt" 2>"$OUT/stderr.txt" &
APP=$!
# Copies the newest complete dump (the program rewrites the file as it goes).
latest() { cp "$OUT/dump.new" "$OUT/dump.txt" 2>/dev/null; }
has() { latest && grep -q -- "$1" "$OUT/dump.txt"; }

WID=$(timeout 20 xdotool search --sync --name "^$TITLE\$" | head -1)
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
xdotool type --delay 40 'ﾌ日'
poll 'has "\"CHAR FA\""' 100 || fail "Japanese text did not arrive"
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
