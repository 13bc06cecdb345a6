#!/usr/bin/env bash
# Without any display the program says so on standard error and ends with
# the code of a failed unit initialisation; it never aborts.
source "$(dirname "$0")/lib.sh"
code=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || code=$?
[[ $code == 217 ]] || fail "exit code $code, expected 217; stderr: $(cat "$WORK/err")"
grep -q "display" "$WORK/err" || fail "no word about the display on stderr: $(cat "$WORK/err")"
grep -q "Runtime error 217 at " "$WORK/err" || fail "no run-time error text on stderr: $(cat "$WORK/err")"
code=0
env -u QT_QPA_PLATFORM DISPLAY=:4711 "$PROGRAM" >"$WORK/out" 2>"$WORK/err" || code=$?
[[ $code == 217 ]] || fail "unreachable display: exit code $code, expected 217"
echo "no display: ok"
