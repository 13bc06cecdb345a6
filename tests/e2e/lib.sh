# Shared by the end-to-end tests: a private X server with a window manager,
# and helpers that look at the program's windows through real X clients.
set -euo pipefail

PROGRAM=${PROGRAM:?path of the program under test}
XWD_PIXEL=${XWD_PIXEL:?path of xwd_pixel}
WORK=$(mktemp -d)
PIDS=()

cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    [[ -n ${KEEP_WORK:-} ]] || rm -rf "$WORK"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

start_display() {
    # Xvfb picks a free display itself, so tests can run side by side.
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$WORK/display" >"$WORK/xvfb.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 200); do [[ -s $WORK/display ]] && break; sleep 0.05; done
    [[ -s $WORK/display ]] || fail "the X server did not start: $(cat "$WORK/xvfb.log")"
    export DISPLAY=":$(tr -d '[:space:]' <"$WORK/display")"
    openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
    PIDS+=($!)
    for _ in $(seq 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window; then
            sleep 1 # the manager announces itself before it handles map requests
            return 0
        fi
        sleep 0.05
    done
    fail "the window manager did not start"
}

# Starts the program in the background; its pid in APP_PID, its exit code
# later in $WORK/exit.
start_program() {
    rm -f "$WORK/exit" "$WORK/pid"
    ( "$@" "$PROGRAM" >"$WORK/stdout" 2>"$WORK/stderr" &
      echo $! >"$WORK/pid"
      code=0; wait $! || code=$?
      echo "$code" >"$WORK/exit" ) &
    for _ in $(seq 100); do [[ -s $WORK/pid ]] && break; sleep 0.01; done
    APP_PID=$(cat "$WORK/pid")
}

viewable() { xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

# Ids of the windows titled exactly $1; with --visible only viewable ones.
find_windows() {
    local id
    for id in $(xdotool search --name "^$1\$" 2>/dev/null || true); do
        [[ ${2:-} == --visible ]] && ! viewable "$id" && continue
        echo "$id"
    done
}

# The id of the window titled exactly $1, waiting up to 20 s.
wait_window() {
    local id
    for _ in $(seq 200); do
        id=$(find_windows "$@" | head -n 1)
        [[ -n $id ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled '$1'"
}

window_visible() { [[ -n $(find_windows "$1" --visible) ]]; }

# Exit code of the program, waiting at most 10 s.
wait_exit() {
    for _ in $(seq 200); do
        [[ -s $WORK/exit ]] && { cat "$WORK/exit"; return 0; }
        sleep 0.05
    done
    fail "the program did not end"
}

# "x y" of the window manager's frame and "w h" of the client area.
frame_origin() {
    local info ax ay rx ry
    info=$(xwininfo -id "$1")
    ax=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
    ay=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
    rx=$(awk '/Relative upper-left X/ {print $4}' <<<"$info")
    ry=$(awk '/Relative upper-left Y/ {print $4}' <<<"$info")
    echo "$((ax - rx)) $((ay - ry))"
}
client_size() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(awk '/Width:/ {print $2}' <<<"$info") $(awk '/Height:/ {print $2}' <<<"$info")"
}

wm_state() { xprop -id "$1" WM_STATE 2>/dev/null | awk -F': ' '/window state/ {print $2}'; }
net_wm_state() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }

# Waits until the condition (a command line, evaluated afresh each time) holds, 10 s at most.
eventually() {
    for _ in $(seq 100); do eval "$1" && return 0; sleep 0.1; done
    return 1
}

screenshot() { xwd -silent -id "$1" >"$WORK/shot.xwd"; echo "$WORK/shot.xwd"; }
pixel() { "$XWD_PIXEL" "$1" "$2" "$3"; }
