#!/bin/bash
# The wait before a new player sees the first clinic, whole process, in a window under xvfb-run: from the
# start of the run to the frame after the first location load has ended (the loading screen's line "The
# first location is shown, S s after the start of the run"), on a fresh data folder with each answer of the
# consent manager: personalised data allowed, and not allowed. Both are run in turns; the median of each is
# printed, and the ratio of the two must stay within its bound: whatever the SDK, the remote configuration
# and the loader wait for, a player who did not allow personalised data waits no longer than one who did.
#   bench/first_clinic_frame.sh BRIGHTWARD [RUNS] [BOUND]
set -euo pipefail

game=${1:?usage: first_clinic_frame.sh BRIGHTWARD [RUNS] [BOUND]}
runs=${2:-5}
bound=${3:-1.5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# One run with the consent manager's stored answer; prints the seconds to the first clinic frame.
first_frame() {
    local personalised=$1 data="$work/data$2-$1"
    mkdir -p "$data/korvenit"
    printf '{"gdpr": true, "personalized": %s, "asked": true}\n' "$personalised" >"$data/korvenit/gconsent.json"
    # 15 s of frames at most: far beyond what the start may take.
    SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy xvfb-run -a "$game" --data-dir "$data" --frames 900 \
        >/dev/null 2>&1 || true
    local seconds
    seconds=$(sed -n 's/.*The first location is shown, \([0-9.]*\) s after the start of the run.*/\1/p' \
        "$data/brightward.log" | head -n 1)
    if [ -z "$seconds" ]; then
        echo "no first clinic frame within 15 s: see $data/brightward.log" >&2
        exit 1
    fi
    echo "$seconds"
}

: >"$work/true"
: >"$work/false"
for ((i = 0; i < runs; ++i)); do
    first_frame true "$i" >>"$work/true"
    first_frame false "$i" >>"$work/false"
done
allowed=$(median <"$work/true")
refused=$(median <"$work/false")
awk -v allowed="$allowed" -v refused="$refused" -v bound="$bound" 'BEGIN {
    ratio = refused / allowed
    printf "first clinic frame: personalised data allowed %.2f s, not allowed %.2f s\n", allowed, refused
    printf "ratio not allowed / allowed = %.2f (at most %.2f): %s\n", ratio, bound, ratio <= bound ? "ok" : "TOO SLOW"
    exit ratio <= bound ? 0 : 1
}'
