#!/usr/bin/env bash
# The real program under Xvfb, in a home of its own: the first start's
# notice is answered, the window titled "No project - VelomarTM" opens on
# the task selection page, a window dump is taken once the page is drawn and
# compared with the page's golden picture (pages_tests, XvfbScreenshot.*),
# then File -> Quit ends the program with status 0. With --xvfb first it
# runs itself under xvfb-run on a display number of its own. Every wait is
# bounded.
#     task_page_xvfb_test.sh [--xvfb] <velomar> <pages_tests>
set -u
. "$(dirname "$0")/../support/xvfb_common.sh" "$@"

program=$(realpath "$1")
tests=$(realpath "$2")
work=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
export HOME=$work XDG_DATA_HOME=$work/data NO_AT_BRIDGE=1

(cd "$work" && exec "$program") > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
wid=$(find_window '^Notice$' 60)
[ -n "$wid" ] || { echo "FAIL: no first-start notice"; cat "$work/err.txt"; exit 1; }
xdo windowfocus --sync "$wid"
sleep 0.3
xdo key Return
wid=$(find_window '^No project - VelomarTM$' 60)
[ -n "$wid" ] || { echo "FAIL: no window titled 'No project - VelomarTM'"; cat "$work/err.txt"; exit 1; }

# The page is drawn once the timer runs; take dumps until one matches or
# the time is up.
result=1
for _ in $(seq 20); do
    sleep 0.5
    xwd -silent -id "$wid" -out "$work/shot.xwd" 2>/dev/null || continue
    if VELOMAR_XWD="$work/shot.xwd" "$tests" --gtest_filter='XvfbScreenshot.*' > "$work/compare.txt" 2>&1; then
        result=0
        break
    fi
done
[ "$result" = 0 ] || { echo "FAIL: the task page does not match its picture"; cat "$work/compare.txt"; }

xdo windowfocus --sync "$wid"
sleep 0.3
xdo mousemove --window "$wid" 15 10 click 1
sleep 0.5
xdo key Up Return
for _ in $(seq 200); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: File -> Quit did not end the program"
    result=1
else
    wait "$pid"
    status=$?
    pid=
    if [ "$status" != 0 ]; then
        echo "FAIL: the program ended with status $status"
        cat "$XDG_DATA_HOME/velomar/projects/briv.err" "$work/err.txt" 2>/dev/null | tail -40
        result=1
    fi
fi
[ "$result" = 0 ] && echo "PASS"
exit "$result"
