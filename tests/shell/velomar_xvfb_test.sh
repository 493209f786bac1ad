#!/usr/bin/env bash
# Starts the real program under Xvfb in a home of its own and drives it with
# xdotool: the first start tells in a notice that the preference file will be
# created (dismissed with Return), the main window opens titled "No project -
# VelomarTM" on the page "PAGE_MAIN" (its canvas framed at the pane's left
# edge) and keeps its 1000 px width, File -> Quit ends it with status 0 and
# leaves the preference and unit-preference files in the program directory
# and the listing of the variables in the projects directory; a second start
# (its directories and files made by the first) asks nothing and works the
# same. With --xvfb first it runs itself under xvfb-run on a display number
# of its own, trying another number when the server cannot start there.
# Every wait is bounded.
set -u
. "$(dirname "$0")/../support/xvfb_common.sh" "$@"

program=$(realpath "$1")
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

# wait_exit SECONDS: sets `status` to the program's status once it has
# ended, or to "running" when it has not within the time.
wait_exit() {
    status=running
    for _ in $(seq $(( $1 * 10 ))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid"
            status=$?
            return
        fi
        sleep 0.1
    done
}

# dark_in_column XWD-FILE X: how many pixels of column X of a window dump
# (32 bits a pixel) are dark. The header's words are big-endian.
dark_in_column() {
    local words
    words=$(od -An -v -tu4 --endian=big -N 100 "$1" | tr -s ' \n' ' ')
    # header size, byte order, bytes a line, colour count
    set -- "$1" "$2" $(echo "$words" | awk '{print $1, $8, $13, $20}')
    od -An -v -tu1 -j $(($3 + $6 * 12)) -w"$5" "$1" | awk -v x="$2" -v order="$4" '
        { i = 4 * x + 1
          if (order == 0) { b = $i; g = $(i + 1); r = $(i + 2) } else { r = $(i + 1); g = $(i + 2); b = $(i + 3) }
          if (r < 80 && g < 80 && b < 80) n++ }
        END { print n + 0 }'
}

# wait_for_page WINDOW SECONDS: true once the left edge of the drawing pane
# shows the frame of the page's canvas (a dark line most of the pane high).
wait_for_page() {
    for _ in $(seq $(( $2 * 4 ))); do
        if xwd -silent -id "$1" -out "$work/shot.xwd" 2>/dev/null &&
            [ "$(dark_in_column "$work/shot.xwd" 1)" -ge 300 ]; then
            return 0
        fi
        sleep 0.25
    done
    return 1
}

# One run: on the first start the preference notice is dismissed, the
# window opens with its title on the main page, File -> Quit ends the program.
run_once() {
    local run=$1
    (cd "$work" && exec "$program") > "$work/out$run.txt" 2> "$work/err$run.txt" &
    pid=$!
    local wid
    if [ "$run" = 1 ]; then
        wid=$(find_window '^Notice$' 60)
        if [ -z "$wid" ]; then
            fail "start 1: no notice that the preference file will be created"
        else
            xdo windowfocus --sync "$wid"
            sleep 0.3
            xdo key Return
        fi
    fi
    wid=$(find_window '^No project - VelomarTM$' 60)
    if [ -z "$wid" ]; then
        fail "start $run: no window titled 'No project - VelomarTM'"
        cat "$work/err$run.txt"
        return
    fi
    local title
    title=$(xdo getwindowname "$wid")
    [ "$title" = "No project - VelomarTM" ] || fail "start $run: title reads '$title'"
    wait_for_page "$wid" 30 || fail "start $run: the main page is not drawn"
    # The toolbar fits: the window keeps the width it was made with.
    local width
    width=$(xdo getwindowgeometry "$wid" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')
    [ "$width" = 1000 ] || fail "start $run: the window is '$width' pixels wide, not 1000"
    xdo windowfocus --sync "$wid"
    sleep 0.5
    # File is the first menu; Quit its last entry (Up from the opened menu).
    xdo mousemove --window "$wid" 15 10 click 1
    sleep 0.5
    xdo key Up Return
    wait_exit 20
    [ "$status" = running ] || pid=
    [ "$status" = "0" ] || fail "start $run: File -> Quit ended with status $status"
    if grep -q "CRITICAL" "$work/err$run.txt"; then
        fail "start $run: GTK reported a critical error"
        cat "$work/err$run.txt"
    fi
}

run_once 1
[ -d "$XDG_DATA_HOME/velomar/program" ] || fail "no program directory"
[ -d "$XDG_DATA_HOME/velomar/projects" ] || fail "no projects directory"
for file in program/briv.prf program/briv.pru projects/briv.dmp; do
    [ -s "$XDG_DATA_HOME/velomar/$file" ] || fail "no $file after File -> Quit"
done
grep -qx '_PREF.LANGUAGE "UK"' "$XDG_DATA_HOME/velomar/program/briv.prf" ||
    fail "briv.prf does not keep the language"
if [ -e "$XDG_DATA_HOME/velomar/projects/briv.err" ]; then
    grep -q FATAL "$XDG_DATA_HOME/velomar/projects/briv.err" && fail "fatal error records at start"
fi
run_once 2

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
