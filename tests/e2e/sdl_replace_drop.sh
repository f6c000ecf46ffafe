#!/bin/bash
# The question before replacing on SDL2 under Xvfb: a file dropped onto the file screen over
# one of its name asks; Escape keeps the old file, Enter (上書き) replaces it. A picture of the
# question is kept in OUTPUT-DIR.
#   sdl_replace_drop.sh NUVW-BINARY XDND-SOURCE OUTPUT-DIR   (exit 77: skipped)
set -u
BIN=$1
SRC=$2
OUT=$3
TITLE='NUV for Windows'

HERE="$(cd "$(dirname "$0")" && pwd)"
. "$HERE/lib.sh"
require_tools Xvfb xdotool import

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c" "$OUT/d"
echo new >"$OUT/d/same.txt"
echo old >"$OUT/c/same.txt"
printf '[Drives]\r\nC=%s\r\nD=%s\r\n' "$OUT/c" "$OUT/d" >"$OUT/windows/SYSTEM.INI"
printf '[NUV for Windows]\r\nDropKakunin=0\r\nSize=0\r\nWinX=0\r\nWinY=0\r\nWinCX=640\r\nWinCY=440\r\n' \
  >"$OUT/windows/VELDIX.INI"

start_xvfb
dumping_script
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=1 \
  NUVW_WINDIR="$OUT/windows" "$BIN" --script "$OUT/script.txt" C: 2>"$OUT/stderr.txt" &
APP=$!

WID=$(find_window "^$TITLE\$")
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "NUV for Windows TREE1"' 100 || fail "no dump of the program"
xdotool windowfocus --sync "$WID"
xdotool key Return
poll 'has "NUV for Windows FILE\" id=0 rect=[0-9,]* visible=1"' 100 || fail "no file screen"

QUESTION='caption="上書きの確認"'
for key in Escape Return; do
  "$SRC" "$WID" 300 250 "$OUT/d/same.txt" || fail "the drag source failed"
  poll "has '$QUESTION'" 100 || fail "no question before replacing"
  has 'SAME.TXT は既にあります。上書きしますか？' || fail "the question does not name the file"
  [ "$key" = Escape ] && { import -window "$WID" "$OUT/question.png" || fail "no picture"; }
  xdotool key "$key"
  poll "! has '$QUESTION'" 100 || fail "the question stayed after $key"
  want=$([ "$key" = Escape ] && echo old || echo new)
  poll '[ "$(cat "$OUT/c/same.txt")" = "$want" ]' 50 || fail "after $key: $(cat "$OUT/c/same.txt")"
done
[ "$(cat "$OUT/d/same.txt")" = new ] || fail "the source changed"
echo "PASS: Escape kept the file, Enter replaced it"
