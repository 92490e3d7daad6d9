#!/usr/bin/env bash
# `cmake --install` puts the programs, the player module, the manual pages, the completion,
# the desktop entry, the metadata and the icon in every size into the usual places of a prefix.
#   install_test.sh CMAKE BUILD_DIR APP_ID
set -uo pipefail
cmake=$1 build=$2 id=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
"$cmake" --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
failed=0
have() { # have FILE [what it is]
    if [ -f "$prefix/$1" ]; then echo "ok: $1"; else echo "FAIL: $1 is not installed"; failed=1; fi
}
have bin/gridwerk
have bin/gridwerk-cli
have share/man/man1/gridwerk.1.gz
have share/man/man1/gridwerk-cli.1.gz
have share/bash-completion/completions/gridwerk-cli
have "share/applications/$id.desktop"
have "share/metainfo/$id.metainfo.xml"
have "share/icons/hicolor/scalable/apps/$id.svg"
have share/doc/gridwerk/copyright
have share/doc/gridwerk/README.md
[ -n "$(find "$prefix/lib" -name 'gridwerk-player*' 2>/dev/null)" ] ||
    { echo "FAIL: the player module is not installed"; failed=1; }

# Each icon is a PNG of its folder's size.
for size in 16 22 24 32 48 64 128 256; do
    png="share/icons/hicolor/${size}x${size}/apps/$id.png"
    have "$png"
    [ -f "$prefix/$png" ] || continue
    got=$(od -An -tu1 -j16 -N8 "$prefix/$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: $png is $got"; failed=1; }
done

# The manual pages are whole gzip files that man renders without a warning, and each names
# its program and the version the program reports.
version=$("$prefix/bin/gridwerk-cli" --version | awk '{print $2}')
for page in gridwerk gridwerk-cli; do
    file="$prefix/share/man/man1/$page.1.gz"
    [ -f "$file" ] || continue
    gzip -t "$file" || { echo "FAIL: $page.1.gz is no gzip file"; failed=1; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$file" 2>&1 >/dev/null)
    [ -z "$warnings" ] || { echo "FAIL: man warns about $page(1): $warnings"; failed=1; }
    head=$(zcat "$file" | grep '^\.TH')
    [[ $head == ".TH ${page^^} \"1\""*"$version"* ]] || { echo "FAIL: $page(1) starts $head"; failed=1; }
done
# The command list of gridwerk-cli(1) is there, one entry per command.
zcat "$prefix/share/man/man1/gridwerk-cli.1.gz" | grep -q '^\.SS "gridwerk\\-cli cars insert ROW' ||
    { echo "FAIL: gridwerk-cli(1) lacks the commands"; failed=1; }
exit "$failed"
