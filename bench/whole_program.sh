#!/usr/bin/env bash
# The whole program against the plain Qt window, in a private X server with
# a window manager, seen only from outside:
#   - start-up: from exec until the window titled "Form1" is mapped and shows
#     its first paint (the calendar's title band is on screen; Qt flushes a
#     window's first frame at once, so the rest is there too), found by
#     polling with xwd;
#   - memory: the peak resident set (VmHWM) at that moment.
# Each program is started RUNS times (default 10), alternating, after one
# start of each that is not counted; prints the medians and their ratios.
#   bench/whole_program.sh [build dir, default build/release]
set -euo pipefail
cd "$(dirname "$0")/.."

BUILD=${1:-build/release}
RUNS=${RUNS:-10}
OURS=$BUILD/app/dbfront
PLAIN=$BUILD/bench/plain_qt_window
export PROGRAM=$OURS XWD_PIXEL=$BUILD/tests/e2e/xwd_pixel
for file in "$OURS" "$PLAIN" "$XWD_PIXEL"; do
    [[ -x $file ]] || { echo "missing $file: build the release preset first" >&2; exit 1; }
done

# The private display, the window manager and the clean-up on exit.
source tests/e2e/lib.sh

# A point in the calendar's title band, in client coordinates, and its colour.
PROBE=(700 35)
TITLE_BAND=0A246A
TIMEOUT_S=20

first_paint_seen() {
    xwd -silent -name Form1 -out "$WORK/poll.xwd" 2>/dev/null || return 1
    [[ $("$XWD_PIXEL" "$WORK/poll.xwd" "${PROBE[@]}") == "$TITLE_BAND" ]]
}

# One start of $1: prints "<ms to first paint> <peak kB>".
measure_once() {
    local start=$EPOCHREALTIME
    "$1" >"$WORK/stdout" 2>"$WORK/stderr" &
    local pid=$!
    until first_paint_seen; do
        kill -0 "$pid" 2>/dev/null || fail "$1 ended before showing its window: $(cat "$WORK/stderr")"
        (( ${EPOCHREALTIME%.*} - ${start%.*} < TIMEOUT_S )) || fail "$1 showed no painted window"
    done
    local end=$EPOCHREALTIME
    local peak; peak=$(awk '/^VmHWM:/ {print $2}' "/proc/$pid/status")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null || true
    awk -v s="$start" -v e="$end" -v p="$peak" 'BEGIN { printf "%.1f %d\n", (e - s) * 1000, p }'
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

start_display
measure_once "$OURS" >/dev/null
measure_once "$PLAIN" >/dev/null
for run in $(seq "$RUNS"); do
    measure_once "$OURS" >>"$WORK/ours"
    measure_once "$PLAIN" >>"$WORK/plain"
done

ours_ms=$(cut -d' ' -f1 "$WORK/ours" | median)
plain_ms=$(cut -d' ' -f1 "$WORK/plain" | median)
ours_kb=$(cut -d' ' -f2 "$WORK/ours" | median)
plain_kb=$(cut -d' ' -f2 "$WORK/plain" | median)

echo "medians of $RUNS starts        first paint (ms)   peak RSS (kB)"
printf '%-30s %16.1f %15d\n' "dbfront" "$ours_ms" "$ours_kb"
printf '%-30s %16.1f %15d\n' "plain Qt window" "$plain_ms" "$plain_kb"
awk -v a="$ours_ms" -v b="$plain_ms" -v c="$ours_kb" -v d="$plain_kb" \
    'BEGIN { printf "%-30s %15.2fx %14.2fx\n", "ratio", a / b, c / d }'
if [[ -n ${VERBOSE:-} ]]; then
    echo "dbfront:"; cat "$WORK/ours"
    echo "plain Qt window:"; cat "$WORK/plain"
fi
