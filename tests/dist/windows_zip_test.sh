#!/usr/bin/env bash
# The make-test stage of what a Windows player downloads, made from the Windows build in
# WIN_BUILD (built and tested by the stage before) by scripts/windows-package: the zip holds
# exactly the editor, its Qt files, gridwerk-cli.exe, the README, the licence and the notice,
# stays under 30 MB, and is the same bytes when made twice; each program in it finds every DLL
# it links in the zip or in Windows, and whatever links Qt shares its one C++ runtime DLL;
# unpacked into a clean Wine prefix with nothing else on the path, gridwerk.exe loads its
# player and starts on a sample installation, gridwerk-cli.exe runs and its help speaks of
# Windows; the installer installs silently for the user with a Start menu entry, its
# uninstaller removes it and keeps the backups unless /REMOVEBACKUPS is given.
#   tests/dist/windows_zip_test.sh [WIN_BUILD] [NATIVE_BIN]
set -uo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$(realpath "${1:-build-windows}")
native_bin=$(realpath -m "${2:-build/bin}")
scratch=$(mktemp -d)
prefix="$scratch/prefix"
trap 'WINEPREFIX="$prefix" timeout -k 5 30 wineserver -k >/dev/null 2>&1; rm -rf "$scratch"' EXIT
tally_name="windows packages"
source tests/windows/tally.sh
if [ ! -f "$build/CMakeCache.txt" ] || [ ! -f "$build/bin/gridwerk.exe" ]; then
    bad "a Windows build with gridwerk.exe in $build (the Windows stage makes it)"
    finish
fi

if ! scripts/windows-package "$build" "$scratch/one" >"$scratch/package.log" 2>&1; then
    cat "$scratch/package.log"
    bad "scripts/windows-package makes the zip and the installer"
    finish
