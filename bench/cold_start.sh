#!/bin/bash
# Cold start of the game, whole process: `--headless --frames 1` on a fresh data folder (the first run of a
# player: preferences created, every slot file missing) against `--help` (the process start-up alone:
# loading the binary and its libraries). Both are run in turns, the median of each counts, and the ratio
# must stay within its bound.
#   bench/cold_start.sh BRIGHTWARD [RUNS] [BOUND]
set -euo pipefail

game=${1:?usage: cold_start.sh BRIGHTWARD [RUNS] [BOUND]}
runs=${2:-11}
bound=${3:-2.5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

microseconds() {
    local start end
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(((end - start) / 1000))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

: >"$work/help"
: >"$work/frame"
for ((i = 0; i < runs; ++i)); do
    microseconds "$game" --help >>"$work/help"
    microseconds "$game" --headless --frames 1 --data-dir "$work/data$i" --services-url http://127.0.0.1:9 \
        >>"$work/frame"
done
help=$(median <"$work/help")
frame=$(median <"$work/frame")
awk -v help="$help" -v frame="$frame" -v bound="$bound" 'BEGIN {
    ratio = frame / help
    printf "cold start: --help %.1f ms, --headless --frames 1 %.1f ms\n", help / 1000, frame / 1000
    printf "ratio cold start / --help = %.2f (at most %.2f): %s\n", ratio, bound, ratio <= bound ? "ok" : "TOO SLOW"
    exit ratio <= bound ? 0 : 1
}'
