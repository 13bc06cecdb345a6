#!/usr/bin/env bash
# The launcher's show state: 3 opens maximised, 7 only as a taskbar entry
# until restored (then normal at the designed place), anything else normal.
source "$(dirname "$0")/lib.sh"
start_display

start_program env STARTUP_SHOW_WINDOW=3
win=$(wait_window Form1 --visible)
eventually 'net_wm_state "$win" | grep -q _NET_WM_STATE_MAXIMIZED_VERT' || fail "state 3: not maximised: $(net_wm_state "$win")"
kill -TERM "$APP_PID"
code=$(wait_exit); [[ $code == 0 ]] || fail "state 3: exit code $code after SIGTERM"

start_program env STARTUP_SHOW_WINDOW=7
win=$(wait_window Form1)
eventually 'test "$(wm_state "$win")" = Iconic' || fail "state 7: window state '$(wm_state "$win")', expected Iconic"
window_visible Form1 && fail "state 7: the main window is visible before it is restored"
xdotool windowactivate "$win" 2>/dev/null || xdotool windowmap "$win"
eventually 'test "$(wm_state "$win")" = Normal' || fail "state 7: not restored: '$(wm_state "$win")'"
eventually 'test "$(client_size "$win")" = "829 555"' || fail "state 7: restored at $(client_size "$win")"
eventually 'test "$(frame_origin "$win")" = "125 130"' || fail "state 7: restored frame at $(frame_origin "$win")"
kill -TERM "$APP_PID"
code=$(wait_exit); [[ $code == 0 ]] || fail "state 7: exit code $code"

for value in 0 2 x ""; do
    start_program env STARTUP_SHOW_WINDOW="$value"
    win=$(wait_window Form1 --visible)
    eventually 'test "$(wm_state "$win")" = Normal' || fail "state '$value': '$(wm_state "$win")'"
    net_wm_state "$win" | grep -q MAXIMIZED && fail "state '$value': maximised"
    kill -HUP "$APP_PID"
    code=$(wait_exit); [[ $code == 0 ]] || fail "state '$value': exit code $code after SIGHUP"
done
echo "show state: ok"
