#!/usr/bin/env bash
# Without a display the program says so and exits with a failure status.
set -u
err=$(env -u DISPLAY -u WAYLAND_DISPLAY timeout 30 "$1" 2>&1 >/dev/null)
rc=$?
if [ "$rc" -eq 0 ] || [ "$rc" -eq 124 ]; then
    echo "FAIL: exit status $rc without a display"
    exit 1
fi
case "$err" in
    *"cannot open the display"*) echo "no display: exit status $rc, said: $err" ;;
    *) echo "FAIL: no word about the display: $err"; exit 1 ;;
esac
