#!/usr/bin/env bash
# The Windows editor end to end, under Wine on Xvfb, as a player uses it: gridwerk.exe started
# with nothing on its command line in a fresh Wine prefix that holds a sample installation in
# GAME_DIR (found through C:\windows\ubisoft\Ubi.ini), its start-up extracting the car pictures
# with the Windows stand-in tools; then a car picture is put in place of FERRARI's, FERRARI is
# clicked in the team list and INSERT is clicked, and the archive's bytes are checked: rewritten,
# its original kept among the backups in %LOCALAPPDATA%\Gridwerk, and the inserted picture
# coming back out of it.
#   editor_e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR [GAME_DIR]
# GAME_DIR is the game folder as Ubi.ini names it (default C:\Program Files\F1RS\).
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
if [ -z "${GRIDWERK_E2E_DISPLAY:-}" ]; then
    # A display of its own, so that no other test's windows are in the way.
    exec env GRIDWERK_E2E_DISPLAY=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
native_bin="$(realpath "${1:?usage: editor_e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR [GAME_DIR]}")"
win_bin="$(realpath "${2:?usage: editor_e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR [GAME_DIR]}")"
work="$(realpath -m "${3:?usage: editor_e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR [GAME_DIR]}")"
game_text="${4:-C:\\Program Files\\F1RS\\}"
prefix="$work/wineprefix"

tally_name="windows editor e2e ($game_text)"
# shellcheck source=tally.sh
source "$here/tally.sh"

for f in "$native_bin/gridwerk-sample" "$win_bin/gridwerk.exe" "$win_bin/gridwerk-cli.exe" \
    "$win_bin/f1rstex.exe" "$win_bin/f1rspal.exe"; do
    [ -f "$f" ] || { bad "$f is built"; finish; }
done
command -v xdotool >/dev/null || { bad "xdotool is installed (Debian package xdotool)"; finish; }

# A fresh prefix made on this display (the other Windows tests' prefixes draw nothing).
rm -rf "$prefix"
mkdir -p "$work"
export WINEPREFIX="$prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if ! timeout -k 10 180 wineboot -i >"$work/wineboot.log" 2>&1 || ! timeout -k 5 60 wineserver -w; then
    cat "$work/wineboot.log"
    bad "the Wine prefix can be made"
    finish
fi

# The game folder inside the prefix, from its Windows text (C:\... -> drive_c/...).
rel="${game_text#?:\\}"
rel="${rel%\\}"
game="$prefix/drive_c/${rel//\\//}"
cars="$game/f1datab/voitures"
rm -rf "$work/sample"
if ! "$native_bin/gridwerk-sample" "$work/sample" --flat --game-dir-text "$game_text" \
    >"$work/sample.log" 2>&1; then
    cat "$work/sample.log"
    bad "gridwerk-sample writes the sample installation"
    finish
fi
mkdir -p "$(dirname "$game")" "$prefix/drive_c/windows/ubisoft" "$prefix/drive_c/gridwerk-e2e"
cp -a "$work/sample/F1RS" "$game"
# Windows programs write Ubi.ini in the ANSI code page (1252 in Wine's default locale), as the
# game's installer did; the folder itself is named in Unicode on the disk.
iconv -f UTF-8 -t CP1252 "$work/sample/windows/ubisoft/Ubi.ini" \
    >"$prefix/drive_c/windows/ubisoft/Ubi.ini" || { bad "Ubi.ini in code page 1252"; finish; }
cp "$win_bin/f1rstex.exe" "$win_bin/f1rspal.exe" "$cars/"
rm -f "$cars"/car*.bmp
export GRIDWERK_STANDIN_LOG='C:\gridwerk-e2e\tools.log'
log="$prefix/drive_c/gridwerk-e2e/tools.log"
archive="$cars/F1tdc.gar"
original_sum=$(sha256sum "$archive" | cut -d' ' -f1)

# wait_for SECONDS COMMAND...: until the command succeeds; the time only bounds a failure.
wait_for() {
    local limit=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$limit" ] || return 1
        sleep 0.2
    done
}
main_window() { xdotool search --onlyvisible --name '^Gridwerk V[0-9.]+$' 2>/dev/null | head -1; }
has_main_window() { [ -n "$(main_window)" ]; }
all_cars_there() { for i in 00 01 02 03 04 05 06 07 08 09 10 11; do [ -f "$cars/car$i.bmp" ] || return 1; done; }

wine "$win_bin/gridwerk.exe" >"$work/editor.log" 2>&1 &
editor=$!
stop_editor() { wineserver -k >/dev/null 2>&1; wait "$editor" 2>/dev/null; }

if ! wait_for "${GRIDWERK_E2E_START_LIMIT:-120}" has_main_window; then
    bad "gridwerk.exe shows its main window"
    cat "$work/editor.log"
    echo "windows on the display:"
    xdotool search --name '' getwindowname %@ 2>&1 | sort -u | head -20
    import -window root "$work/no-window.png" 2>/dev/null
    stop_editor
    finish
fi
ok "gridwerk.exe shows its main window"
check "the start-up extracted every car picture with f1rstex.exe" wait_for 60 all_cars_there
# The splash window ("Gridwerk") covers the main window until the start-up is done.
splash_gone() { [ -z "$(xdotool search --onlyvisible --name '^Gridwerk$' 2>/dev/null)" ]; }
check "the splash window closes after the start-up" wait_for 60 splash_gone
check "the extraction ran the Windows f1rstex.exe" grep -q "f1rstex" "$log"

# The window's controls are at fixed places of its designed layout.
read -r wx wy < <(xdotool getwindowgeometry "$(main_window)" |
    awk '/Position/ { split($2, p, ","); print p[1], p[2] }')
click() { xdotool mousemove $((wx + $1)) $((wy + $2)) click 1; }
cp "$cars/car07.bmp" "$work/inserted.bmp"
cp "$work/inserted.bmp" "$cars/car02.bmp"
click 30 9    # CARS
click 304 59  # FERRARI, the third team
sleep 0.5
click 435 339 # INSERT - FERRARI
archive_changed() { [ "$(sha256sum "$archive" | cut -d' ' -f1)" != "$original_sum" ]; }
if wait_for 60 archive_changed; then
    ok "INSERT rewrote the car archive"
else
    bad "INSERT rewrote the car archive"
fi
# The Windows user's data folder, whatever the user's name in the prefix.
kept() {
    find "$prefix/drive_c/users" -path '*/AppData/Local/Gridwerk/backups/*' -type f \
        -name "$original_sum" | grep -q .
}
check "the archive's original is kept in %LOCALAPPDATA%\\Gridwerk\\backups" wait_for 30 kept
import -window root "$work/after-insert.png" 2>/dev/null || true
stop_editor

# The archive gives back what was inserted (the CLI of the same build reads it out).
rm -f "$cars/car02.bmp"
if DISPLAY= timeout -k 10 120 wine "$win_bin/gridwerk-cli.exe" cars extract >"$work/extract.log" 2>&1; then
    check "the inserted picture comes back out of the archive" cmp -s "$cars/car02.bmp" "$work/inserted.bmp"
else
    cat "$work/extract.log"
    bad "gridwerk-cli.exe cars extract after the insert"
fi
finish
