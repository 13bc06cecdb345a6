#!/usr/bin/env bash
# The installed program runs from its prefix; with its ADO registration
# removed, start-up fails in the "Application Error" box while no window of
# the program is visible, and OK ends it with exit code 1.
source "$(dirname "$0")/lib.sh"
BUILD_DIR=${BUILD_DIR:?the build tree to install from}
prefix="$WORK/prefix"
cmake --install "$BUILD_DIR" --prefix "$prefix" >"$WORK/install.log" || fail "install failed: $(cat "$WORK/install.log")"
PROGRAM="$prefix/bin/dbfront"
[[ -x $PROGRAM ]] || fail "no installed program"
[[ -f $prefix/share/applications/dbfront.desktop ]] || fail "no desktop entry"
start_display

start_program env -u STARTUP_SHOW_WINDOW
win=$(wait_window Form1 --visible)
xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
code=$(wait_exit); [[ $code == 0 ]] || fail "installed copy: exit code $code"

registration="$prefix/lib/dbfront/com-classes.reg"
[[ -f $registration ]] || fail "no registration file in the installed copy"
grep -vi "00000514-0000-0010-8000-00AA006D2EA4" "$registration" >"$WORK/reg" || true
cp "$WORK/reg" "$registration"
start_program env -u STARTUP_SHOW_WINDOW
box=$(wait_window "Application Error" --visible)
window_visible Form1 && fail "the main window is visible behind the start-up failure box"
xdotool windowactivate --sync "$box" key --clearmodifiers Return
code=$(wait_exit); [[ $code == 1 ]] || fail "exit code $code after the failure box, expected 1"
echo "installed copy: ok"
