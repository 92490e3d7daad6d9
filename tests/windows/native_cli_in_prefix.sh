#!/usr/bin/env bash
# The Linux gridwerk-cli on a game in a Wine prefix of its own (not ~/.wine), with the Windows
# builds of the stand-in tools in the game: --prefix alone makes the tools run through real
# wine in that prefix, and what they write lands there (the car archive changes).
#   native_cli_in_prefix.sh NATIVE_BIN WINDOWS_BIN WORK_DIR
# NATIVE_BIN holds gridwerk-cli and gridwerk-sample (the native build), WINDOWS_BIN the .exe
# stand-ins of the cross build. HOME is a fresh folder, so a tool run in ~/.wine would show.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
native_bin="$(realpath "${1:?usage: native_cli_in_prefix.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
win_bin="$(realpath "${2:?usage: native_cli_in_prefix.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
work="$(realpath -m "${3:?usage: native_cli_in_prefix.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
prefix="$work/game prefix"

tally_name="native command line in a Wine prefix"
# shellcheck source=tally.sh
source "$here/tally.sh"

for f in "$native_bin/gridwerk-cli" "$native_bin/gridwerk-sample" "$win_bin/f1rstex.exe" \
         "$win_bin/f1tradv.exe"; do
    [ -f "$f" ] || { bad "$f is built"; finish; }
done
"$here/make-prefix" "$prefix" || { bad "the Wine prefix can be made"; finish; }

# The sample game added to the real prefix, its stand-ins replaced by the Windows ones.
game="$prefix/drive_c/Program Files/F1RS"
rm -rf "$game" "$prefix/drive_c/windows/ubisoft" "$work/home"
mkdir -p "$work/home"
if ! "$native_bin/gridwerk-sample" "$prefix" >"$work/sample.log" 2>&1; then
    cat "$work/sample.log"
    bad "gridwerk-sample adds the game to the prefix"
    finish
fi
cars="$game/f1datab/voitures"
circuits="$game/f1datab/Circuits"
cp "$win_bin/f1rstex.exe" "$cars/"
cp "$win_bin/f1tradv.exe" "$circuits/"

export HOME="$work/home" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
unset WINEPREFIX GRIDWERK_WINDOWS_DIR GRIDWERK_TOOL_LAUNCHER GRIDWERK_STANDIN_FAIL
# The Windows stand-ins note each run here, a file of the prefix's own drive C:.
export GRIDWERK_STANDIN_LOG='C:\gridwerk-runs.log'
log="$prefix/drive_c/gridwerk-runs.log"
rm -f "$log"
cli() { timeout -k 10 300 "$native_bin/gridwerk-cli" --prefix "$prefix" "$@" >"$work/out.txt" 2>"$work/err.txt"; }

if cli cars extract; then
    check "cars extract wrote car00.bmp to car11.bmp" test -s "$cars/car11.bmp"
    check "the tool ran in the prefix (its log is on the prefix's drive C:)" test -s "$log"
else
    bad "gridwerk-cli cars extract: $(cat "$work/err.txt")"
fi
archive_before="$(md5sum "$cars/F1tdc.gar" | cut -d' ' -f1)"
cp "$cars/car07.bmp" "$cars/car03.bmp"
if cli cars insert 3; then
    check "cars insert changed the archive" \
        test "$(md5sum "$cars/F1tdc.gar" | cut -d' ' -f1)" != "$archive_before"
else
    bad "gridwerk-cli cars insert 3: $(cat "$work/err.txt")"
fi
if cli tracks extract 2; then
    check "tracks extract wrote track02.bmp" test -s "$circuits/track02.bmp"
else
    bad "gridwerk-cli tracks extract 2: $(cat "$work/err.txt")"
fi
# A Windows tool that writes nothing is a failure, through wine as natively.
if GRIDWERK_STANDIN_FAIL=nowrite cli cars insert 5; then
    bad "cars insert with a tool that writes nothing exited 0"
else
    check "cars insert with a tool that writes nothing says so" \
        grep -q "f1rstex.exe ran but did not write F1tdc.gar" "$work/err.txt"
fi
check "no ~/.wine was made" test ! -e "$HOME/.wine"
finish
