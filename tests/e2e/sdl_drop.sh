#!/bin/bash
# Files dropped onto the SDL2 window by another X client (a small XDND drag source) arrive as
# one WM_DROPFILES with their DOS paths and the drop point.
#   sdl_drop.sh DROP-TARGET-BINARY XDND-SOURCE-BINARY OUTPUT-DIR     (exit 77: skipped)
set -u
BIN=$1
SRC=$2
OUT=$3
TITLE='NUV Drop Target'

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed"
    exit 77
  fi
done

rm -rf "$OUT"
mkdir -p "$OUT/windows" "$OUT/c/files"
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
poll() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

echo one >"$OUT/c/files/one.txt"
echo two >"$OUT/c/files/two.txt"
echo long >"$OUT/c/files/A long name.text"
printf '[Drives]\r\nC=%s\r\n' "$OUT/c" >"$OUT/windows/SYSTEM.INI"

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display.txt" 2>"$OUT/xvfb.txt" &
XVFB=$!
poll '[ -s "$OUT/display.txt" ]' 100 || fail "Xvfb did not start"
export DISPLAY=":$(head -1 "$OUT/display.txt")"

{
  for _ in $(seq 240); do
    echo "wait 250"
    echo "dump $OUT/dump.new"
  done
} >"$OUT/script.txt"
SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=1 \
  NUVW_WINDIR="$OUT/windows" "$BIN" --script "$OUT/script.txt" 2>"$OUT/stderr.txt" &
APP=$!
latest() { cp "$OUT/dump.new" "$OUT/dump.txt" 2>/dev/null; }
has() { latest && grep -q -- "$1" "$OUT/dump.txt"; }

WID=$(timeout 20 xdotool search --sync --name "^$TITLE\$" | head -1)
[ -n "$WID" ] || fail "no window titled '$TITLE'"
poll 'has "NO DROP YET"' 100 || fail "no dump of the target window"

"$SRC" "$WID" 120 90 "$OUT/c/files/one.txt" "$OUT/c/files/two.txt" \
  "$OUT/c/files/A long name.text" || fail "the drag source failed"
poll 'has "DROP 3 "' 100 || fail "no drop arrived"
grep -q '"C:\\\\FILES\\\\ONE.TXT"' "$OUT/dump.txt" || fail "first path missing"
grep -q '"C:\\\\FILES\\\\TWO.TXT"' "$OUT/dump.txt" || fail "second path missing"
grep -q '"C:\\\\FILES\\\\ALONGN~' "$OUT/dump.txt" || fail "the long name has no alias"
# The point: SDL reports none, so it comes from the pointer, which the source moved there.
grep -q '"DROP 3 ' "$OUT/dump.txt" || fail "no drop line"
echo "PASS: $(grep -o '"DROP 3 [0-9]* [0-9]*"' "$OUT/dump.txt")"
