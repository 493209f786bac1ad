#!/usr/bin/env bash
# A save into a folder the program may not write, in the real program under
# Xvfb, driven with xdotool as a user drives it:
#   the project is saved as plant.zel into a folder, a task is chosen (the
#   project is changed: "#" in the status line), the folder is made
#   read-only; File -> Save shows a notice, the program runs on with the
#   project still marked unsaved and the saved file as it was;
#   File -> Open of the project file cut short: a notice, and the project
#   open stays as it was;
#   File -> Quit, Yes to the save question: the save fails again, the notice
#   shows, and the program does not end;
#   File -> Quit, No: the program ends with status 0.
# As root the program would write anywhere: it runs without the capabilities
# that pass over file permissions (setpriv), and the test is skipped (77)
# where they cannot be dropped. With --xvfb first it runs itself under
# xvfb-run (see ../support/xvfb_common.sh). Every wait is bounded.
set -u
. "$(dirname "$0")/../support/xvfb_common.sh" "$@"

program=$(realpath "$1")
work=$(mktemp -d)
pid=
finish() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap finish EXIT
boxes=$work/boxes.txt
export HOME=$work XDG_DATA_HOME=$work/data NO_AT_BRIDGE=1 VELOMAR_ITEM_BOXES=$boxes

run=()
if [ "$(id -u)" = 0 ]; then
    run=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner --)
    mkdir -p "$work/probe" && chmod 555 "$work/probe"
    if ! "${run[@]}" true 2>/dev/null || "${run[@]}" touch "$work/probe/x" 2>/dev/null; then
        echo "SKIP: the file permissions cannot be made to bind the program"
        exit 77
    fi
fi

failures=0
errlog=$work/err.txt
. "$(dirname "$0")/../support/item_boxes.sh"

(cd "$work" && exec "${run[@]}" "$program") > "$work/out.txt" 2> "$work/err.txt" &
pid=$!
answer Notice Return || stop "no notice that the preference file will be created"
wid=$(find_window '^No project - VelomarTM$' 60)
[ -n "$wid" ] || stop "no main window"
wait_state PAGE PAGE_TASK_SELECT 30 || stop "the task page does not show"
pane_origin || stop "the pane's place is not listed"

mkdir -p "$work/plants"
project=$work/plants/plant.zel
menu MENU_FILE Down Down Down Down Return
file_dialog "Save File As" "$project" || stop "no file dialog 'Save File As'"
for _ in $(seq 200); do
    [ "$(xdo getwindowname "$wid")" = "$project - VelomarTM" ] && break
    sleep 0.1
done
[ "$(xdo getwindowname "$wid")" = "$project - VelomarTM" ] || stop "Save as does not name the project"
wait_state MARK - 20 || fail "the saved project is marked unsaved"
[ -s "$project" ] || stop "Save as wrote no project"
cp "$project" "$work/saved.zel"

click CLICK ACTION_SELECT_TASK TASK_SERIES
wait_state MARK "#" 20 || fail "choosing a task does not mark the project unsaved"
chmod 555 "$work/plants"

# File -> Save: the notice, then the program as it was.
menu MENU_FILE Down Down Down Return
answer Notice Return || fail "a save into the read-only folder shows no notice"
sleep 1
kill -0 "$pid" 2>/dev/null || stop "the program ended after the failed save"
[ "$(xdo getwindowname "$wid")" = "$project - VelomarTM" ] ||
    fail "after the failed save the title reads '$(xdo getwindowname "$wid")'"
wait_state MARK "#" 5 || fail "after the failed save the project is not marked unsaved"
cmp -s "$project" "$work/saved.zel" || fail "the failed save changed the saved file"
[ "$(ls "$work/plants")" = plant.zel ] || fail "the failed save left files behind: $(ls "$work/plants")"

# The project file cut short (as a broken copy leaves it): File -> Open, No to
# the save question, the file picked: a notice, and the project open stays as
# it was, unsaved, on its page; no other box comes.
head -c $(($(stat -c %s "$work/saved.zel") / 2)) "$work/saved.zel" > "$project"
page=$(state PAGE)
menu MENU_FILE Down Down Return
answer "" Tab Return || fail "Open asks no save question"
file_dialog "Open file" || stop "no file dialog 'Open file'"
answer Notice Return || fail "opening the cut-short file shows no notice"
sleep 1
kill -0 "$pid" 2>/dev/null || stop "the program ended after opening the cut-short file"
other=$(xdo search --onlyvisible --name '.' 2>/dev/null | grep -vx "$wid" |
        while read -r w; do xdo getwindowname "$w" 2>/dev/null; done | grep -v '^$')
[ -z "$other" ] || fail "opening the cut-short file shows more: $other"
[ "$(xdo getwindowname "$wid")" = "$project - VelomarTM" ] ||
    fail "after the refused Open the title reads '$(xdo getwindowname "$wid")'"
wait_state MARK "#" 5 || fail "after the refused Open the project is not marked unsaved"
[ "$(state PAGE)" = "$page" ] || fail "after the refused Open the page is $(state PAGE), not $page"
cat "$work/saved.zel" > "$project"

# Quit, Yes: the save fails, the notice shows, the program runs on.
menu MENU_FILE Up Return
answer "" Return || fail "Quit asks no save question"
answer Notice Return || fail "the save of Quit shows no notice"
sleep 1
kill -0 "$pid" 2>/dev/null || stop "Quit ended the program though its save failed"
wait_state MARK "#" 5 || fail "after Quit's failed save the project is not marked unsaved"

# Quit, No: the program ends.
menu MENU_FILE Up Return
answer "" Tab Return || fail "the second Quit asks no save question"
wait_exit 30
[ "$status" = 0 ] || fail "Quit with No ends with status $status"
[ "$status" = running ] || pid=
cmp -s "$project" "$work/saved.zel" || fail "the saved file changed"

[ "$failures" -eq 0 ] || exit 1
echo "PASS"
