#!/bin/sh
# The archive screen's extract beside `lhasa x` of the same archive, in turn (A B A B ...):
#   an archive of 100 members extracted whole (every line selected), one archiver call each;
#   an archive of 2,000 members: its first 100 (what the screen lists), then all of them,
#   one call each, as the screen's calls would be made for each;
# small files (1-4 KB of real texts and headers), into an empty directory each time.
# Prints the median of RUNS runs: wall and CPU seconds and the peak resident size, and the
# ratio to lhasa's. lhasa is installed (Debian's package) when it is missing.
# Usage: compare-extract.sh PATH/TO/extract_run [RUNS] [WORKDIR]   (WORKDIR: 8.3 names)
set -e
tool=$(realpath "$1")
runs=${2:-5}
work=${3:-/tmp/xbench}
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

# "wall cpu peak_kb" of one run, in a fresh OUT directory.
timed() {
  rm -rf OUT
  mkdir OUT
  sync
  /usr/bin/time -f "%e %U %S %M" -o .time "$@" > /dev/null 2> .err || { cat .err >&2; exit 1; }
  read -r wall user sys rss < .time
  echo "$wall $(echo "$user + $sys" | bc) $rss"
}

# The median (by wall) of a column of runs.
median() {
  sort -n -k1 "$1" | sed -n "$(( (runs + 1) / 2 ))p"
}

row() {
  label=$1
  archive=$2
  count=$3
  : > .ours
  : > .peer
  i=0
  while [ $i -lt "$runs" ]; do
    timed "$tool" extract "$work" "$archive" OUT "$count" >> .ours
    [ "$(ls OUT | wc -l)" -eq "$count" ] || { echo "ours extracted $(ls OUT | wc -l)" >&2; exit 1; }
    timed sh -c "cd OUT && exec lhasa xq ../$archive" >> .peer
    i=$((i + 1))
  done
  set -- $(median .ours) $(median .peer)
  printf '%-24s ours %6ss cpu %6ss %7s KB | lhasa %6ss cpu %6ss %7s KB | wall %5sx cpu %5sx\n' \
    "$label" "$1" "$2" "$3" "$4" "$5" "$6" \
    "$(echo "scale=2; $1 / ($4 + 0.001)" | bc)" "$(echo "scale=2; $2 / ($5 + 0.001)" | bc)"
}

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs"
echo "lhasa extracts the whole archive each time; ours the members named"
row "100 of 100 members" A100.LZH 100
row "100 of 2,000 members" A2000.LZH 100
row "2,000 of 2,000 members" A2000.LZH 2000
rm -rf OUT .ours .peer .time .err
