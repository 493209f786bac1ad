#!/usr/bin/env bash
# Drives the probe program (gui_probe) through the real GTK back end with
# xdotool. With --xvfb first it runs itself under xvfb-run, on a display
# of its own (tests/support/xvfb_common.sh). Every wait is bounded.
set -u
. "$(dirname "$0")/../../support/xvfb_common.sh" "$@"
probe=$1
work=$(mktemp -d)
log=$work/probe.log
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
# The log from the last mark on.
mark_at=0
mark() { mark_at=$(wc -l < "$log"); }
since_mark() { tail -n +"$((mark_at + 1))" "$log"; }
# wait_for PATTERN [SECONDS]: until a log line since the mark matches
# (extended regex).
wait_for() {
    local limit=$(( ${2:-10} * 10 ))
    for _ in $(seq "$limit"); do
        since_mark | grep -Eq "$1" && return 0
        sleep 0.1
    done
    return 1
}

# A home and working folder of its own: GTK's print dialog saves "Print to
# File" there.
(cd "$work" && HOME=$work exec "$probe") > "$log" 2> "$work/probe.err" &
pid=$!

wait_for '^REDRAW' 20 || { cat "$work/probe.err"; echo "FAIL: the probe did not draw"; exit 1; }
# find_window TITLE-REGEX: the id of the first window so named (waits up to
# five seconds; empty when none appears).
find_window() {
    local id=
    for _ in $(seq 50); do
        id=$(xdo search --name "$1" 2>/dev/null | head -n 1)
        [ -n "$id" ] && break
        sleep 0.1
    done
    echo "$id"
}
wid=$(find_window '^Probe')
[ -n "$wid" ] || { echo "FAIL: no probe window"; exit 1; }

# The title, converted from Windows-1252 (0xB0 is the degree sign).
title=$(xdo getwindowname "$wid")
[ "$title" = "Probe °C" ] || fail "title reads '$title'"

xdo windowfocus --sync "$wid"
sleep 0.3

# Keys with their codes and modifier flags (1 Shift, 4 Control).
check_key() {  # xdo key names, expected "code mods"
    mark
    # shellcheck disable=SC2086
    xdo key $1
    wait_for "^KEY $2\$" 5 || fail "key $1: expected KEY $2, got: $(since_mark | grep '^KEY' | tr '\n' ' ')"
}
check_key Tab "9 0"
check_key shift+Tab "9 1"
check_key ctrl+Home "65360 4"
check_key KP_Enter "13 0"
check_key BackSpace "8 0"
check_key Escape "27 0"
check_key Delete "127 0"
check_key Insert "65368 0"
check_key Page_Down "65366 0"
check_key F1 "65473 0"
check_key oslash "248 0"
check_key degree "176 0"
check_key EuroSign "128 0"
check_key shift+a "65 1"
check_key "dead_acute e" "233 0"   # a dead key composes its character
mark
xdo key Shift_L Control_L
sleep 0.5
since_mark | grep -q '^KEY' && fail "modifier keys alone reached the program"

# Clicks: button numbers and pane coordinates. The pane starts at the
# window's left edge, so x passes as it is; y moves by the menu bar and
# toolbar above the pane.
mark
xdo mousemove --window "$wid" 200 300 click 1
wait_for '^UP 200 [0-9]+ 1$' 5 || fail "left click: $(since_mark | tr '\n' ' ')"
y1=$(since_mark | grep '^DOWN 200 ' | tail -n 1 | cut -d' ' -f3)
mark
xdo mousemove --window "$wid" 250 320 click 3
wait_for '^UP 250 [0-9]+ 3$' 5 || fail "right click: $(since_mark | tr '\n' ' ')"
y2=$(since_mark | grep '^DOWN 250 ' | tail -n 1 | cut -d' ' -f3)
if [ -z "${y1:-}" ] || [ -z "${y2:-}" ]; then
    fail "no press logged"
    y1=233; y2=253
fi
[ $((y2 - y1)) -eq 20 ] || fail "pane y moved by $((y2 - y1)), expected 20"
top=$((300 - y1))   # the pane's top edge in the window
[ "$top" -gt 20 ] && [ "$top" -lt 200 ] || fail "pane top at $top"

# The wheel steps the vertical bar.
mark
xdo click 5
wait_for '^VSCROLL 1$' 5 || fail "wheel down"
xdo click 4
wait_for '^VSCROLL -1$' 5 || fail "wheel up"

# A toolbar button, just above the pane, and a menu entry.
mark
xdo mousemove --window "$wid" 30 $((top - 12)) click 1
wait_for '^CMD 2004 2$' 5 || fail "toolbar button: $(since_mark | grep -v MOTION | tr '\n' ' ')"
mark
xdo mousemove --window "$wid" 15 10 click 1
sleep 0.5
xdo key Down Return
wait_for '^CMD 2002 1$' 5 || fail "menu entry: $(since_mark | grep -v MOTION | tr '\n' ' ')"

