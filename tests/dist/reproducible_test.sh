#!/usr/bin/env bash
# make package's packages depend on the sources alone: scripts/make-packages is run twice, into
# two build folders, the second one new (so nothing of the first is reused but what ccache
# hands back, the compiler's own output), and every file the two runs made is compared byte
# for byte. The first run's packages stay in OUT_DIR for the stages after this one.
#   tests/dist/reproducible_test.sh OUT_DIR
# PACKAGES (default deb) chooses the kinds, as for make-packages: every kind it makes is
# compared, whatever its name.
set -uo pipefail
cd "$(dirname "$0")/../.."
out=$(realpath -m "${1:-packages-test}")
export PACKAGES=${PACKAGES:-deb}
again=$(realpath -m build-package-again)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch" "$again" "$again-windows"' EXIT
failed=0

rm -rf "$out" "$again" "$again-windows"
PACKAGE_BUILD=build-package scripts/make-packages "$out" >"$scratch/first.log" 2>&1 ||
    { cat "$scratch/first.log"; echo "FAIL: the first make-packages run failed"; exit 1; }
# The second run in a new folder, later, from another folder, with another locale, time zone
# and umask in the caller's environment.
(cd /tmp && umask 077 && LC_ALL=C TZ=Pacific/Kiritimati PACKAGE_BUILD=$again \
    "$OLDPWD/scripts/make-packages" "$scratch/second") >"$scratch/second.log" 2>&1 ||
    { cat "$scratch/second.log"; echo "FAIL: the second make-packages run failed"; exit 1; }

first=$(cd "$out" && ls)
second=$(cd "$scratch/second" && ls)
[ -n "$first" ] || { echo "FAIL: make-packages made nothing"; exit 1; }
if [ "$first" != "$second" ]; then
    echo "FAIL: the two runs made different files: '$first' and '$second'"
    exit 1
fi
for file in $first; do
    if cmp -s "$out/$file" "$scratch/second/$file"; then
        echo "ok: $file is the same in both builds ($(stat -c %s "$out/$file") bytes)"
        continue
    fi
    echo "FAIL: $file differs between the two builds"
    failed=1
    # Where a .deb differs: which member, and which file in its data.
    if [[ $file == *.deb ]]; then
        for run in first second; do
            dir=$out
            [ $run = second ] && dir=$scratch/second
            mkdir -p "$scratch/$run"
            dpkg-deb -c "$dir/$file" >"$scratch/$run/listing"
            dpkg-deb -x "$dir/$file" "$scratch/$run/data"
            dpkg-deb -e "$dir/$file" "$scratch/$run/control"
        done
        diff "$scratch/first/listing" "$scratch/second/listing"
        diff -r "$scratch/first/control" "$scratch/second/control"
        diff -rq "$scratch/first/data" "$scratch/second/data"
    fi
done
epoch=${SOURCE_DATE_EPOCH:-$(scripts/source-date)}
[ "$failed" -eq 0 ] && echo "ok: both made with SOURCE_DATE_EPOCH=$epoch"

# The times a .deb carries are the sources' time, whatever ccache handed back: every file's,
# and the changelog's date.
for deb in "$out"/*.deb; do
    [ -f "$deb" ] || continue
    others=$(dpkg-deb --fsys-tarfile "$deb" | tar -tv --full-time --utc |
        awk -v want="$(date -u -d "@$epoch" '+%F %T')" '$4 " " $5 != want')
    [ -z "$others" ] && echo "ok: every file of $(basename "$deb") has the sources' time" ||
        { echo "FAIL: files of $(basename "$deb") with another time:"; echo "$others"; failed=1; }
    mkdir -p "$scratch/times"
    dpkg-deb -x "$deb" "$scratch/times"
    changelog=$(zcat "$scratch/times"/usr/share/doc/*/changelog.gz | sed -n 's/^ -- .*>  //p')
    want=$(LC_ALL=C date -u -d "@$epoch" '+%a, %d %b %Y %H:%M:%S +0000')
    [ "$changelog" = "$want" ] && echo "ok: the changelog is dated $changelog" ||
        { echo "FAIL: the changelog is dated '$changelog', not $want"; failed=1; }
done
exit "$failed"
