# Whole-process figures for the side-by-side scripts (sourced): `timed CMD...` prints
# "wall cpu maxrss_kb" of one run, `median` the median of numbers one a line, and
# `report LABEL FILE` the medians of a file of timed lines.
timed() {
  /usr/bin/time -f "%e %U %S %M" -o .time "$@" > /dev/null 2>&1 || true
  read -r wall user sys rss < .time
  echo "$wall $(echo "$user + $sys" | bc) $rss"
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }
report() {
  printf '%-30s wall %6ss  cpu %6ss  peak %7s KB\n' "$1" \
    "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)" "$(cut -d' ' -f3 "$2" | median)"
}
# `ratio LABEL A B COLUMN`: the median of A's figure over B's, run by run.
ratio() {
  r=$(paste -d' ' "$2" "$3" | awk -v c="$4" '{print ($(c + 3) > 0 ? $c / $(c + 3) : 0)}' | median)
  printf '%s (pairwise median): %.2f\n' "$1" "$r"
}
