#!/usr/bin/env bash
# The make-test stage of the Debian package that make package ships: the .deb in PACKAGES_DIR,
# made by scripts/make-packages (the stage before made it there), is unpacked into a scratch
# folder, its programs run from there (--version, locate on a sample installation, the
# editor's start-up offscreen with its sound player found in the package's own library
# folder), it has no maintainer scripts (it ships no library of the linker's search path, so
# nothing calls ldconfig), its desktop files pass AppStream's check of the tree, and lintian
# finds nothing to say, information included.
#   tests/dist/package_test.sh PACKAGES_DIR [BUILD_DIR]
# BUILD_DIR (default build) is where the sample installation's generator is.
set -uo pipefail
cd "$(dirname "$0")/../.."
packages=$(realpath "${1:?the folder of make-packages output}")
build=$(realpath "${2:-build}")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
ok() { echo "ok: $*"; }

debs=("$packages"/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] ||
    { echo "FAIL: $packages holds no single .deb: ${debs[*]}"; exit 1; }
deb=${debs[0]}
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

# The sound player of PLAY is the unpacked one, in the package's library folder (the
# multiarch one, as under /usr), found from the unpacked program.
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
want="$root/usr/lib/$multiarch/gridwerk/gridwerk-player.so"
[ -f "$want" ] && ok "the player is in usr/lib/$multiarch/gridwerk/" ||
    fail "the package has no usr/lib/$multiarch/gridwerk/gridwerk-player.so"
player=$("$bin/gridwerk" --check-player 2>&1)
[ "$player" = "sound player: $want" ] && ok "$player" || fail "gridwerk --check-player: $player"

# No maintainer scripts or triggers: the player is a module loaded by its path, and no library
# lies where the dynamic linker searches, so there is nothing for ldconfig to do.
dpkg-deb -e "$deb" "$scratch/control" || { echo "FAIL: dpkg-deb -e"; exit 1; }
members=$(cd "$scratch/control" && ls | sort | tr '\n' ' ')
[ "$members" = "control md5sums " ] && ok "control members: $members" ||
    fail "the package's control members are $members (maintainer scripts or triggers)"
libraries=$(find "$root/lib" "$root/usr/lib" "$root/usr/lib/$multiarch" -maxdepth 1 -name 'lib*.so*' 2>/dev/null)
[ -z "$libraries" ] && ok "no library in the linker's search path" ||
    fail "libraries in the linker's search path: $libraries"
started=$("$bin/gridwerk" --windows-dir "$windows" --quit-after-start 2>&1)
[[ $started == *"shown "* ]] && ok "the unpacked editor starts" || fail "the editor's start-up: $started"

# The metadata, the desktop entry and the icon as they lie in the package, checked together.
appstreamcli validate-tree --no-net "$root" >/dev/null && ok "appstreamcli validate-tree" ||
    fail "appstreamcli validate-tree: $(appstreamcli validate-tree --no-net "$root" 2>&1)"

# lintian: nothing, information included (the package's own overrides name the tags it
# answers); its pedantic remarks are shown.
lintian --pedantic --display-info --fail-on error,warning,info "$deb" 2>&1 |
    grep -v "running with root privileges"
if [ "${PIPESTATUS[0]}" -eq 0 ]; then ok "lintian finds nothing"; else fail "lintian found something"; fi
exit "$failed"
