# Shared by the Xvfb scripts that drive the program by what it lists of its
# pane (VELOMAR_ITEM_BOXES, see shell/ShellApplication.h); sourced after
# xvfb_common.sh. The sourcing script sets `boxes` (the listing), `wid` (the
# main window), `errlog` (the program's error output, shown when a script
# stops) and `failures=0`, and calls pane_origin once the window shows.

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# stop MESSAGE: a failure after which going on makes no sense.
stop() {
    fail "$*"
    echo "--- the program's error output"
    tail -40 "$errlog" 2>/dev/null
    echo "--- what the pane showed last"
    grep -v -e '^ITEM' -e '^DRAG' "$boxes" 2>/dev/null | head -60
    exit 1
}

# state KEY: the value of a state line (PAGE, STATUS, LAMP, EDITOR, MARK;
# "-" for an empty one).
state() { awk -F'\t' -v k="$1" '$1 == k { print $2; exit }' "$boxes" 2>/dev/null; }

# wait_state KEY VALUE SECONDS
wait_state() {
    for _ in $(seq $(( $3 * 10 ))); do
        [ "$(state "$1")" = "$2" ] && return 0
        sleep 0.1
    done
    return 1
}

# records KIND ACTION [ARGUMENT [PART]]: the matching item records.
records() {
    awk -F'\t' -v k="$1" -v a="$2" -v g="${3:-}" -v p="${4:-}" '
        $1 == k && $2 == a && (g == "" || $3 == g) && (p == "" || $4 == p)' "$boxes" 2>/dev/null
}

# box KIND ACTION [ARGUMENT [PART]]: "x y" of the middle of the first match,
# in pane pixels; waits a little for it to show.
box() {
    local line
    for _ in $(seq 30); do
        line=$(records "$@" | head -n 1)
        if [ -n "$line" ]; then
            echo "$line" | awk -F'\t' '{ print int(($5 + $7) / 2), int(($6 + $8) / 2) }'
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# The pane's corner in the window.
pane_origin() {
    local line
    line=$(awk -F'\t' '$1 == "PANE" { print $2, $3; exit }' "$boxes" 2>/dev/null)
    [ -n "$line" ] || return 1
    pane_x=${line% *}
    pane_y=${line#* }
}

move_to() { xdo mousemove --window "$wid" $((pane_x + $1)) $((pane_y + $2)); }

# click KIND ACTION [ARGUMENT [PART]]: a click on the middle of the item.
click() {
    local at
    at=$(box "$@") || stop "no item '$*' on the page $(state PAGE)"
    # shellcheck disable=SC2086
    move_to $at
    sleep 0.1
    xdo click 1
    sleep 0.3
}

# menu NAME KEYS...: the menu's title clicked, an entry picked with the keys.
menu() {
    local name=$1
    shift
    xdo windowfocus --sync "$wid"
    click MENU "$name"
    sleep 0.3
    xdo key "$@"
    sleep 0.3
}

# view CANVAS: "x0 y0 x1 y1" of the canvas's viewport on the pane.
view() { awk -F'\t' -v n="$1" '$1 == "CANVAS" && $2 == n { print $3, $4, $5, $6; exit }' "$boxes" 2>/dev/null; }

# bars: "across down" of the pane's scroll bars, 1 where one shows.
bars() { awk -F'\t' '$1 == "BARS" { print $2, $3; exit }' "$boxes" 2>/dev/null; }

# editor_frame: "x0 y0 x1 y1" of the open editor's frame on the pane.
editor_frame() { awk -F'\t' '$1 == "EDITOR" && NF >= 6 { print $3, $4, $5, $6; exit }' "$boxes" 2>/dev/null; }

# settled: "PANE-WIDTH PANE-HEIGHT" once the pane and its bars are laid out
# as the program asked for them: the room is the window's width; the pane
# is the room less what the bars the program shows take of it (GTK shows a
# bar a moment after the program asks for it, so a pane listed without the
# bar's room is not settled yet); and the page's first canvas reaches the
# pane's right and bottom edges, inset by 2 (the program laid the page out
# to that pane). Empty while not so.
settled() {
    awk -F'\t' -v want="$1" '
        $1 == "PANE" { pw = $4; ph = $5 }
        $1 == "BARS" { across = $2; down = $3 }
        $1 == "ROOM" { rw = $2; rh = $3; bw = $4; bh = $5 }
        $1 == "CANVAS" && !seen { seen = 1; vx1 = $5; vy1 = $6 }
        END {
            if (rw == want && pw == rw - (down ? bw : 0) && ph == rh - (across ? bh : 0) &&
                vx1 == pw - 2 && vy1 == ph - 2)
                print pw, ph
        }' "$boxes" 2>/dev/null
}

# window_size WIDTH HEIGHT: the main window given that size, as a user
# drags its corner; true once the pane and its bars have settled at that
# width (see settled).
window_size() {
    xdo windowsize --sync "$wid" "$1" "$2"
    for _ in $(seq 100); do
        if [ -n "$(settled "$1")" ]; then
            pane_origin
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# untitled_dialog: the id of a shown window without a title that is a
# dialog: GTK's own untitled windows (1 x 1, or as large as the screen) are
# passed over.
untitled_dialog() {
    local w screen
    screen=$(xdo getdisplaygeometry 2>/dev/null)
    for w in $(xdo search --onlyvisible --name '^$' 2>/dev/null | grep -vx "$wid"); do
        local WIDTH=0 HEIGHT=0
        eval "$(xdo getwindowgeometry --shell "$w" 2>/dev/null | grep -E '^(WIDTH|HEIGHT)=[0-9]+$')"
        [ "$WIDTH" -gt 1 ] && [ "$HEIGHT" -gt 1 ] && [ "$WIDTH $HEIGHT" != "$screen" ] && echo "$w"
    done | tail -n 1
}

# find_dialog TITLE SECONDS: the id of the dialog of that title once it
# shows within the time, else nothing. The save question has no title: ""
# finds the shown dialog without one.
find_dialog() {
    local dialog=
    for _ in $(seq $(( $2 * 10 ))); do
        if [ -n "$1" ]; then
            dialog=$(xdo search --name "^$1\$" 2>/dev/null | head -n 1)
        else
            dialog=$(untitled_dialog)
        fi
        [ -n "$dialog" ] && break
        sleep 0.1
    done
    echo "$dialog"
}

# answer TITLE KEYS...: the dialog of that title shows (see find_dialog);
# the keys answer it; true once it has closed.
answer() {
    local dialog
    dialog=$(find_dialog "$1" 20)
    shift
    [ -n "$dialog" ] || return 1
    sleep 0.5
    xdo windowfocus --sync "$dialog"
    sleep 0.3
    xdo key "$@"
    for _ in $(seq 50); do
        xdo getwindowname "$dialog" > /dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
