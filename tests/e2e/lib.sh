# Shared steps of the end-to-end tests under Xvfb; sourced after OUT is set.
#   require_tools TOOL...   exit 77 (skipped) when one is missing
#   start_xvfb              a free display of our own, without a window manager (one would
#                           resize the window); exports DISPLAY
#   drive_c TREEMODE        settings of a drive map holding only C: ($OUT/c) and the tree form
#   dumping_script LINE...  $OUT/script.txt: the lines, then a dump ($OUT/dump.new) four times
#                           a second for a minute
#   start_program BIN       the program on SDL2 with the script $OUT/script.txt; APP is its pid
#   poll CONDITION TENTHS   waits until the shell condition holds
#   find_window NAME        the id of the first window whose name matches NAME (a regex),
#                           waiting up to 60 s (a loaded machine starts programs slowly);
#                           empty when none comes
#   focus_window NAME       the id of that window once it has the focus (a window the starting
#                           program drops again is found anew); empty when it never gets it
#   has TEXT                the newest dump ($OUT/dump.new, copied to $OUT/dump.txt) holds TEXT
#   fail MESSAGE            prints the message, the dump and stderr, and exits 1

APP=
XVFB=
cleanup() {
  [ -n "$APP" ] && kill "$APP" 2>/dev/null
  [ -n "$XVFB" ] && kill "$XVFB" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT

require_tools() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "SKIP: $tool is not installed"
      exit 77
    fi
  done
}

fail() {
  echo "FAIL: $*"
  [ -f "$OUT/dump.txt" ] && sed 's/^/  dump: /' "$OUT/dump.txt" | head -40
  [ -f "$OUT/stderr.txt" ] && sed 's/^/  stderr: /' "$OUT/stderr.txt" | head -20
  # What the X server and our own X clients said.
  for log in xvfb target source; do
    [ -s "$OUT/$log.txt" ] && sed "s/^/  $log: /" "$OUT/$log.txt" | head -20
  done
  exit 1
}

poll() {
  for _ in $(seq "$2"); do
    eval "$1" && return 0
    sleep 0.1
  done
  return 1
}

# xdotool gives up at once with BadWindow when a window goes away while it walks the tree
# (a starting program makes and drops some), so a failed search is only tried again.
find_window() {
  for _ in $(seq 120); do
    local id
    id=$(xdotool search --name "$1" 2>/dev/null | head -1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

focus_window() {
  for _ in 1 2 3 4 5; do
    local id
    id=$(find_window "$1")
    [ -n "$id" ] || return 1
    if xdotool windowfocus --sync "$id" 2>/dev/null; then
      echo "$id"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$OUT/display.txt" 2>"$OUT/xvfb.txt" &
  XVFB=$!
  poll '[ -s "$OUT/display.txt" ]' 100 || fail "Xvfb did not start"
  export DISPLAY=":$(head -1 "$OUT/display.txt")"
}

drive_c() {
  mkdir -p "$OUT/windows" "$OUT/c"
  printf '[Drives]\r\nC=%s\r\n' "$OUT/c" >"$OUT/windows/SYSTEM.INI"
  printf '[NUV for Windows]\r\nTreemode=%s\r\n' "$1" >"$OUT/windows/VELDIX.INI"
}

dumping_script() {
  {
    for line in "$@"; do echo "$line"; done
    for _ in $(seq 240); do
      echo "wait 250"
      echo "dump $OUT/dump.new"
    done
  } >"$OUT/script.txt"
}

start_program() {
  SDL_VIDEODRIVER=x11 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy NUVW_SCALE=1 \
    NUVW_WINDIR="$OUT/windows" "$1" --script "$OUT/script.txt" 2>"$OUT/stderr.txt" &
  APP=$!
}

# Copies the newest complete dump (the program rewrites the file as it goes).
latest() { cp "$OUT/dump.new" "$OUT/dump.txt" 2>/dev/null; }
has() { latest && grep -q -- "$1" "$OUT/dump.txt"; }
