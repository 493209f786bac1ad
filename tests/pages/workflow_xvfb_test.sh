#!/usr/bin/env bash
# The whole workflow in the real window, as a user goes through it: the
# program under Xvfb in a home of its own, on the shipped data, driven by
# xdotool.
#   1. task page -> "Components in series" -> flooded plant -> the wet
#      suction line -> continue -> the series page;
#   2. a stop valve, a horizontal tube and a bend dragged from the palette
#      onto the line;
#   3. the evaporating temperature clicked, -20 typed, Enter;
#   4. the recalculation field says "Up-to-date", the results show;
#   5. Results (toolbar) -> the report's page 1; its page label -> page 2;
#   6. Print to a PDF ("Print to File" of the print dialog), Save as a .zel
#      in the working directory, Quit;
#   7. a second start opens that file: the series page with the same three
#      components, up to date; Results again;
#   8. the window made 800 x 600, 1270 x 900 (xdotool windowsize) and
#      1000 x 700 again: the series page reaches the pane's right edge each
#      time, with bars only while it does not fit, also after the report
#      and back; the project is not marked changed;
#   9. New: the title reads "No project" as at the start, also after
#      Export (toolbar), which writes currentdata.scr;
#  10. the safety page for a type that may not protect the vessel: its
#      message keeps the page inside 1000 x 700 (no bar), and at 1000 x 700
#      and 800 x 600 the editor of a refused set pressure, with its hint,
#      stays inside the view.
# Checks: the .zel holds T_EVAP -20 and COMPLIST naming the three
# components in order; the result files of steps 5 and 7 are equal; the PDF
# has the report's page count and "Page 1 of n"; briv.err has no FATAL
# record.
#
# Where to click comes from the program itself: VELOMAR_ITEM_BOXES makes it
# list the current page, its recalculation state and the pane boxes of its
# bound items, menu titles and toolbar buttons (shell/ShellApplication.h).
# A menu's entries are walked with the keys.
#
# With SHOTS=<directory> in the environment, pictures of the pane are left
# there at the steps the user manual and the README show
# (tools/make_screenshots.sh). With LOOK=<directory>, pictures of the
# window at the steps 8 and 10, for looking at.
#     workflow_xvfb_test.sh [--xvfb] <velomar> <velomar_shot>
set -u
. "$(dirname "$0")/../support/xvfb_common.sh" "$@"

