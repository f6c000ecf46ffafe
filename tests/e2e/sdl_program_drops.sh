#!/bin/bash
# The program itself on SDL2 under Xvfb, with other X clients: a file dropped onto its file
# screen by a small XDND drag source is copied into the current directory, and a directory
# dragged out of its tree reaches a small XDND drop target as a file:// URI. Pictures of both
# bars are kept in OUTPUT-DIR.
#   sdl_program_drops.sh NUVW-BINARY XDND-SOURCE XDND-TARGET OUTPUT-DIR [SCALE]
# (exit 77: skipped).
set -u
BIN=$1
SRC=$2
TARGET=$3
OUT=$4
SCALE=${5:-1}
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool import
DND=
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$DND" ] && kill "$DND" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c/tree" "$OUT/d"
echo dropped >"$OUT/d/in.txt"
mkdir -p "$OUT/outside"
echo outside >"$OUT/outside/From outside.txt"  # in no drive of the map
printf '[Drives]\r\nC=%s\r\nD=%s\r\n' "$OUT/c" "$OUT/d" >"$OUT/windows/SYSTEM.INI"
printf '[NUV for Windows]\r\nDropKakunin=0\r\nSize=0\r\nWinX=0\r\nWinY=0\r\nWinCX=640\r\nWinCY=440\r\n' \
  >"$OUT/windows/VELDIX.INI"

start_xvfb
{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=$SCALE \
  NUVW_WINDIR="$OUT/windows" "$BIN" --script "$OUT/script.txt" C: 2>"$OUT/stderr.txt" &
APP=$!

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "NUV for Windows TREE1"' 100 || fail "no dump of the program"
sleep 0.5
import -window "$WID" "$OUT/tree-screen.png" || fail "no picture of the tree screen"

# Out: the root of the tree (the current entry) dragged onto a target right of the window.
if [ "$SCALE" = 1 ]; then
  "$TARGET" "$OUT/received.txt" 900 100 100 300 2>"$OUT/target.txt" &
  DND=$!
  find_window '^xdnd-target$' >/dev/null || fail "no target window"
  xdotool mousemove --window "$WID" 30 105 mousedown 1
  for x in 100 300 500 700 850 920 940; do
    xdotool mousemove $x 200
    sleep 0.2
  done
  xdotool mouseup 1
  poll '[ -s "$OUT/received.txt" ]' 100 || fail "the target received nothing"
  grep -qxF "file://$OUT/c"$'\r' "$OUT/received.txt" ||
    fail "not the root directory: $(head -3 "$OUT/received.txt")"
  kill "$DND" 2>/dev/null
  DND=
fi

# In: onto the file screen (its current directory is C:\).
xdotool windowfocus --sync "$WID"
xdotool key Return
poll 'has "NUV for Windows FILE\" id=0 rect=[0-9,]* visible=1"' 100 || fail "no file screen"
sleep 0.5
import -window "$WID" "$OUT/file-screen.png" || fail "no picture of the file screen"
"$SRC" "$WID" $((300 * SCALE)) $((250 * SCALE)) "$OUT/d/in.txt" || fail "the drag source failed"
poll '[ -n "$(ls "$OUT/c" | grep -ix in.txt)" ]' 100 || fail "the dropped file was not copied"
[ "$(cat "$OUT/c/$(ls "$OUT/c" | grep -ix in.txt)")" = dropped ] || fail "the copy differs"
[ -f "$OUT/d/in.txt" ] || fail "the source went"
"$SRC" "$WID" $((300 * SCALE)) $((250 * SCALE)) "$OUT/outside/From outside.txt" ||
  fail "the drag source failed from outside the drives"
poll '[ -f "$OUT/c/From outside.txt" ]' 100 || fail "the file from outside the drives was not copied"
[ "$(cat "$OUT/c/From outside.txt")" = outside ] || fail "the copy from outside differs"
echo "PASS: scale $SCALE, dropped in from a drive and from outside, and dragged out"
