#!/bin/sh
# Compares the archiver with other ones on a 40 MB input: 24 MB of texts from
# /usr/share/doc and 16 MB of binaries from /usr/bin, concatenated.
#   lh5 encode: nuvw-lha a against jlha's lha c (-lh5-) and gzip -6, on one core (the
#     first the process may use) and on all it may use; size, wall, CPU and peak memory;
#   lh5 decode: nuvw-lha t, 7z t and lhasa t on the same archives (ours and jlha's).
# Usage: compare-peers.sh PATH/TO/nuvw-lha [WORKDIR] [RUNS]
set -e
tool=$(realpath "$1")
work=${2:-$(mktemp -d)}
runs=${3:-3}
mkdir -p "$work"
cd "$work"
if [ ! -s input.bin ]; then
  find /usr/share/doc -type f \( -name '*.txt' -o -name 'copyright' -o -name 'README*' \
    -o -name '*.md' -o -name 'changelog*' -o -name 'NEWS*' \) ! -name '*.gz' -print0 |
    sort -z | xargs -0 cat 2>/dev/null | head -c 25165824 > texts.part || true
  find /usr/bin -type f -print0 | sort -z | xargs -0 cat 2>/dev/null | head -c 16777216 > bins.part || true
  cat texts.part bins.part > input.bin
  rm -f texts.part bins.part
fi

# The median run of a command: "WALL CPU PEAK" (seconds, seconds, MB) over $runs runs;
# the file $fresh is removed before each.
measure() {
  : > "$work/.runs"
  i=0
  while [ $i -lt "$runs" ]; do
    [ -z "$fresh" ] || rm -f "$fresh"
    /usr/bin/time -f "%e %U %S %M" -o "$work/.time" "$@" > /dev/null 2>&1
    read -r wall user sys peak < "$work/.time"
    echo "$wall $(echo "$user + $sys" | bc) $((peak / 1024))" >> "$work/.runs"
    i=$((i + 1))
  done
  sort -n -k2 "$work/.runs" | sed -n "$(( (runs + 1) / 2 ))p"
}

# One line of the table: name, the figures, the output's size.
row() {
  name=$1
  out=$2
  shift 2
  set -- $(fresh=$out measure "$@")
  printf '%-22s %8ss %8ss %6s MB %10s bytes\n' "$name" "$1" "$2" "$3" "$(stat -c %s "$out")"
}

first=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
echo "cores the process may use: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg), median of $runs runs"
printf '%-22s %9s %9s %9s %16s\n' "encode" "wall" "cpu" "peak" "size"
for cores in "one core" "all cores"; do
  pin=""
  [ "$cores" = "one core" ] && pin="taskset -c $first"
  row "nuvw-lha ($cores)" ours.lzh $pin "$tool" "a ours.lzh input.bin"
  row "jlha -lh5- ($cores)" jlha.lzh $pin lha co5q jlha.lzh input.bin
  row "gzip -6 ($cores)" input.bin.gz $pin sh -c 'gzip -6 -c input.bin > input.bin.gz'
done
echo "size ours/jlha: $(echo "scale=4; $(stat -c %s ours.lzh) / $(stat -c %s jlha.lzh)" | bc)"
printf '%-22s %9s %9s %9s\n' "decode (one core)" "wall" "cpu" "peak"
for a in ours.lzh jlha.lzh; do
  for t in "$tool t $a" "7z t $a" "lhasa t $a"; do
    set -- $(fresh="" runs=1 measure taskset -c "$first" sh -c "exec $t")
    printf '%-22s %8ss %8ss %6s MB\n' "$(echo "$t" | cut -d' ' -f1 | xargs basename) $a" "$1" "$2" "$3"
  done
done
