# Shared by the scripts that start the real program under Xvfb; sourced
# with the script's own arguments:
#     . "$(dirname "$0")/../support/xvfb_common.sh" "$@"
# With --xvfb as the first argument the sourcing script runs again under
# xvfb-run on a display number of its own (another one when the server
# cannot start there) and ends with its status. Otherwise it gets xdo
# (xdotool, bounded), find_window, wait_exit and file_dialog.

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
xdo() { timeout 10 xdotool "$@"; }

# The server has said it is ready; under heavy load a client may still be
# refused for a moment. Only a display that answers counts as started:
# otherwise the outer loop tries another one.
if [ -n "${VELOMAR_XVFB_MARKER:-}" ]; then
    answered=
    for _ in $(seq 50); do
        if xdo getdisplaygeometry > /dev/null 2>&1; then answered=yes; break; fi
        sleep 0.2
    done
    if [ -z "$answered" ]; then
        echo "the X server on $DISPLAY does not answer"
        exit 1
    fi
    : > "$VELOMAR_XVFB_MARKER"
fi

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

# wait_exit SECONDS: sets `status` to the status of the program $pid once it
# has ended, or to "running" when it has not within the time.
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

# file_dialog TITLE [PATH]: in the file dialog of that title types the path
# into the name field and confirms it; without a path picks the first file
# listed. The location field of the open dialog is left alone: under Xvfb
# without a window manager GTK warns as it opens. False when no such dialog
# shows.
file_dialog() {
    local dialog
    dialog=$(find_window "^$1\$" 20)
    [ -n "$dialog" ] || return 1
    # Keys that reach the dialog before it is fully up upset GTK.
    sleep 1
    xdo windowfocus --sync "$dialog"
    sleep 0.3
    if [ -n "${2:-}" ]; then
        xdo key ctrl+a
        xdo type --delay 20 "$2"
    else
        xdo key Down
    fi
    sleep 0.5
    xdo key Return
}
