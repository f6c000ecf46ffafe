#!/bin/sh
# Compares the archiver with other ones on a 40 MB input: 24 MB of texts from
# /usr/share/doc and 16 MB of binaries from /usr/bin, concatenated.
#   lh5 decode: nuvw-lha t, 7z t and lhasa t on the same archives (ours and jlha's);
#   lh5 encode: time and size of nuvw-lha a against jlha's lha c.
# Usage: compare-peers.sh PATH/TO/nuvw-lha [WORKDIR]
set -e
tool=$(realpath "$1")
work=${2:-$(mktemp -d)}
mkdir -p "$work"
cd "$work"
if [ ! -s input.bin ]; then
  find /usr/share/doc -type f \( -name '*.txt' -o -name 'copyright' -o -name 'README*' \
    -o -name '*.md' -o -name 'changelog*' -o -name 'NEWS*' \) ! -name '*.gz' -print0 |
    sort -z | xargs -0 cat | head -c 25165824 > texts.part
  find /usr/bin -type f -print0 | sort -z | xargs -0 cat | head -c 16777216 > bins.part
  cat texts.part bins.part > input.bin
  rm -f texts.part bins.part
fi

# Wall and CPU (user + system) seconds of a command, printed as "WALLs (cpu CPUs)".
timed() {
  /usr/bin/time -f "%e %U %S" -o "$work/.time" "$@" > /dev/null 2>&1
  read -r wall user sys < "$work/.time"
  echo "${wall}s (cpu $(echo "$user + $sys" | bc)s)"
}

echo "processors: $(nproc), load: $(cut -d' ' -f1-3 /proc/loadavg)"
rm -f ours.lzh jlha.lzh
t_ours=$(timed "$tool" "a ours.lzh input.bin")
t_jlha=$(timed lha co5q jlha.lzh input.bin)
s_ours=$(stat -c %s ours.lzh)
s_jlha=$(stat -c %s jlha.lzh)
echo "encode  nuvw-lha: $t_ours $s_ours bytes"
echo "encode  jlha:     $t_jlha $s_jlha bytes"
echo "size ours/jlha: $(echo "scale=4; $s_ours / $s_jlha" | bc)"
for a in ours.lzh jlha.lzh; do
  echo "decode $a: nuvw-lha $(timed "$tool" "t $a")  7z $(timed 7z t "$a")  lhasa $(timed lhasa t "$a")"
done
