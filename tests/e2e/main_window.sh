#!/usr/bin/env bash
# The main window as a user meets it: title, class, place and size, the
# classic frame controls in a screenshot, and closing it.
source "$(dirname "$0")/lib.sh"
start_display
start_program env -u STARTUP_SHOW_WINDOW
win=$(wait_window Form1 --visible)

xprop -id "$win" WM_CLASS | grep -qi dbfront || fail "WM_CLASS does not name the program: $(xprop -id "$win" WM_CLASS)"
# The taskbar entry shows the application title taken from the file name.
xprop -id "$win" _NET_WM_ICON_NAME | grep -q '"Dbfront"' || fail "icon name is not the title: $(xprop -id "$win" _NET_WM_ICON_NAME)"
eventually 'test "$(client_size "$win")" = "829 555"' || fail "client area $(client_size "$win"), expected 829 555"
eventually 'test "$(frame_origin "$win")" = "125 130"' || fail "frame at $(frame_origin "$win"), expected 125 130"

sleep 0.5 # let the first paint finish
shot=$(screenshot "$win")
face=D4D0C8 highlight=FFFFFF shadow=808080
check() { # x y colour what
    local got; got=$(pixel "$shot" "$1" "$2")
    [[ $got == "$3" ]] || fail "$4: pixel ($1,$2) is $got, expected $3"
}
check 0 0 $highlight "top margin panel, top-left bevel"
check 400 24 $shadow "top margin panel, bottom bevel"
check 0 100 $highlight "left margin panel, left bevel"
check 24 100 $shadow "left margin panel, right bevel"
check 804 100 $highlight "right margin panel, left bevel"
check 828 100 $shadow "right margin panel, right bevel"
check 5 511 $highlight "bottom margin panel, top bevel"
check 5 535 $shadow "bottom margin panel, bottom bevel"
check 25 300 $highlight "central panel, left bevel"
check 803 300 $shadow "central panel, right bevel"
no_text() { # l t r b what
    local n; n=$("$XWD_PIXEL" "$shot" --count-other $face "$1" "$2" "$3" "$4")
    [[ $n == 0 ]] || fail "$5: $n pixels other than the face colour"
}
no_text 1 1 828 24 "top margin panel"
no_text 1 512 828 535 "bottom margin panel"
no_text 1 26 24 510 "left margin panel"
no_text 805 26 828 510 "right margin panel"
no_text 1 539 800 554 "status bar"
grip=$("$XWD_PIXEL" "$shot" --count-other $face 817 543 829 555)
(( grip > 0 )) || fail "no size grip in the status bar's corner"

# The work area: the calendar's title band (clActiveCaption) at its stored
# place, captions in the tab row and on the button.
title=0A246A
count_of() { # colour l t r b: pixels of that colour
    local other total
    other=$("$XWD_PIXEL" "$1" --count-other "$2" "$3" "$4" "$5" "$6")
    total=$(( ($5 - $3) * ($6 - $4) ))
    echo $(( total - other ))
}
(( $(count_of "$shot" $title 607 30 798 60) > 200 )) || fail "no calendar title band at the stored place"
(( $("$XWD_PIXEL" "$shot" --count-other $face 33 192 300 208) > 20 )) || fail "no tab captions in the tab row"
(( $("$XWD_PIXEL" "$shot" --count-other $face 36 479 105 497) > 20 )) || fail "nothing drawn on the button"

# Wider by 171 pixels: the central panel is 950 wide, the calendar moves to 756.
xdotool windowsize --sync "$win" 1000 555
eventually 'test "$(client_size "$win")" = "1000 555"' || fail "the window did not take the new size"
sleep 0.5
shot=$(screenshot "$win")
(( $(count_of "$shot" $title 781 30 972 60) > 200 )) || fail "no calendar title band at its new place"
(( $(count_of "$shot" $title 607 30 700 60) == 0 )) || fail "the calendar title band is still at the stored place"

# Nothing connects to the database server: no TCP socket of the program's.
inodes=$(ls -l /proc/"$APP_PID"/fd 2>/dev/null | sed -n 's/.*socket:\[\([0-9]*\)\].*/\1/p')
[[ -n $inodes ]] || fail "cannot see the program's sockets"
for inode in $inodes; do
    awk -v i="$inode" 'NR > 1 && $10 == i { found = 1 } END { exit !found }' /proc/net/tcp /proc/net/tcp6 2>/dev/null \
        && fail "the program has a TCP socket open (inode $inode)"
done
window_visible "Login" && fail "a login dialog is shown"

xdotool windowactivate --sync "$win" key --clearmodifiers alt+F4
code=$(wait_exit)
[[ $code == 0 ]] || fail "exit code $code after closing, expected 0"
echo "main window: ok"
