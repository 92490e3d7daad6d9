#!/bin/bash
# The editor under Xvfb on a private session bus at scale 1 and at scale 2, the places of its
# controls read from the bus each time (atspi_positions_test.py), then compared. Exit 77
# (skipped) without the tools.
# Usage: atspi_positions_test.sh BIN_DIR SCRIPT_DIR
set -u
bin=$1
here=$2
for tool in xvfb-run dbus-run-session /usr/bin/python3; do
    command -v "$tool" >/dev/null || { echo "no $tool"; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no python3-pyatspi"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$bin/gridwerk-sample" "$work/prefix" >/dev/null || exit 1
export GRIDWERK_STANDIN_LOG="$work/standin.log" XDG_DATA_HOME="$work/data" \
    XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb
mkdir -m 700 "$work/runtime"
for scale in 1 2; do
    QT_SCALE_FACTOR=$scale xvfb-run -a -s "-screen 0 1920x1200x24" dbus-run-session -- bash -c '
        "$0/gridwerk" --prefix "$2/prefix" &
        editor=$!
        /usr/bin/python3 "$1/atspi_positions_test.py" measure "$2/at-$3.json"
        rc=$?
        kill $editor
        wait $editor 2>/dev/null
        exit $rc' "$bin" "$here" "$work" "$scale" || exit 1
done
exec /usr/bin/python3 "$here/atspi_positions_test.py" compare "$work/at-1.json" "$work/at-2.json"
