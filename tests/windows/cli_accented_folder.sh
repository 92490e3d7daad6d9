#!/usr/bin/env bash
# gridwerk-cli.exe under Wine on a game folder named outside ASCII: "C:\Jeux\F1 Édition\F1RS\",
# named by Ubi.ini in the ANSI code page (1252 in Wine's default locale) as the game's
# installer writes it, the folder itself in Unicode on the disk. locate reads the folder, the
# car extractor is started in it and writes the pictures there, and a car inserted into the
# archive comes back out of it with the same pixels. Then names outside that code page ("Ω",
# Japanese), which only the wide command line can carry: a Windows directory and the files of
# the picture and car set commands under such a folder. Everything the program prints is UTF-8.
#   cli_accented_folder.sh NATIVE_BIN WINDOWS_BIN WORK_DIR
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
native_bin="$(realpath "${1:?usage: cli_accented_folder.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
win_bin="$(realpath "${2:?usage: cli_accented_folder.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
work="$(realpath -m "${3:?usage: cli_accented_folder.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
prefix="$work/wineprefix"
game_text='C:\Jeux\F1 Édition\F1RS\'

tally_name="windows cli e2e ($game_text)"
# shellcheck source=tally.sh
source "$here/tally.sh"

for f in "$native_bin/gridwerk-sample" "$win_bin/gridwerk-cli.exe" "$win_bin/f1rstex.exe" \
    "$win_bin/f1rspal.exe"; do
    [ -f "$f" ] || { bad "$f is built"; finish; }
done
"$here/make-prefix" "$prefix" || { bad "the Wine prefix can be made"; finish; }

drive_c="$prefix/drive_c"
game="$drive_c/Jeux/F1 Édition/F1RS"
cars="$game/f1datab/voitures"
rm -rf "$work/sample" "$drive_c/Jeux" "$drive_c/windows/ubisoft" "$drive_c/gridwerk-e2e"
mkdir -p "$drive_c/gridwerk-e2e" "$drive_c/windows/ubisoft" "$(dirname "$game")"
if ! "$native_bin/gridwerk-sample" "$work/sample" --flat --game-dir-text "$game_text" \
    >"$work/sample.log" 2>&1; then
    cat "$work/sample.log"
    bad "gridwerk-sample writes the sample installation"
    finish
fi
cp -a "$work/sample/F1RS" "$game"
iconv -f UTF-8 -t CP1252 "$work/sample/windows/ubisoft/Ubi.ini" \
    >"$drive_c/windows/ubisoft/Ubi.ini" || { bad "Ubi.ini in code page 1252"; finish; }
cp "$win_bin/f1rstex.exe" "$win_bin/f1rspal.exe" "$cars/"

export GRIDWERK_STANDIN_LOG='C:\gridwerk-e2e\tools.log'
export GRIDWERK_WINE_TIMEOUT=120
log="$drive_c/gridwerk-e2e/tools.log"
out="$work/out.txt"
# cli ARGS...: gridwerk-cli.exe's output, UTF-8 whatever the code page, in $out
cli() {
    "$here/wine-run" "--prefix=$prefix" "$win_bin/gridwerk-cli.exe" "$@" >"$out.raw" 2>"$work/err.txt"
    local rc=$?
    tr -d '\r' <"$out.raw" >"$out"
    iconv -f UTF-8 -t UTF-8 "$out" >/dev/null 2>&1 || { echo "the output is not UTF-8:" >&2; cat -v "$out" >&2; rc=99; }
    if [ $rc -ne 0 ]; then
        echo "gridwerk-cli.exe $* exited $rc:" >&2
        cat "$out" "$work/err.txt" >&2
    fi
    return $rc
}
has_line() { grep -qxF -- "$1" "$out" || { echo "missing line: $1; got:" >&2; cat "$out" >&2; false; }; }

if cli locate; then
    check "locate reads the accented game folder from Ubi.ini" \
        has_line "CarDir=${game_text}f1datab\\voitures\\"
else
    bad "gridwerk-cli.exe locate"
fi

rm -f "$cars"/car*.bmp
if cli cars extract; then
    # The stand-in logs its working folder in UTF-8 and its arguments as it got them, in the
    # ANSI code page.
    last_run=$(tail -n 1 "$log" | tr -d '\r')
    check "f1rstex.exe ran in the accented car folder" \
        test "$(cut -f 1 <<<"$last_run")" = "${game_text}f1datab\\voitures"
    check "f1rstex.exe was given the accented car folder" \
        test "$(cut -f 3 <<<"$last_run" | iconv -f CP1252 -t UTF-8)" = "${game_text}f1datab\\voitures\\"
    check "the pictures are written into the folder named in Unicode" test -s "$cars/car03.bmp"
else
    bad "gridwerk-cli.exe cars extract"
fi

# A car of its own into the archive, then extracted again: the same picture comes back.
if [ -s "$cars/car03.bmp" ]; then
    cp "$cars/car04.bmp" "$work/mine.bmp"
    cp "$work/mine.bmp" "$cars/car03.bmp"
    archive="$cars/F1tdc.gar"
    cp "$archive" "$work/archive.before"
    if cli cars insert 3; then
        check "the archive in the accented folder is rewritten" \
            bash -c '! cmp -s "$1" "$2"' _ "$archive" "$work/archive.before"
        rm -f "$cars"/car*.bmp
        cli cars extract && check "the inserted car comes back out of the archive" \
            cmp -s "$cars/car03.bmp" "$work/mine.bmp"
    else
        bad "gridwerk-cli.exe cars insert 3"
    fi
fi
# Names no ANSI code page of the West holds: given on the command line, they reach the file
# system whole and come back out on standard output as they were given.
far_text='C:\Ωmega ジ'
far="$drive_c/Ωmega ジ"
rm -rf "$far"
mkdir -p "$far/windows/ubisoft" "$far/sets"
cp "$drive_c/windows/ubisoft/Ubi.ini" "$far/windows/ubisoft/"
if cli --windows-dir "$far_text\\windows" locate; then
    check "locate reads Ubi.ini in a Windows directory named outside the code page" \
        has_line "CarDir=${game_text}f1datab\\voitures\\"
else
    bad "gridwerk-cli.exe --windows-dir $far_text\\windows locate"
fi
if cli --json --windows-dir "$far_text\\windows" locate; then
    check "the JSON document names the accented folder in UTF-8" \
        grep -qF '"CarDir": "C:\\Jeux\\F1 Édition\\F1RS\\f1datab\\voitures\\",' "$out"
else
    bad "gridwerk-cli.exe --json locate"
fi
if [ -s "$cars/car04.bmp" ]; then
    cp "$cars/car04.bmp" "$far/car.bmp"
    if cli picture info "$far_text\\car.bmp"; then
        check "picture info reads a file named outside the code page and prints its name" \
            has_line "path=$far_text\\car.bmp"
    else
        bad "gridwerk-cli.exe picture info $far_text\\car.bmp"
    fi
    # On a console (Wine's own, on a terminal) the name comes out whole as well: it is written
    # there as wide text, where bytes would be read in the console's code page.
    script -qec "'$here/wine-run' '--prefix=$prefix' '$win_bin/gridwerk-cli.exe' picture info \
        '$far_text\\car.bmp'" /dev/null </dev/null >"$work/console.txt" 2>&1
    check "a console shows the name outside the code page whole" \
        grep -qF "path=$far_text\\car.bmp" "$work/console.txt"
fi
if cli carset-save "$far_text\\sets\\mine"; then
    check "carset-save prints the set's name as given" has_line "$far_text\\sets\\mine.cst"
    check "the car set is written under the folder named outside the code page" \
        test -s "$far/sets/mine.cst"
    cp "$cars/car05.bmp" "$work/car05.before"
    cp "$cars/car06.bmp" "$cars/car05.bmp"
    if cli carset-load "$far_text\\sets\\mine.cst"; then
        check "carset-load reads the set back from there" cmp -s "$cars/car05.bmp" "$work/car05.before"
    else
        bad "gridwerk-cli.exe carset-load $far_text\\sets\\mine.cst"
    fi
else
    bad "gridwerk-cli.exe carset-save $far_text\\sets\\mine"
fi
# A file that is not there: the failure names it as given, in UTF-8.
if cli picture info "$far_text\\none.bmp"; then
    bad "picture info on a missing file fails"
else
    check "the failure names the missing file as given" \
        grep -qF "$far_text\\none.bmp" "$work/err.txt"
fi
# The editor's own command line is wide too: gridwerk.exe finds the game through the same
# Windows directory and saves its pictures, and names a folder that is not there as given.
if [ -f "$win_bin/gridwerk.exe" ]; then
    shots="$drive_c/gridwerk-e2e/shots"
    rm -rf "$shots"
    editor() {
        QT_QPA_PLATFORM=offscreen "$here/wine-run" "--prefix=$prefix" "$win_bin/gridwerk.exe" \
            "$@" --screenshot-dir 'C:\gridwerk-e2e\shots' >/dev/null 2>"$work/err.txt"
    }
    if editor --windows-dir "$far_text\\windows"; then
        check "gridwerk.exe starts on a Windows directory named outside the code page" \
            test -s "$shots/screenshot-cars.png"
    else
        cat "$work/err.txt" >&2
        bad "gridwerk.exe --windows-dir $far_text\\windows"
    fi
    if editor --windows-dir "$far_text\\nowhere"; then
        bad "gridwerk.exe on a Windows directory that is not there fails"
    else
        check "gridwerk.exe names the missing Windows directory as given, in UTF-8" \
            grep -qF "$far_text\\nowhere\\ubisoft\\Ubi.ini" "$work/err.txt"
    fi
fi
finish
