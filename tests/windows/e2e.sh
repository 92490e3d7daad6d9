#!/usr/bin/env bash
# End to end on Windows, under Wine: gridwerk-cli.exe on a sample installation in
# "C:\Program Files\F1RS\" (a game folder with a blank), found through C:\windows\ubisoft\Ubi.ini
# by GetWindowsDirectoryA, with the Windows builds of the stand-in tools waited for by their
# window titles, and f1rspal.exe found by its bare name in the car folder.
#   e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR
# NATIVE_BIN holds gridwerk-sample (the native build), WINDOWS_BIN the .exe files of the cross
# build. WORK_DIR gets a Wine prefix of its own, so no other test shares its windows or files.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
native_bin="$(realpath "${1:?usage: e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
win_bin="$(realpath "${2:?usage: e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
work="$(realpath -m "${3:?usage: e2e.sh NATIVE_BIN WINDOWS_BIN WORK_DIR}")"
prefix="$work/wineprefix"

tally_name="windows e2e"
# shellcheck source=tally.sh
source "$here/tally.sh"

for f in "$native_bin/gridwerk-sample" "$win_bin/gridwerk-cli.exe" "$win_bin/f1rstex.exe" \
         "$win_bin/f1rspal.exe" "$win_bin/f1tradv.exe"; do
    if [ ! -f "$f" ]; then
        bad "$f is built"
        finish
    fi
done

"$here/make-prefix" "$prefix" || { bad "the Wine prefix can be made"; finish; }

# A fresh game in the prefix at every run.
drive_c="$prefix/drive_c"
game="$drive_c/Program Files/F1RS"
cars="$game/f1datab/voitures"
circuits="$game/f1datab/Circuits"
rm -rf "$work/sample" "$game" "$drive_c/windows/ubisoft" "$drive_c/gridwerk-e2e"
mkdir -p "$drive_c/gridwerk-e2e" "$drive_c/windows/ubisoft"
if ! "$native_bin/gridwerk-sample" "$work/sample" --flat --game-dir-text 'C:\Program Files\F1RS\' \
        >"$work/sample.log" 2>&1; then
    cat "$work/sample.log"
    bad "gridwerk-sample writes the sample installation"
    finish
fi
mkdir -p "$drive_c/Program Files"
cp -a "$work/sample/F1RS" "$game"
cp "$work/sample/windows/ubisoft/Ubi.ini" "$drive_c/windows/ubisoft/Ubi.ini"
# The Windows stand-in tools take the place of the native ones.
cp "$win_bin/f1rstex.exe" "$win_bin/f1rspal.exe" "$cars/"
cp "$win_bin/f1tradv.exe" "$circuits/"
is_windows_exe() { [ "$(head -c 2 "$1")" = "MZ" ]; }
check "f1rstex.exe in the game is the Windows stand-in" is_windows_exe "$cars/f1rstex.exe"
check "f1tradv.exe in the game is the Windows stand-in" is_windows_exe "$circuits/f1tradv.exe"

# Every tool run appends its working folder and arguments to this log (tab-separated).
export GRIDWERK_STANDIN_LOG='C:\gridwerk-e2e\tools.log'
log="$drive_c/gridwerk-e2e/tools.log"
export GRIDWERK_WINE_TIMEOUT=120
# Each tool keeps its window a while before it works, so every wait sees it appear and vanish.
export GRIDWERK_STANDIN_DELAY_MS=300

out="$work/out.txt"
cli() { # cli ARGS...: runs gridwerk-cli.exe, output in $out; fails on a non-zero exit
    "$here/wine-run" "--prefix=$prefix" "$win_bin/gridwerk-cli.exe" "$@" >"$out" 2>"$work/err.txt"
    local rc=$?
    tr -d '\r' <"$out" >"$out.unix" && mv "$out.unix" "$out"
    if [ $rc -ne 0 ]; then
        echo "gridwerk-cli.exe $* exited $rc:" >&2
        cat "$out" "$work/err.txt" >&2
    fi
    return $rc
}
has_line() { grep -qxF -- "$1" "$out" || { echo "missing line: $1; got:" >&2; cat "$out" >&2; false; }; }
last_log_is() { # the last tool run, as "workdir<TAB>arg1<TAB>arg2..." (argv[0] left out)
    local line
    line="$(tail -n 1 "$log" | tr -d '\r' | cut -f 1,3-)"
    [ "$line" = "$1" ] || { echo "last tool run: [$line], wanted [$1]" >&2; false; }
}
same() { cmp -s "$1" "$2"; }
differ() { ! cmp -s "$1" "$2"; }

# locate: GetWindowsDirectoryA -> C:\windows\ubisoft\Ubi.ini -> the game folder with a blank.
if cli locate; then
    check "locate finds CarDir through the Windows directory" \
        has_line 'CarDir=C:\Program Files\F1RS\f1datab\voitures\'
    check "locate derives DataDir" has_line 'DataDir=C:\Program Files\F1RS\f1datab\'
    check "locate derives CircuitsDir" has_line 'CircuitsDir=C:\Program Files\F1RS\f1datab\Circuits'
else
    bad "gridwerk-cli.exe locate"
fi

# sounds / sound-set: the bank is read and one record written in place.
bank="$game/f1datab/resson/bnk_0.bnm"
cp "$bank" "$work/bank.before"
if cli sounds; then
    check "sounds lists a header line and thirty rows" test "$(grep -c . "$out")" -eq 31
    check "sounds names its columns first" test "$(head -n 1 "$out" | cut -f 1,2)" = "$(printf 'row\tname')"
    cp "$out" "$work/sounds.before"
else
    bad "gridwerk-cli.exe sounds"
fi
if cli sound-set 3 --volume 77; then
    check "sound-set changes the bank" differ "$bank" "$work/bank.before"
    check "sound-set keeps the bank's length" \
        test "$(stat -c %s "$bank")" -eq "$(stat -c %s "$work/bank.before")"
    # Row 3 now shows volume 77 (its fifth column); every other row and field is as before.
    awk -F'\t' -v OFS='\t' '$1 == 3 { $5 = 77 } 1' "$work/sounds.before" >"$work/sounds.expected"
    cli sounds && check "sounds shows the new volume of row 3 and nothing else changed" \
        same "$out" "$work/sounds.expected"
else
    bad "gridwerk-cli.exe sound-set 3 --volume 77"
fi

# options: read, then written back with a new engine volume.
ini="$game/cpa/dll/Snd_cpa.ini"
if cli options; then
    check "options reads the engine volume" grep -qE '^SXD_DIST_SATUR=[0-9]+$' "$out"
    check "options reads the music option" grep -qE '^CD_ON_OFF=(ON|OFF)$' "$out"
    if cli options --volume 5 --fade 9; then
        check "options writes SXD_DIST_SATUR" grep -q '^SXD_DIST_SATUR=5' "$ini"
        check "options writes SXD_DIST_FADE" grep -q '^SXD_DIST_FADE=9' "$ini"
        check "Snd_cpa.ini keeps its 18 lines" test "$(wc -l <"$ini")" -ge 18
    else
        bad "gridwerk-cli.exe options --volume 5 --fade 9"
    fi
else
    bad "gridwerk-cli.exe options"
fi

# cars extract: f1rstex.exe started with the quoted folder, waited for by its window.
rm -f "$cars"/car*.bmp
if cli cars extract; then
    check "cars extract ran f1rstex.exe with the folder and \"all\"" last_log_is \
        "$(printf 'C:\\Program Files\\F1RS\\f1datab\\voitures\t%s\t%s' \
            'C:\Program Files\F1RS\f1datab\voitures\' all)"
    all_cars() {
        local i
        for i in 00 01 02 03 04 05 06 07 08 09 10 11; do
            [ -s "$cars/car$i.bmp" ] || { echo "car$i.bmp is missing" >&2; return 1; }
        done
    }
    check "cars extract writes car00.bmp to car11.bmp" all_cars
    check "the car pictures differ from each other" differ "$cars/car03.bmp" "$cars/car07.bmp"
else
    bad "gridwerk-cli.exe cars extract"
fi

# cars insert 3: the picture of row 3 goes into the archive; a later extraction gives it back.
cp "$cars/car07.bmp" "$cars/car03.bmp"
cp "$cars/car07.bmp" "$work/car03.inserted"
archive_before="$(md5sum "$cars/F1tdc.gar" 2>/dev/null | cut -d' ' -f1)"
if cli cars insert 3; then
    check "cars insert ran f1rstex.exe with the row and picture" last_log_is \
        "$(printf 'C:\\Program Files\\F1RS\\f1datab\\voitures\t%s\t3\tcar03.bmp' \
            'C:\Program Files\F1RS\f1datab\voitures\')"
    check "cars insert changes the archive" \
        test "$(md5sum "$cars/F1tdc.gar" | cut -d' ' -f1)" != "$archive_before"
    rm -f "$cars/car03.bmp"
    if cli cars extract; then
        check "the inserted picture comes back out of the archive" \
            same "$cars/car03.bmp" "$work/car03.inserted"
    else
        bad "gridwerk-cli.exe cars extract after the insert"
    fi
else
    bad "gridwerk-cli.exe cars insert 3"
fi

# cars insert 3 --convert: f1rspal.exe by its bare name in CarDir (shown normally), then the
# insert of the converted picture, which has taken the place of car03.bmp.
if cli cars insert 3 --convert; then
    runs="$(tail -n 2 "$log" | tr -d '\r')"
    car_dir='C:\Program Files\F1RS\f1datab\voitures\'
    want="$(printf '%s\t%s\t%s\t%s\t%s\t%s\n%s\t%s\t%s\t%s\t%s' \
        "${car_dir%\\}" f1rspal.exe car03.bmp ncar03.bmp 255,0,255 6 \
        "${car_dir%\\}" "${car_dir}f1rstex.exe" "$car_dir" 3 car03.bmp)"
    check "the converted insert runs f1rspal.exe, then f1rstex.exe" test "$runs" = "$want"
    check "the converted picture took the place of car03.bmp" test ! -e "$cars/ncar03.bmp"
    check "car03.bmp is still there" test -s "$cars/car03.bmp"
else
    bad "gridwerk-cli.exe cars insert 3 --convert"
fi

# tracks extract 1 / insert 1: f1tradv.exe in CircuitsDir, waited for by its window.
rm -f "$circuits/track01.bmp" "$circuits/skylin01.bmp"
if cli tracks extract 1; then
    check "tracks extract ran f1tradv.exe with the folder and the circuit" last_log_is \
        "$(printf 'C:\\Program Files\\F1RS\\f1datab\\Circuits\t%s\t1' \
            'C:\Program Files\F1RS\f1datab\Circuits')"
    check "tracks extract writes track01.bmp" test -s "$circuits/track01.bmp"
    check "tracks extract writes skylin01.bmp" test -s "$circuits/skylin01.bmp"
else
    bad "gridwerk-cli.exe tracks extract 1"
fi
if cli tracks extract 2 && [ -s "$circuits/track02.bmp" ]; then
    cp "$circuits/track02.bmp" "$circuits/track01.bmp"
    cp "$circuits/track02.bmp" "$work/track01.inserted"
    cp "$circuits/skylin01.bmp" "$work/skylin01.kept"
    if cli tracks insert 1; then
        check "tracks insert ran f1tradv.exe with both picture names" last_log_is \
            "$(printf 'C:\\Program Files\\F1RS\\f1datab\\Circuits\t%s\t1\ttrack01.bmp\tskylin01.bmp' \
                'C:\Program Files\F1RS\f1datab\Circuits')"
        rm -f "$circuits/track01.bmp" "$circuits/skylin01.bmp"
        if cli tracks extract 1; then
            check "the inserted track picture comes back out" \
                same "$circuits/track01.bmp" "$work/track01.inserted"
            check "the sky picture is kept" same "$circuits/skylin01.bmp" "$work/skylin01.kept"
        else
            bad "gridwerk-cli.exe tracks extract 1 after the insert"
        fi
    else
        bad "gridwerk-cli.exe tracks insert 1"
    fi
else
    bad "gridwerk-cli.exe tracks extract 2"
fi

# tracks extract-all: sixteen runs, each waited for afresh until its window has come and gone.
lines_before="$(wc -l <"$log")"
if cli tracks extract-all; then
    circuits_text='C:\Program Files\F1RS\f1datab\Circuits'
    want=""
    for n in $(seq 1 16); do
        want+="$(printf '%s\t%s\t%s\t%s' "$circuits_text" "$circuits_text\\f1tradv.exe" \
            "$circuits_text" "$n")"$'\n'
    done
    check "tracks extract-all runs f1tradv.exe for circuits 1 to 16 in turn" \
        test "$(tail -n +$((lines_before + 1)) "$log" | tr -d '\r')"$'\n' = "$want"
    all_tracks() {
        local n
        for n in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16; do
            [ -s "$circuits/track$n.bmp" ] || { echo "track$n.bmp is missing" >&2; return 1; }
        done
    }
    check "tracks extract-all writes track01.bmp to track16.bmp" all_tracks
else
    bad "gridwerk-cli.exe tracks extract-all"
fi

finish
