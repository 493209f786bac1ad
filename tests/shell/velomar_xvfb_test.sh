#!/usr/bin/env bash
# Starts the real program under Xvfb in a home of its own and drives it with
# xdotool: the first start tells in a notice that the preference file will be
# created (dismissed with Return), the main window opens titled "No project -
# VelomarTM", File -> Quit ends it with status 0 and leaves the preference
# and unit-preference files in the program directory and the listing of the
# variables in the projects directory; a second start (its directories and
# files made by the first) asks nothing and works the same. With --xvfb
# first it runs itself under xvfb-run on a display number of its own, trying
# another number when the server cannot start there. Every wait is bounded.
set -u
if [ "${1:-}" = "--xvfb" ]; then
    shift
    marker=$(mktemp)
    for attempt in 1 2 3; do
        rm -f "$marker"
        xvfb-run -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" \
            env VELOMAR_XVFB_MARKER="$marker" bash "$0" "$@"
        status=$?
        if [ -e "$marker" ]; then
            rm -f "$marker"
            exit "$status"
        fi
        echo "the X server did not start (attempt $attempt)"
    done
    exit 1
fi
[ -n "${VELOMAR_XVFB_MARKER:-}" ] && : > "$VELOMAR_XVFB_MARKER"

program=$(realpath "$1")
work=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
export HOME=$work XDG_DATA_HOME=$work/data NO_AT_BRIDGE=1

xdo() { timeout 10 xdotool "$@"; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# find_window TITLE-REGEX SECONDS: the id of the first window so named.
find_window() {
    local id=
    for _ in $(seq $(( $2 * 10 ))); do
        id=$(xdo search --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}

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

# One run: on the first start the preference notice is dismissed, the
# window opens with its title, File -> Quit ends the program.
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
    xdo windowfocus --sync "$wid"
    sleep 0.5
    # File is the first menu; Quit its sixth entry.
    xdo mousemove --window "$wid" 15 10 click 1
    sleep 0.5
    xdo key Down Down Down Down Down Down Return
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
