#!/usr/bin/env bash
# Rounds per second of every game through Kelvary's pipes for two builds, measured in turns so
# that both meet the same machine, and of each engine in process for the second build:
#   bench/server/rounds_table.sh BEFORE_BENCH_DIR AFTER_BENCH_DIR [rounds] [runs]
# The bench directories hold bench_<game>_pipes (build/<dir>/bench). Each figure is the median
# of the runs.
set -euo pipefail

if [ $# -lt 2 ]; then
  echo "usage: $0 BEFORE_BENCH_DIR AFTER_BENCH_DIR [rounds] [runs]" >&2
  exit 2
fi
before="$1"
after="$2"
rounds="${3:-5000}"
runs="${4:-3}"
games="baccarat battleroyal blackjack caribbean craps freeride paigow reddog roulette sicbo slots videopoker"

# The rounds/s of one summary line ("<game> through pipes: ... = N rounds/s ...").
rate() {
  sed -n "s/.* $1: .* = \([0-9]*\) rounds\/s.*/\1/p" | head -n 1
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'
}

printf "%d rounds a run, median of %d runs\n" "$rounds" "$runs"
printf "%-12s %14s %14s %8s %16s\n" game "before pipes" "after pipes" change "after in process"
for game in $games; do
  old=()
  new=()
  inproc=()
  for _ in $(seq "$runs"); do
    old+=("$("$before/bench_${game}_pipes" "$rounds" | rate "through pipes")")
    output="$("$after/bench_${game}_pipes" "$rounds")"
    new+=("$(rate "through pipes" <<<"$output")")
    inproc+=("$(rate "in process" <<<"$output")")
  done
  old_median="$(printf "%s\n" "${old[@]}" | median)"
  new_median="$(printf "%s\n" "${new[@]}" | median)"
  inproc_median="$(printf "%s\n" "${inproc[@]}" | median)"
  change="$(awk -v a="$old_median" -v b="$new_median" 'BEGIN { printf "%.2fx", b / a }')"
  printf "%-12s %14s %14s %8s %16s\n" "$game" "$old_median" "$new_median" "$change" "$inproc_median"
done
