#!/usr/bin/env bash
# The make-test stage of the Windows zip: made from the Windows build in WIN_BUILD (built and
# tested by the stage before), it holds gridwerk-cli.exe, the README and the licence at its
# top, and the unpacked program runs under Wine.
#   tests/dist/windows_zip_test.sh [WIN_BUILD]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build-windows}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
if [ ! -f "$build/CMakeCache.txt" ]; then
    echo "no Windows build in $build (the Windows stage did not build one): no zip to check"
    exit 0
fi

rm -rf "$build/packages"
(cd "$build" && cpack -G ZIP >/dev/null 2>&1) || { echo "FAIL: cpack could not make the zip"; exit 1; }
zip=$(ls "$build"/packages/*.zip)
echo "package: $zip"
top=$(basename "$zip" .zip)
entries=$(cmake -E tar tf "$zip" | sed "s|^$top/||" | sort | tr '\n' ' ')
if [ "$entries" = "LICENSE README.md gridwerk-cli.exe " ]; then
    echo "ok: the zip holds $entries"
else
    echo "FAIL: the zip holds '$entries'"
    failed=1
fi

(cd "$scratch" && cmake -E tar xf "$zip") || { echo "FAIL: the zip does not unpack"; exit 1; }
version=$(tests/windows/wine-run --prefix="$build/wineprefix" "$scratch/$top/gridwerk-cli.exe" --version | tr -d '\r')
if [[ $version == "gridwerk-cli "[0-9]* ]]; then
    echo "ok: the unpacked gridwerk-cli.exe says $version"
else
    echo "FAIL: the unpacked gridwerk-cli.exe --version said '$version'"
    failed=1
fi
exit "$failed"