fi
zip=$(ls "$scratch"/one/*.zip)
setup=$(ls "$scratch"/one/*-setup.exe)
top=$(basename "$zip" .zip)
SOURCE_DATE_EPOCH=$(git log -1 --format=%ct) scripts/windows-package "$build" "$scratch/two" >/dev/null 2>&1
check "the zip is the same bytes when made again" cmp -s "$zip" "$scratch/two/$(basename "$zip")"
check "the installer is the same bytes when made again" cmp -s "$setup" "$scratch/two/$(basename "$setup")"

want="LICENSE.txt NOTICE.txt Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll README.txt gridwerk-cli.exe \
gridwerk-player.dll gridwerk.exe libgcc_s_seh-1.dll libstdc++-6.dll libwinpthread-1.dll \
platforms/qwindows.dll styles/qwindowsvistastyle.dll "
entries=$(unzip -Z1 "$zip" | grep -v '/$' | sed "s|^$top/||" | LC_ALL=C sort | tr '\n' ' ')
if [ "$entries" = "$want" ]; then
    ok "the zip holds exactly the editor, its Qt files, gridwerk-cli.exe and the texts"
else
    bad "the zip holds '$entries', not '$want'"
fi
size=$(stat -c %s "$zip")
check "the zip is at most 30 MB ($size bytes)" test "$size" -le $((30 * 1024 * 1024))

mkdir -p "$scratch/unpacked"
(cd "$scratch/unpacked" && unzip -q "$zip") || { bad "the zip unpacks"; finish; }
dir="$scratch/unpacked/$top"
grep -q "Windows" "$dir/README.txt" && ! grep -qi "wine prefix\|make test" "$dir/README.txt"
check "README.txt is the players' README for Windows" test $? -eq 0

# Every DLL a program of the zip imports is in the zip or part of Windows; what links Qt also
# links the one libstdc++-6.dll.
imports() { x86_64-w64-mingw32-objdump -p "$1" | sed -n 's/^\s*DLL Name: //p'; }
system_dll() { [[ "${1,,}" =~ ^(kernel32|user32|gdi32|msvcrt|ntdll|shcore|advapi32|shell32|ole32|oleaut32|winmm|ws2_32|comdlg32|imm32|uxtheme|dwmapi|version|netapi32|userenv|shlwapi|setupapi|winspool\.drv|mpr|wtsapi32|authz|d3d9|dxgi|d3d11|d2d1|dwrite|uiautomationcore|crypt32|bcrypt|secur32|rpcrt4|comctl32|opengl32|api-ms-win-.*)\.dll$ ]]; }
missing=""
mixed=""
while IFS= read -r pe; do
    deps=$(imports "$pe")
    for d in $deps; do
        if ! system_dll "$d" && [ ! -f "$dir/$d" ]; then missing+=" $(basename "$pe"):$d"; fi
    done
    if grep -qx "Qt6Core.dll" <<<"$deps" && ! grep -qx "libstdc++-6.dll" <<<"$deps"; then
        mixed+=" $(basename "$pe")"
    fi
done < <(find "$dir" -name '*.exe' -o -name '*.dll')
check "every DLL the programs import is in the zip or in Windows (missing:${missing:- none})" test -z "$missing"
check "what links Qt uses the shared libstdc++-6.dll (not:${mixed:- none})" test -z "$mixed"
check "gridwerk.exe itself imports libstdc++-6.dll" grep -qx "libstdc++-6.dll" <(imports "$dir/gridwerk.exe")

# A clean prefix, nothing on the path but Windows: the programs run from the unpacked folder.
tests/windows/make-prefix "$prefix" || { bad "a clean Wine prefix"; finish; }
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM_PLUGIN_PATH QT_QPA_PLATFORM
cp -a "$dir" "$prefix/drive_c/$top"
winrun() { (cd "$scratch" && timeout -k 10 120 wine "$@" 2>"$scratch/err.txt" | tr -d '\r'); }
player=$(winrun "C:\\$top\\gridwerk.exe" --check-player)
check "gridwerk.exe from the zip loads its sound player (said: $player)" \
    test "$player" = "sound player: C:\\$top\\gridwerk-player.dll"
version=$(winrun "C:\\$top\\gridwerk-cli.exe" --version)
check "gridwerk-cli.exe from the zip says its version ($version)" test -n "$version"
help=$(winrun "C:\\$top\\gridwerk-cli.exe" --help)
! grep -qiE "wine|on linux|launcher" <<<"$help"
check "gridwerk-cli.exe --help speaks of Windows only" test $? -eq 0
if [ -x "$native_bin/gridwerk-sample" ]; then
    rm -rf "$scratch/sample"
    "$native_bin/gridwerk-sample" "$scratch/sample" --flat --game-dir-text 'C:\Program Files\F1RS\' >/dev/null
    mkdir -p "$prefix/drive_c/Program Files" "$prefix/drive_c/windows/ubisoft"
    cp -a "$scratch/sample/F1RS" "$prefix/drive_c/Program Files/F1RS"
    cp "$scratch/sample/windows/ubisoft/Ubi.ini" "$prefix/drive_c/windows/ubisoft/"
    cp "$build/bin/f1rstex.exe" "$build/bin/f1rspal.exe" "$prefix/drive_c/Program Files/F1RS/f1datab/voitures/"
    cp "$build/bin/f1tradv.exe" "$prefix/drive_c/Program Files/F1RS/f1datab/Circuits/"
    winrun "C:\\$top\\gridwerk.exe" --quit-after-start >/dev/null
    check "gridwerk.exe from the zip starts on the installation and ends" test "${PIPESTATUS[0]}" -eq 0
fi

# The installer, silently, for this user alone.
cp "$setup" "$prefix/drive_c/setup.exe"
winrun 'C:\setup.exe' /S >/dev/null
timeout -k 5 60 wineserver -w
users=$(find "$prefix/drive_c/users" -mindepth 1 -maxdepth 1 -type d ! -name Public | head -1)
installed="$users/AppData/Local/Programs/Gridwerk"
check "the installer put gridwerk.exe into %LOCALAPPDATA%\\Programs\\Gridwerk" test -f "$installed/gridwerk.exe"
check "the installer made a Start menu entry" \
    test -f "$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Gridwerk.lnk"
check "the installed editor loads its player" \
    grep -q "gridwerk-player.dll" <(winrun "$installed/gridwerk.exe" --check-player 2>/dev/null)
mkdir -p "$users/AppData/Local/Gridwerk/backups/f1rs-test"
echo kept >"$users/AppData/Local/Gridwerk/backups/f1rs-test/original"
winrun "$(sed 's|.*/drive_c|C:|; s|/|\\|g' <<<"$installed")\\uninstall.exe" /S >/dev/null
timeout -k 5 60 wineserver -w
check "the uninstaller removed the program" test ! -e "$installed/gridwerk.exe"
check "the uninstaller removed the Start menu entry" \
    test ! -e "$users/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Gridwerk.lnk"
check "the uninstaller kept the backups" test -f "$users/AppData/Local/Gridwerk/backups/f1rs-test/original"
winrun 'C:\setup.exe' /S >/dev/null
timeout -k 5 60 wineserver -w
winrun "$(sed 's|.*/drive_c|C:|; s|/|\\|g' <<<"$installed")\\uninstall.exe" /S /REMOVEBACKUPS >/dev/null
timeout -k 5 60 wineserver -w
check "asked with /REMOVEBACKUPS, the uninstaller removed the backups too" \
    test ! -e "$users/AppData/Local/Gridwerk"
finish