# Ticks arrive.
ticks=$(grep -c '^TICK' "$log")
[ "$ticks" -ge 3 ] || fail "only $ticks ticks"

# A modal question answered with its No button (Alt+N); no tick runs while
# it is open, one follows, and the pane is drawn again after it closed.
xdo windowfocus --sync "$wid"
mark
xdo key F2
wait_for '^ASK$' 5 || fail "question not asked"
dialog=$(find_window '^Yes or No$')
if [ -n "$dialog" ]; then
    sleep 0.6   # ticks fall due meanwhile
    xdo windowfocus --sync "$dialog"
    xdo key alt+n
    wait_for '^ANSWER No$' 5 || fail "answer: $(since_mark | grep -v TICK | tr '\n' ' ')"
    wait_for '^ANSWER' 1
    since_mark | sed -n '/^ASK$/,/^ANSWER/p' | grep -q '^TICK' && fail "a tick ran while the question was open"
    sleep 0.5
    since_mark | sed -n '/^ANSWER/,$p' | grep -q '^TICK' || fail "no tick after the question"
    since_mark | sed -n '/^ANSWER/,$p' | grep -q '^REDRAW' || fail "the pane was not drawn after the question"
else
    fail "no question dialog"
fi

# A long handler that shows its drawing first (F5): a key typed meanwhile
# arrives after it, not inside it.
xdo windowfocus --sync "$wid"
mark
xdo key F5
wait_for '^PUMPED$' 5 || fail "the long handler did not pump"
xdo key b
wait_for '^KEY 98 0$' 10 || fail "the key typed during the long handler was lost"
since_mark | grep -E '^(LONG DONE|KEY 98 0)$' | head -n 1 | grep -q '^LONG DONE$' \
    || fail "a key ran inside the long handler: $(since_mark | grep -v -e TICK -e MOTION | tr '\n' ' ')"

# Printing (F4) through GTK's print dialog to its "Print to File" entry:
# one A4 page with the text where it was drawn.
xdo windowfocus --sync "$wid"
mark
xdo key F4
dialog=$(find_window '^Print$')
if [ -n "$dialog" ]; then
    sleep 0.5
    xdo windowfocus --sync "$dialog"
    xdo mousemove --window "$dialog" 80 86 click 1   # the "Print to File" row
    sleep 0.5
    xdo key alt+p
    if wait_for '^PRINT ' 10; then
        pdf=$(since_mark | grep '^PRINT ' | head -n 1 | cut -d' ' -f2-)
        [ "$pdf" = "$work/output.pdf" ] || fail "printed to '$pdf'"
        pdfinfo "$pdf" 2>/dev/null | grep -Eq 'Page size: +595.276 x 841.89 pts \(A4\)' || fail "not an A4 page"
        pdftotext "$pdf" - 2>/dev/null | grep -q 'Probe page' || fail "the page lacks its text"
    else
        fail "no print: $(since_mark | grep -v -e TICK -e MOTION | tr '\n' ' ')"
    fi
else
    fail "no print dialog"
fi

# A save dialog (F6) hands back a typed name of any length whole.
xdo windowfocus --sync "$wid"
mark
xdo key F6
dialog=$(find_window '^Save File As$')
if [ -n "$dialog" ]; then
    name="plant_$(printf 'x%.0s' $(seq 150))"
    sleep 0.5
    xdo windowfocus --sync "$dialog"
    xdo type "$name"
    # The chooser takes the name once it has read the folder: Return until
    # it answers.
    for _ in $(seq 10); do
        xdo key Return
        wait_for '^FILE ' 1 && break
    done
    wait_for '^FILE ' 1 || fail "no answer from the save dialog"
    since_mark | grep -qx "FILE $work/$name" || fail "save dialog gave: $(since_mark | grep '^FILE')"
else
    fail "no save dialog"
fi

# Quit (F3): the loop ends and the program returns 0.
xdo windowfocus --sync "$wid"
xdo key F3
for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
    fail "the probe did not quit"
else
    wait "$pid"
    rc=$?
    pid=
    [ "$rc" -eq 0 ] || { fail "probe exit status $rc"; cat "$work/probe.err"; }
    grep -q '^RESULT 0$' "$log" || fail "no result line"
fi

if [ "$failures" -ne 0 ]; then
    echo "--- probe log (without motion and ticks)"
    grep -v -e '^MOTION' -e '^TICK' "$log"
    exit 1
fi
echo "probe: all checks passed"