program=$(realpath "$1")
shot_program=$(realpath "$2")
work=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    if [ -n "${KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
trap finish EXIT
boxes=$work/run/boxes.txt
mkdir -p "$work/run"
export HOME=$work XDG_DATA_HOME=$work/run/data NO_AT_BRIDGE=1 VELOMAR_ITEM_BOXES=$boxes
shots=${SHOTS:-}
projects=$XDG_DATA_HOME/velomar/projects
project=$work/Workflow.zel

failures=0
errlog=
. "$(dirname "$0")/../support/item_boxes.sh"

# --- The pointer and the keys ------------------------------------------------

# drag FROM-X FROM-Y TO-X TO-Y: pressed, moved in steps, released.
drag() {
    move_to "$1" "$2"
    sleep 0.2
    xdo mousedown 1
    sleep 0.2
    for step in 1 2 3 4 5 6; do
        move_to $(($1 + ($3 - $1) * step / 6)) $(($2 + ($4 - $2) * step / 6))
        sleep 0.1
    done
    sleep 0.2
    xdo mouseup 1
    sleep 0.3
}

# A picture of the pane for the manual, when asked for, with the pointer
# moved out of the way.
picture() {
    [ -n "$shots" ] || return 0
    move_to 985 590
    sleep 0.5
    "$shot_program" "$wid" --pane "$shots/$1.png"
}

# A picture of the window for looking at, when LOOK=<directory> is set.
look() {
    [ -n "${LOOK:-}" ] || return 0
    move_to 5 5
    sleep 0.5
    "$shot_program" "$wid" "$LOOK/$1.png"
}

# wait_bars "ACROSS DOWN": true once the scroll bars show so.
wait_bars() {
    for _ in $(seq 50); do
        [ "$(bars)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_view CANVAS RIGHT: true once the canvas's view ends at RIGHT.
wait_view() {
    for _ in $(seq 50); do
        [ "$(view "$1" | cut -d' ' -f3)" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_title TITLE: true once the main window's title reads TITLE.
wait_title() {
    for _ in $(seq 100); do
        [ "$(xdo getwindowname "$wid" 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# no_to_save_question SECONDS: No to "Do you want to save?" when it is
# asked within the time.
no_to_save_question() {
    [ -z "$(find_dialog "" "$1")" ] || answer "" Tab Return
}

# The components standing in the series line: their identifiers in order.
listed_models() { awk -F'\t' '$1 == "DRAG" && $3 ~ /\.MODEL_[0-9]+$/ { print $2 }' "$boxes" 2>/dev/null; }

# wait_models N SECONDS: true once N components stand in the line.
wait_models() {
    for _ in $(seq $(( $2 * 10 ))); do
        [ "$(listed_models | wc -l)" = "$1" ] && return 0
        sleep 0.1
    done
    return 1
}

# start RUN: the program started in the working directory, its window found
# on the task selection page.
start() {
    run=$1
    errlog=$work/run/err$run.txt
    (cd "$work" && exec "$program") > "$work/run/out$run.txt" 2> "$errlog" &
    pid=$!
    if [ "$run" = 1 ]; then
        local notice
        notice=$(find_window '^Notice$' 60)
        [ -n "$notice" ] || stop "start 1: no notice that the preference file will be created"
        xdo windowfocus --sync "$notice"
        sleep 0.3
        xdo key Return
    fi
    wid=$(find_window 'VelomarTM$' 60)
    [ -n "$wid" ] || stop "start $run: no main window"
    wait_state PAGE PAGE_TASK_SELECT 60 || stop "start $run: no task selection page"
    pane_origin || stop "start $run: the pane's place is not listed"
}

# report: Results on the toolbar, the report's first page, the result file.
report() {
    click TOOL ACTION_REPORT
    wait_state PAGE PAGE_REPORT 20 || stop "Results shows no report page"
}

# =============================================================================
# First start
# =============================================================================
start 1
picture task-page

# 1. The task, the plant, the line, continue.
click CLICK ACTION_SELECT_TASK TASK_SERIES
wait_state PAGE PAGE_SYSTEM_FLOOD 10 || stop "'Components in series' shows no flooded plant"
click CLICK ACTION_SELECT_LINE LINE_SUCTION_WET PIPE
box CLICK ACTION_GOTO_TASK > /dev/null || stop "choosing the wet suction line shows no continue button"
picture flooded-plant
click CLICK ACTION_GOTO_TASK
wait_state PAGE PAGE_SERIES 10 || stop "continue shows no series page"

# 2. Three types from the palette onto the line's end: a stop valve of the
# first group, then a horizontal tube and a bend of the pipe group, chosen
# in the group's choice list.
drop_on_line() {
    local from to
    from=$(box DRAG "$1") || stop "no '$1' in the palette"
    to=$(records DROP TXT_MOVING | head -n 1 | awk -F'\t' '{ print $7 - 6, int(($6 + $8) / 2) }')
    [ -n "$to" ] || stop "the line takes no drops"
    # shellcheck disable=SC2086
    drag $from $to
    wait_models "$2" 10 || stop "dropping '$1' gives $(listed_models | wc -l) components, not $2"
}
drop_on_line "TUW straight" 1
click EDIT GLOBVAR.KEY_GROUP
wait_state EDITOR GLOBVAR.KEY_GROUP 5 || stop "the palette's group field opens no choice list"
click CHOICE GLOBVAR.KEY_GROUP "Tubes, bends and fittings"
wait_state EDITOR - 5 || stop "the group's choice list stays open"
drop_on_line TUBH 2
drop_on_line 90-BEND 3

# 3. The evaporating temperature.
click EDIT GLOBVAR.T_EVAP
wait_state EDITOR GLOBVAR.T_EVAP 5 || stop "a click on the evaporating temperature opens no editor"
xdo type --delay 50 -- "-20"
xdo key Return
wait_state EDITOR - 5 || stop "Enter does not close the editor"

# 4. Up to date, with results.
sleep 0.5
wait_state STATUS Up-to-date 30 || stop "the recalculation field reads '$(state STATUS)'"
wait_state LAMP 0 5 || fail "the lamps are not green when up to date"
records EDIT GLOBVAR.T_EVAP | grep -q $'\t-20.0$' ||
    fail "the evaporating temperature shows '$(records EDIT GLOBVAR.T_EVAP | cut -f9)'"
models=$(listed_models)
picture series-page
click DRAG "$(echo "$models" | sed -n 1p)"
wait_state PAGE PAGE_COMPONENT 10 || stop "a click on the stop valve shows no component panel"
picture component-panel
click CLICK ACTION_CANCEL_MODEL
wait_state PAGE PAGE_SERIES 10 || stop "Cancel of the panel does not give the series page"

# 5. The report, page 1 and page 2.
report
# An unsaved project's files belong where the program started, its program
# directory, until the project is saved elsewhere.
result1=$XDG_DATA_HOME/velomar/program/Unnamed.zeo
[ -s "$result1" ] || stop "Results writes no result file $result1"
cp "$result1" "$work/first.zeo"
picture report-page-1
click CLICK ACTION_TOGGLE_REPORT_PAGE
sleep 1
picture report-page-2

# 6. Print to a PDF, Save as, Quit.
# The print dialog offers "Print to File", which writes output.pdf into the
# working directory, the projects directory.
pdf=$projects/output.pdf
click TOOL ACTION_PRINT_QUORVEL
dialog=$(find_window '^Print' 20)
[ -n "$dialog" ] || stop "Print shows no print dialog"
# Its Print button waits for the printers to be listed: "Print to File"
# and Print until the dialog has gone.
for _ in $(seq 30); do
    sleep 1
    xdo windowfocus --sync "$dialog" 2>/dev/null || break
    xdo mousemove --window "$dialog" 80 86 click 1 2>/dev/null  # the "Print to File" row
    sleep 0.3
    xdo key alt+p 2>/dev/null
    sleep 0.5
    xdo getwindowname "$dialog" > /dev/null 2>&1 || break
done
xdo getwindowname "$dialog" > /dev/null 2>&1 && stop "the print dialog does not print"
for _ in $(seq 300); do
    [ -s "$pdf" ] && break
    sleep 0.1
done
[ -s "$pdf" ] || fail "printing leaves no PDF"
wait_state PAGE PAGE_REPORT 20 || fail "after printing the page is $(state PAGE)"

menu MENU_FILE Down Down Down Down Return
file_dialog "Save File As" "$project" || stop "no file dialog 'Save File As'"
for _ in $(seq 200); do
    [ "$(xdo getwindowname "$wid" 2>/dev/null)" = "$project - VelomarTM" ] && break
    sleep 0.1
done
[ -s "$project" ] || stop "Save as writes no project"

menu MENU_FILE Up Return
wait_exit 30
[ "$status" = running ] || pid=
[ "$status" = 0 ] || fail "start 1: Quit ends with status $status"

# =============================================================================
# Second start: Open, the series page again, Results again.
# =============================================================================
start 2
menu MENU_FILE Down Down Return
file_dialog "Open file" || stop "no file dialog 'Open file'"
for _ in $(seq 200); do
    [ "$(xdo getwindowname "$wid" 2>/dev/null)" = "$project - VelomarTM" ] && break
    sleep 0.1
done
[ "$(xdo getwindowname "$wid")" = "$project - VelomarTM" ] ||
    stop "after Open the title reads '$(xdo getwindowname "$wid")'"
wait_state PAGE PAGE_SERIES 20 || stop "the opened project shows the page $(state PAGE), not the series page"
wait_models 3 10 || fail "the opened project shows $(listed_models | wc -l) components"
[ "$(listed_models)" = "$models" ] || fail "the opened line holds '$(listed_models | tr '\n' ' ')'"
wait_state STATUS Up-to-date 30 || fail "the opened project is not calculated: '$(state STATUS)'"
[ "$(state MARK)" = - ] || fail "the opened project is marked changed"
report
sleep 0.5
[ "$(state MARK)" = - ] || fail "the report marks the opened project changed"
result2=${project%.zel}.zeo
[ -s "$result2" ] || fail "Results writes no result file beside the project"

# 8. The window made smaller, then larger than it opened: the series page
# lays out to the window it is in, with a scroll bar only while it does not
# fit, also after leaving the page and coming back; the project stays as it
# was.
click TOOL ACTION_BACK
wait_state PAGE PAGE_SERIES 10 || stop "Back from the report shows the page $(state PAGE)"
window_size 800 600 || fail "made 800 x 600, the series page shows $(view SERIES)"
[ "$(bars)" = "1 1" ] || fail "the series page larger than 800 x 600 shows the bars '$(bars)'"
look series-800x600
window_size 1270 900 || fail "made 1270 x 900, the series page shows $(view SERIES), not up to the pane's edge"
wait_bars "0 0" || fail "the series page that fits 1270 x 900 shows the bars '$(bars)'"
look series-1270x900
report
click TOOL ACTION_BACK
wait_state PAGE PAGE_SERIES 10 || stop "Back from the report shows the page $(state PAGE)"
wait_view SERIES 1268 || fail "back on the series page at 1270 x 900, it shows $(view SERIES)"
wait_bars "0 0" || fail "back on the series page at 1270 x 900, the bars '$(bars)' show"
window_size 1000 700 || fail "made 1000 x 700 again, the series page shows $(view SERIES)"
[ "$(state MARK)" = - ] || fail "resizing the window marks the project changed"
report

# For the manual only: the single-component and safety-valve pages, each
# with a type chosen in its palette, from a new project. The single page
# shows the wet suction line, whose operating data fit the window's width
# (a line with condenser data is scrolled to across).
if [ -n "$shots" ]; then
    click TOOL ACTION_BACK
    wait_state PAGE PAGE_SERIES 10 || stop "Back from the report shows the page $(state PAGE)"
    click TOOL ACTION_NEW
    wait_state PAGE PAGE_TASK_SELECT 20 || stop "New shows the page $(state PAGE)"
    click CLICK ACTION_SELECT_TASK TASK_SINGLE
    wait_state PAGE PAGE_SYSTEM_FLOOD 10 || stop "'Single component' shows no flooded plant"
    click CLICK ACTION_SELECT_LINE LINE_SUCTION_WET PIPE
    click CLICK ACTION_GOTO_TASK
    wait_state PAGE PAGE_SINGLE 10 || stop "continue shows no single page"
    click CLICK ACTION_SET_SNGLTY "TUW straight"
    wait_state STATUS Up-to-date 30
    picture single-page
    for _ in 1 2 3 4; do
        [ "$(state PAGE)" = PAGE_TASK_SELECT ] && break
        click TOOL ACTION_BACK
        sleep 0.5
    done
    wait_state PAGE PAGE_TASK_SELECT 5 || stop "Back does not lead to the task page"
    click CLICK ACTION_SELECT_TASK TASK_SAFETY
    wait_state PAGE PAGE_SAFETY 10 || stop "'Safety valve' shows no safety page"
    click CLICK ACTION_SET_SNGLTY QAT
    wait_state STATUS Up-to-date 30
    picture safety-page
fi

# 9. New: the new project has no file, and the title says so as at the
# start; Export writes the current data and leaves the title as it is.
if [ "$(state PAGE)" = PAGE_REPORT ]; then
    click TOOL ACTION_BACK
    wait_state PAGE PAGE_SERIES 10 || stop "Back from the report shows the page $(state PAGE)"
fi
click TOOL ACTION_NEW
no_to_save_question 3
wait_state PAGE PAGE_TASK_SELECT 20 || stop "New shows the page $(state PAGE)"
wait_title "No project - VelomarTM" || fail "after New the title reads '$(xdo getwindowname "$wid")'"
rm -f "$projects/currentdata.scr"
click TOOL ACTION_KNAPP4
for _ in $(seq 50); do [ -s "$projects/currentdata.scr" ] && break; sleep 0.1; done
[ -s "$projects/currentdata.scr" ] || fail "Export writes no currentdata.scr"
wait_title "No project - VelomarTM" || fail "after Export the title reads '$(xdo getwindowname "$wid")'"

# 10. Texts at the window's edge: the safety page with the message that a
# type may not protect a vessel fits the window of 1000 x 700 (no bar);
# there and at 800 x 600 the hint of a refused set pressure stays inside the
# window.
click CLICK ACTION_SELECT_TASK TASK_SAFETY
wait_state PAGE PAGE_SAFETY 10 || stop "'Safety valve' shows no safety page"
click CLICK ACTION_SET_SNGLTY QEN
click EDIT SAFETY.FLAG_SF_MASS
wait_state EDITOR SAFETY.FLAG_SF_MASS 5 || stop "the mass-flow method opens no choice list"
click CHOICE SAFETY.FLAG_SF_MASS "Vessel size"
wait_state EDITOR - 5 || stop "the method's choice list stays open"
sleep 0.5
wait_state STATUS Up-to-date 30 || stop "the safety valve is not calculated: '$(state STATUS)'"
wait_bars "0 0" || fail "the safety page without a valve for the vessel needs the bars '$(bars)' at 1000 x 700"
look safety-no-valve-1000x700
for size in "1000 700" "800 600"; do
    window_size $size || fail "made ${size/ / x }, the safety page shows $(view SAFETY)"
    look safety-no-valve-${size/ /x}
    click EDIT SAFETY.PSET
    wait_state EDITOR SAFETY.PSET 5 || stop "a click on the set pressure opens no editor"
    xdo type 1
    xdo key Return
    sleep 0.5
    [ "$(state EDITOR)" = SAFETY.PSET ] || fail "a set pressure of 1 bar is taken"
    frame=$(editor_frame)
    right=$(view SAFETY | cut -d' ' -f3)
    [ -n "$frame" ] && [ "$(echo "$frame" | cut -d' ' -f3)" -le "$right" ] ||
        fail "at ${size/ / x } the refused set pressure's editor ($frame) reaches past the view's edge $right"
    look safety-hint-${size/ /x}
    xdo key Escape
    wait_state EDITOR - 5 || stop "Esc does not close the editor"
done
window_size 1000 700 || fail "made 1000 x 700 again, the safety page shows $(view SAFETY)"

# Leaving the changed project: Quit, No to the save question.
menu MENU_FILE Up Return
no_to_save_question 10
wait_exit 30
[ "$status" = running ] || pid=
[ "$status" = 0 ] || fail "start 2: Quit ends with status $status"

# =============================================================================
# The files
# =============================================================================
# The evaporating temperature as a number; the line's components in order,
# each saved with its type.
awk '$1 == "GLOBVAR.T_EVAP" { gsub(/"/, "", $2); exit !($2 + 0 == -20) }' "$project" ||
    fail "the project holds $(grep 'GLOBVAR.T_EVAP ' "$project")"
complist='COMPLIST "LINE_SUCTION_WET.MODEL_0 LINE_SUCTION_WET.MODEL_1 LINE_SUCTION_WET.MODEL_2"'
grep -qx "$complist" "$project" || fail "the project holds $(grep '^COMPLIST ' "$project")"
types=$(for i in 0 1 2; do
    sed -n "s/^LINE_SUCTION_WET.MODEL_$i.TYPEID \"\(.*\)\"$/\1/p" "$project"
done | tr '\n' ',')
[ "$types" = "TUW straight,TUBH,90-BEND," ] || fail "the line's components are of the types $types"

cmp -s "$work/first.zeo" "$result2" || {
    fail "the result files differ"
    diff "$work/first.zeo" "$result2" | head -20
}
if [ -s "$pdf" ]; then
    pages=$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')
    [ "${pages:-0}" -ge 2 ] || fail "the PDF has ${pages:-no} pages"
    pdftotext "$pdf" - | grep -q "Page 1 of $pages" || fail "the PDF lacks 'Page 1 of $pages'"
fi
for log in "$projects/briv.err" "$work/briv.err"; do
    [ -e "$log" ] && grep -q FATAL "$log" && { fail "FATAL records in $log"; cat "$log"; }
done
for run in 1 2; do
    grep -q "CRITICAL\|AddressSanitizer\|runtime error" "$work/run/err$run.txt" &&
        { fail "start $run reported errors"; head -40 "$work/run/err$run.txt"; }
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
