#!/bin/sh
# The archive screen's extract beside `lhasa x` of the same archive, in turn (A B A B ...),
# of small files (1-4 KB of real texts and headers) into an empty directory each time:
#   the program itself on the headless backend: start, open the archive, select every
#   listed member, extract them into C:\OUT, quit (and, for scale, start and quit alone);
#   extract_run: the dialog's archiver calls alone (the listing, then one call per member),
#   for the 100 members the screen lists and for all 2,000 of the larger archive.
# Prints the median of RUNS runs: wall and CPU seconds and the peak resident size, and the
# ratio to lhasa's, and how many times extract_run's runs parsed the archive. lhasa is
# installed (Debian's package) when it is missing.
# Usage: compare-extract.sh PATH/TO/extract_run PATH/TO/nuvw [RUNS] [WORKDIR]
set -e
tool=$(realpath "$1")
nuvw=$(realpath "$2")
runs=${3:-5}
work=${4:-/tmp/xbench}
if ! command -v lhasa > /dev/null; then
  apt-get install -y lhasa > /dev/null 2>&1 || sudo apt-get install -y lhasa > /dev/null
fi
mkdir -p "$work/src"
cd "$work"

if [ "$(ls src | wc -l)" -lt 2000 ]; then
  i=0
  find /usr/include /usr/share/doc -type f -size +1k -size -5k | sort | head -2000 |
    while read -r f; do
      i=$((i + 1))
      cp "$f" "src/$(printf 'F%04d.TXT' $i)"
    done
fi
[ -s A100.LZH ] || "$tool" make A100.LZH $(ls src/* | head -100)
[ -s A2000.LZH ] || "$tool" make A2000.LZH src/*

# The program's drive: the archive and OUT alone; its Windows directory beside it.
mkdir -p screen screenwin
printf '[Drives]\r\nC=%s/screen\r\n' "$work" > screenwin/SYSTEM.INI
# The tree's root to the file screen, down to the archive, the dialog; select all, extract
# to the drive C: and its directory OUT (the row below the root), close, quit. With more
# than 100 members a message says that not all are listed first.
printf 'key Enter\nkey Down\ncommand 125\nkey Alt+S\nkey Alt+E\nkey Enter\nkey Down\nkey Enter\nkey Escape\nquit\n' > screen100.script
printf 'key Enter\nkey Down\ncommand 125\nkey Enter\nkey Alt+S\nkey Alt+E\nkey Enter\nkey Down\nkey Enter\nkey Escape\nquit\n' > screen2000.script
printf 'quit\n' > start.script

# "wall cpu peak_kb" of one run, in a fresh OUT directory (also the program's).
timed() {
  rm -rf OUT screen/OUT
  mkdir OUT screen/OUT
  sync
  # Timed to the microsecond: the small rows take a few hundredths of a second.
  python3 - "$@" << 'PY' || { cat .err >&2; exit 1; }
import os, subprocess, sys, time
# The peak from time(1): a child forked from this interpreter would count its size.
start = time.perf_counter()
child = subprocess.Popen(["/usr/bin/time", "-f", "%M", "-o", ".peak"] + sys.argv[1:],
                         stdout=subprocess.DEVNULL, stderr=open(".err", "w"))
_, status, used = os.wait4(child.pid, 0)  # the run's own figures, its children's included
wall = time.perf_counter() - start
child.returncode = os.waitstatus_to_exitcode(status)
peak = open(".peak").read().split()[-1]
print(f"{wall:.4f} {used.ru_utime + used.ru_stime:.4f} {peak}")
sys.exit(child.returncode)
PY
}

# The median (by wall) of a column of runs.
median() {
  sort -n -k1 "$1" | sed -n "$(( (runs + 1) / 2 ))p"
}

# One row: LABEL ARCHIVE COUNT, then how ours runs (the peer is lhasa x of ARCHIVE).
row() {
  label=$1
  archive=$2
  count=$3
  shift 3
  : > .ours
  : > .peer
  i=0
  while [ $i -lt "$runs" ]; do
    timed "$@" >> .ours
    got=$(find OUT screen/OUT -type f | wc -l)
    [ "$got" -ge "$count" ] || { echo "$label: ours extracted $got" >&2; exit 1; }
    timed sh -c "cd OUT && exec lhasa xq ../$archive" >> .peer
    i=$((i + 1))
  done
  set -- $(median .ours) $(median .peer)
  printf '%-30s ours %7ss cpu %7ss %6s KB | lhasa %7ss cpu %7ss %5s KB | wall %6sx cpu %6sx\n' \
    "$label" "$1" "$2" "$3" "$4" "$5" "$6" \
    "$(echo "scale=2; $1 / $4" | bc)" "$(echo "scale=2; $2 / ($5 + 0.0001)" | bc)"
}

# The program on its drive with the archive given, running a script.
program() {
  cp "$1" screen/ARC.LZH
  echo "cd screen && NUVW_WINDIR='$work/screenwin' exec '$nuvw' --headless --script ../$2"
}

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs"
echo "lhasa extracts the whole archive each time; ours the members named"
row "screen: start and quit" A100.LZH 0 sh -c "$(program A100.LZH start.script)"
row "screen: 100 of 100 members" A100.LZH 100 sh -c "$(program A100.LZH screen100.script)"
row "screen: 100 of 2,000 members" A2000.LZH 100 sh -c "$(program A2000.LZH screen2000.script)"
row "calls: 100 of 100 members" A100.LZH 100 "$tool" extract "$work" A100.LZH OUT 100
row "calls: 100 of 2,000 members" A2000.LZH 100 "$tool" extract "$work" A2000.LZH OUT 100
row "calls: 2,000 of 2,000 members" A2000.LZH 2000 "$tool" extract "$work" A2000.LZH OUT all
rm -rf OUT
mkdir OUT
"$tool" extract "$work" A2000.LZH OUT all | sed 's/^/calls: 2,000 of 2,000 members: /'
rm -rf OUT .ours .peer .err .peak
