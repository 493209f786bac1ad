# Shared by the scripts that start the real program under Xvfb; sourced
# with the script's own arguments:
#     . "$(dirname "$0")/../support/xvfb_common.sh" "$@"
# With --xvfb as the first argument the sourcing script runs again under
# xvfb-run on a display number of its own (another one when the server
# cannot start there) and ends with its status. Otherwise it gets xdo
# (xdotool, bounded) and find_window.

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

xdo() { timeout 10 xdotool "$@"; }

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
