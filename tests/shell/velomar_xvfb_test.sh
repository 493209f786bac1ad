#!/usr/bin/env bash
# Starts the real program under Xvfb in a home of its own and drives it with
# xdotool as a new user would:
#   the first start tells in a notice that the preference file will be
#   created (dismissed with Return); the main window opens titled "No project
#   - VelomarTM" on the page "PAGE_MAIN" (its canvas framed at the pane's left
#   edge) and keeps its 1000 px width;
#   Options -> Edit preferences shows the preferences page, whose Ok returns
#   to a pane pixel-equal to the one before; so do Help -> About and a click
#   on empty space there;
#   the font field of the preferences page, its choice list and "14" make the
#   page's texts larger;
#   File -> Save as with a path typed into the file dialog puts the path into
#   the title and writes the project;
#   File -> Quit asks nothing, ends with status 0 and leaves the preference
#   files (the font 14 kept; the Imperial temperatures in degrees
#   Fahrenheit with their degree sign) in the program directory and the
#   listing of the variables in the projects directory;
#   a second start (its directories and files made by the first) asks
#   nothing, and File -> Open of the saved project shows its path in the
#   title.
# Pictures of the pane come from velomar_shot (the second argument). With
# --xvfb first it runs itself under xvfb-run on a display number of its own,
# trying another number when the server cannot start there. Every wait is
# bounded.
set -u
. "$(dirname "$0")/../support/xvfb_common.sh" "$@"

program=$(realpath "$1")
shot_program=$(realpath "$2")
work=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
export HOME=$work XDG_DATA_HOME=$work/data NO_AT_BRIDGE=1

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# wait_for_page WINDOW SECONDS: true once the drawing pane shows a page
# (its canvas's frame down the pane's left edge).
wait_for_page() {
    for _ in $(seq $(( $2 * 4 ))); do
        "$shot_program" "$1" --pane > /dev/null 2>&1 && return 0
        sleep 0.25
    done
    return 1
}

# shot pane|window FILE: a picture of the page shown in the drawing pane
# (its top row in the window becomes $pane_top) or of the whole window. The
# pointer is moved out of the pane first so that no hover picture shows.
shot() {
    xdo mousemove --window "$wid" 995 695
    sleep 0.3
    if [ "$1" = window ]; then
        "$shot_program" "$wid" "$2"
        return
    fi
    local geometry
    geometry=$("$shot_program" "$wid" --pane) || return 1
    pane_top=$(echo "$geometry" | awk '{print $2}')
    "$shot_program" "$wid" --pane "$2"
}

# wait_shot SECONDS pane|window FILE same|differs: true once the picture is
# (or is no longer) the one in FILE.
wait_shot() {
    for _ in $(seq $(( $1 * 4 ))); do
        if shot "$2" "$work/now.ppm"; then
            if cmp -s "$work/now.ppm" "$3"; then
                [ "$4" = same ] && return 0
            else
                [ "$4" = differs ] && return 0
            fi
        fi
        sleep 0.25
    done
    return 1
}

# A click at a point of the page (pane coordinates).
click_page() {
    xdo mousemove --window "$wid" "$1" $((pane_top + $2)) click 1
    sleep 0.3
}

# menu X KEYS...: opens the menu whose title lies at X in the menu bar and
# picks an entry with the keys.
menu() {
    local x=$1
    shift
    xdo windowfocus --sync "$wid"
    xdo mousemove --window "$wid" "$x" 10 click 1
    sleep 0.5
    xdo key "$@"
    sleep 0.3
}
FILE_MENU=15
OPTIONS_MENU=70
HELP_MENU=127

