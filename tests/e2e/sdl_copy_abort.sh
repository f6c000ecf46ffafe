#!/bin/bash
# The program on the SDL2 backend under Xvfb copies a large file over an older one: while the
# copy goes on, the progress window is drawn on the host window (its caption and lines), and
# Space typed with xdotool stops the copy at once; the old file stays whole and nothing of the
# copy is left. Pictures are kept in OUTPUT-DIR.
#   sdl_copy_abort.sh NUVW-BINARY OUTPUT-DIR        (exit 77: skipped, a tool is missing)
set -u
BIN=$1
OUT=$2
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool import convert

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c" "$OUT/d"
# Real bytes at both ends, a hole between: made at once, yet every byte is copied.
printf head >"$OUT/c/HUGE.BIN"
truncate -s 4G "$OUT/c/HUGE.BIN"
printf 'the old target' >"$OUT/d/HUGE.BIN"
printf '[Drives]\r\nC=%s\r\nD=%s\r\n' "$OUT/c" "$OUT/d" >"$OUT/windows/SYSTEM.INI"
printf '[NUV for Windows]\r\nSize=0\r\nWinX=0\r\nWinY=0\r\nWinCX=640\r\nWinCY=440\r\nUwagaki=0\r\n[NUVW File]\r\nSubdir=0\r\n' \
  >"$OUT/windows/VELDIX.INI"

start_xvfb
# The copy is started by the script; the keys of the test come from xdotool. The script's
# dump waits for the run's end, so it shows the closing message.
cat >"$OUT/script.txt" <<EOF
key Enter
key Home
key Enter
key Insert
key D
key Enter
key Enter
dump $OUT/dump.new
EOF
cd "$OUT/c" && start_program "$BIN"

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
# The size of the unfinished copy beside the old target.
partial() {
  for f in "$OUT"/d/* "$OUT"/d/.[!.]*; do
    [ "$f" = "$OUT/d/HUGE.BIN" ] && continue
    [ -f "$f" ] && [ "$(stat -c %s "$f")" -gt 0 ] && { stat -c %s "$f"; return 0; }
  done
  return 1
}
poll 'partial >/dev/null' 300 || fail "the copy was never seen under way"
first=$(partial)
sleep 0.3
import -window "$WID" "$OUT/copy-progress.png" || fail "no picture of the copy"
second=$(partial) || fail "the copy ended before the test could look at it (${first} bytes)"
[ "$second" -gt "$first" ] || fail "the copy did not go on ($first, then $second bytes)"

# The progress window (150,120, 390 wide) drawn while the copy goes on: its caption bar and
# its lines hold more than the plain colours of an undrawn window.
colours() {
  convert "$OUT/copy-progress.png" -crop "$1" +repage -format %k info: 2>/dev/null
}
caption=$(colours 380x14+155+123)
lines=$(colours 380x60+155+145)
[ "${caption:-0}" -ge 2 ] || fail "the progress window's caption is blank ($caption colours)"
[ "${lines:-0}" -ge 3 ] || fail "the progress window's lines are not drawn ($lines colours)"

xdotool windowfocus --sync "$WID" 2>/dev/null
xdotool key space
poll 'has "コピーを中止しました"' 100 || fail "Space did not stop the copy"
import -window "$WID" "$OUT/copy-stopped.png" || fail "no picture of the closing message"
[ "$(cat "$OUT/d/HUGE.BIN")" = "the old target" ] || fail "the old target was changed"
left=$(ls -A "$OUT/d")
[ "$left" = "HUGE.BIN" ] || fail "left in D: $left"
xdotool key Return
kill -TERM "$APP"
poll '! kill -0 "$APP" 2>/dev/null' 100 || fail "the program did not end after SIGTERM"
APP=
rm -f "$OUT/c/HUGE.BIN"
echo "PASS: a large copy repaints its progress window and stops at Space; pictures in $OUT"
