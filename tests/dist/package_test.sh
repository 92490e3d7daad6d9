#!/usr/bin/env bash
# The make-test stage of the Debian package: the .deb made from the native build is unpacked
# into a scratch folder, its programs run from there (--version, locate on a sample
# installation, the editor's start-up offscreen with its sound player found among the
# unpacked files), its desktop files pass AppStream's check of the tree, and lintian finds no
# error in it.
#   tests/dist/package_test.sh [BUILD_DIR]
set -uo pipefail
cd "$(dirname "$0")/../.."
build=$(realpath "${1:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
ok() { echo "ok: $*"; }

rm -rf "$build/packages"
(cd "$build" && cpack -G DEB >/dev/null 2>&1) || { echo "FAIL: cpack could not make the .deb"; exit 1; }
deb=$(ls "$build"/packages/*.deb)
echo "package: $deb"
dpkg-deb -f "$deb" Package Version Depends Recommends
version=$(dpkg-deb -f "$deb" Version)

# The dependencies dpkg-shlibdeps found: Qt for the windows, Qt Multimedia for PLAY's module;
# wine, which runs the game's own tools, is recommended.
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6multimedia6 libc6; do
    [[ $depends == *"$lib "* || $depends == *"$lib," || $depends == *"$lib" ]] &&
        ok "depends on $lib" || fail "Depends lacks $lib: $depends"
done
[[ $(dpkg-deb -f "$deb" Recommends) == *wine* ]] && ok "recommends wine" || fail "wine is not recommended"

root="$scratch/root"
dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x"; exit 1; }
bin="$root/usr/bin"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

got=$("$bin/gridwerk-cli" --version) && [ "$got" = "gridwerk-cli $version" ] &&
    ok "gridwerk-cli --version: $got" || fail "gridwerk-cli --version said '$got'"
got=$("$bin/gridwerk" --version) && [ "$got" = "Gridwerk $version" ] &&
    ok "gridwerk --version: $got" || fail "gridwerk --version said '$got'"

# A sample installation, as the build's generator makes it; the Windows directory is the
# folder that holds ubisoft/Ubi.ini.
"$build/bin/gridwerk-sample" "$scratch/sample" >/dev/null || { echo "FAIL: gridwerk-sample"; exit 1; }
ubi=$(find "$scratch/sample" -ipath '*/ubisoft/ubi.ini' | head -1)
windows=$(dirname "$(dirname "$ubi")")
if located=$("$bin/gridwerk-cli" --windows-dir "$windows" locate) &&
    grep -q '^CarDir=.*f1datab\\voitures\\$' <<<"$located"; then
    ok "gridwerk-cli locate: $(head -1 <<<"$located")"
else
    fail "gridwerk-cli locate: $located"
fi

# The sound player of PLAY is the unpacked one, found from the unpacked program.
player=$("$bin/gridwerk" --check-player 2>&1)
[[ $player == "sound player: $root/"* ]] && ok "$player" || fail "gridwerk --check-player: $player"
started=$("$bin/gridwerk" --windows-dir "$windows" --quit-after-start 2>&1)
[[ $started == *"shown "* ]] && ok "the unpacked editor starts" || fail "the editor's start-up: $started"

# The metadata, the desktop entry and the icon as they lie in the package, checked together.
appstreamcli validate-tree --no-net "$root" >/dev/null && ok "appstreamcli validate-tree" ||
    fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$root" 2>&1)"

# lintian: warnings are shown, errors fail.
lintian --fail-on error "$deb" 2>&1 |
    grep -v "running with root privileges"
if [ "${PIPESTATUS[0]}" -eq 0 ]; then ok "lintian finds no error"; else fail "lintian found errors"; fi
exit "$failed"