# wait_title TITLE SECONDS: true once the main window's title reads TITLE.
wait_title() {
    for _ in $(seq $(( $2 * 10 ))); do
        [ "$(xdo getwindowname "$wid" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# start RUN: starts the program, answers the first start's notice, finds the
# main window ($wid) on its main page.
start() {
    local run=$1
    (cd "$work" && exec "$program") > "$work/out$run.txt" 2> "$work/err$run.txt" &
    pid=$!
    wid=
    if [ "$run" = 1 ]; then
        local notice
        notice=$(find_window '^Notice$' 60)
        if [ -z "$notice" ]; then
            fail "start 1: no notice that the preference file will be created"
        else
            xdo windowfocus --sync "$notice"
            sleep 0.3
            xdo key Return
        fi
    fi
    wid=$(find_window '^No project - VelomarTM$' 60)
    if [ -z "$wid" ]; then
        fail "start $run: no window titled 'No project - VelomarTM'"
        cat "$work/err$run.txt"
        return 1
    fi
    local title
    title=$(xdo getwindowname "$wid")
    [ "$title" = "No project - VelomarTM" ] || fail "start $run: title reads '$title'"
    wait_for_page "$wid" 30 || fail "start $run: the main page is not drawn"
    # The toolbar fits: the window keeps the width it was made with.
    local width
    width=$(xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "$width" = 1000 ] || fail "start $run: the window is '$width' pixels wide, not 1000"
}

# quit RUN: File -> Quit (its last entry) ends the program with status 0,
# asking nothing.
quit() {
    local run=$1
    menu $FILE_MENU Up Return
    wait_exit 20
    [ "$status" = running ] || pid=
    [ "$status" = "0" ] || fail "start $run: File -> Quit ended with status $status"
    if grep -q "CRITICAL" "$work/err$run.txt"; then
        fail "start $run: GTK reported a critical error"
        cat "$work/err$run.txt"
    fi
}

project=$work/Cold\ store.zel

# --- First start: the side pages, the font size, Save as, Quit.
if start 1; then
    shot pane "$work/main.ppm" || fail "no page in the pane"
    shot window "$work/main-window.ppm"

    menu $OPTIONS_MENU Down Return
    wait_shot 5 pane "$work/main.ppm" differs || fail "Options -> Edit preferences shows no other page"
    shot pane "$work/preferences.ppm"
    click_page 150 246  # Ok
    wait_shot 5 pane "$work/main.ppm" same || fail "Ok of the preferences page does not give back the main page"

    # The about page (its controls differ from the main page's), and a click
    # on empty space there.
    menu $HELP_MENU Down Return
    wait_shot 5 window "$work/main-window.ppm" differs || fail "Help -> About changes nothing"
    click_page 700 400
    wait_shot 5 pane "$work/main.ppm" same || fail "a click on the about page does not give back the main page"
    wait_shot 5 window "$work/main-window.ppm" same || fail "the window is not as before the about page"

    # The font field, its choice list (the present value, then 10, 12, 14)
    # and 14: the page is laid out again with larger texts.
    menu $OPTIONS_MENU Down Return
    wait_shot 5 pane "$work/preferences.ppm" same || fail "the preferences page is not the same the second time"
    click_page 381 90
    wait_shot 5 pane "$work/preferences.ppm" differs || fail "a click on the font field opens no choice list"
    click_page 377 143
    shot pane "$work/font14.ppm"
    click_page 150 276  # Ok, lower down with the larger texts
    wait_shot 5 pane "$work/font14.ppm" differs || fail "Ok of the preferences page at font 14 does not go back"
    menu $OPTIONS_MENU Down Return
    wait_shot 5 pane "$work/font14.ppm" same || fail "the preferences page at font 14 is not as it was"
    cmp -s "$work/font14.ppm" "$work/preferences.ppm" && fail "choosing 14 in the font field changes nothing"
    click_page 150 276

    menu $FILE_MENU Down Down Down Down Return
    file_dialog "Save File As" "$project" || fail "no file dialog 'Save File As'"
    wait_title "$project - VelomarTM" 20 || fail "after Save as the title reads '$(xdo getwindowname "$wid")'"
    grep -qx '_BRIV.INFO "Info text"' "$project" 2>/dev/null || fail "the saved project lacks _BRIV.INFO"
    quit 1
fi
[ -d "$XDG_DATA_HOME/velomar/program" ] || fail "no program directory"
[ -d "$XDG_DATA_HOME/velomar/projects" ] || fail "no projects directory"
for file in program/briv.prf program/briv.pru projects/briv.dmp; do
    [ -s "$XDG_DATA_HOME/velomar/$file" ] || fail "no $file after File -> Quit"
done
grep -qx '_PREF.LANGUAGE "UK"' "$XDG_DATA_HOME/velomar/program/briv.prf" ||
    fail "briv.prf does not keep the language"
grep -qx '_PREF.FONT "14"' "$XDG_DATA_HOME/velomar/program/briv.prf" ||
    fail "briv.prf does not keep the font size 14"
# Imperial temperatures and their differences in degrees Fahrenheit, with
# the degree sign (byte 0xB0 of the program's code page) as degrees Celsius.
for line in $'T_TEMP\t\xb0C\t\xb0F' $'T_DTEMP\tK\t\xb0F'; do
    LC_ALL=C grep -qxF "$line" "$XDG_DATA_HOME/velomar/program/briv.pru" ||
        fail "briv.pru lacks the line '$(echo "$line" | iconv -f WINDOWS-1252 -t UTF-8 | tr '\t' ' ')'"
done
if [ -e "$XDG_DATA_HOME/velomar/projects/briv.err" ]; then
    grep -q FATAL "$XDG_DATA_HOME/velomar/projects/briv.err" && fail "fatal error records at start"
fi

# --- Second start: File -> Open of the saved project.
if start 2; then
    menu $FILE_MENU Down Down Return
    # Closing the present project shows the task selection, a page of the
    # application: until the application has it, a notice says it is unknown.
    # Its OK (the left button at the bottom) is clicked rather than Return
    # typed, whose release would reach the file dialog that opens at once.
    notice=$(find_window '^Notice$' 3)
    if [ -n "$notice" ]; then
        size=$(xdo getwindowgeometry "$notice" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p')
        xdo mousemove --window "$notice" $(( ${size% *} / 4 )) $(( ${size#* } - 15 )) click 1
    fi
    # the project, first in the home directory
    file_dialog "Open file" || fail "no file dialog 'Open file'"
    wait_title "$project - VelomarTM" 20 || fail "after Open the title reads '$(xdo getwindowname "$wid")'"
    quit 2
fi

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
