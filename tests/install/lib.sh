# Shared by the install checks.
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

skip() {
  echo "SKIP: $*" >&2
  exit 77
}

# The mode of a file as octal digits (755).
mode_of() {
  stat -c %a "$1"
}

# Starts an installed nuvw headless with a quit script and its own settings directory.
start_headless() {
  local binary=$1 work=$2
  mkdir -p "$work/win"
  printf 'dump %s\nquit\n' "$work/dump.txt" >"$work/quit.txt"
  (cd "$work" && NUVW_WINDIR="$work/win" timeout 60 "$binary" --headless --script "$work/quit.txt") \
    >"$work/out.txt" 2>"$work/err.txt" || fail "$binary did not start and quit: $(cat "$work/err.txt")"
  grep -q 'caption="NUV for Windows"' "$work/dump.txt" || fail "no main window in the dump"
}
