#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, AppStream's pedantic one
# included; the metadata is complete as the stores ask: a release of this version dated no
# earlier than the project and no later than its sources, with release notes, the developer,
# branding colours for light and dark, help and source code addresses; and every screenshot it
# names is a picture of the source tree of at least 624 x 351, of the size the metadata says.
#   desktop_metadata_test.sh DESKTOP_FILE METAINFO_FILE SOURCE_DIR SOURCE_DATE_EPOCH
set -uo pipefail
desktop=$1 metainfo=$2 source=$3 epoch=$4
failed=0
fail() { echo "FAIL: $*"; failed=1; }
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (packages desktop-file-utils, appstream)"; exit 1; }
done

desktop-file-validate "$desktop" && echo "ok: desktop-file-validate" || fail "desktop-file-validate $desktop"

# Pedantic, without the network checks: no issue at all. The one exception is the <developer>
# tag on AppStream before 1.0 (Debian 12 has 0.16), which predates it and calls it unknown.
report=$(appstreamcli validate --pedantic --no-net --no-color "$metainfo" 2>&1)
version=$(appstreamcli --version | sed -nE 's/.*version: *([0-9]+)\..*/\1/p')
issues=$(grep -E '^[EWIP]: ' <<<"$report")
if [ "${version:-0}" -lt 1 ]; then
    issues=$(grep -vE '^I: [^ ]+:[0-9]+: unknown-tag developer$' <<<"$issues")
fi
if [ -z "$issues" ]; then
    echo "ok: appstreamcli validate --pedantic finds nothing"
else
    fail "appstreamcli validate --pedantic:"$'\n'"$report"
fi

# What the stores ask for beyond the validator.
has() { # has XPATH-LIKE-PATTERN WHAT
    grep -qE "$1" "$metainfo" && echo "ok: $2" || fail "the metadata lacks $2"
}
has '<developer id="[^"]+">' "a <developer> with an id"
grep -q '<developer_name>' "$metainfo" && fail "the metadata still has the deprecated <developer_name>"
has '<color type="primary" scheme_preference="light">#[0-9a-fA-F]{6}</color>' "a branding colour for light schemes"
has '<color type="primary" scheme_preference="dark">#[0-9a-fA-F]{6}</color>' "a branding colour for dark schemes"
has '<url type="help">https://' "a help address"
has '<url type="vcs-browser">https://' "a source code address"

# The release: this version, dated between the project's copyright year and the sources' time,
# with notes.
release=$(grep -o '<release [^>]*>' "$metainfo" | head -1)
date=$(sed -nE 's/.*date="([0-9-]+)".*/\1/p' <<<"$release")
year=$(sed -nE 's/^Copyright: ([0-9]{4}).*/\1/p' "$source/dist/debian/copyright.in")
latest=$(date -u -d "@$epoch" +%F)
if [ -z "$date" ]; then
    fail "the release has no date: $release"
elif [[ $date < "$year-01-01" || $date > "$latest" ]]; then
    fail "the release date $date is not between $year-01-01 and the sources' date $latest"
else
    echo "ok: release date $date (sources of $latest)"
fi
sed -n '/<release /,/<\/release>/p' "$metainfo" | grep -q '<description>' &&
    echo "ok: the release has notes" || fail "the release has no notes"

# The screenshots: files of the source tree, large enough, of the sizes the metadata gives.
shots=$(grep -o '<image[^>]*>[^<]*</image>' "$metainfo")
[ -n "$shots" ] || fail "the metadata names no screenshot"
while read -r image; do
    [ -n "$image" ] || continue
    url=$(sed -E 's|<image[^>]*>(.*)</image>|\1|' <<<"$image")
    file="$source/${url#*/raw/main/}"
    if [ ! -f "$file" ]; then
        fail "the metadata's screenshot $url is not in the source tree ($file)"
        continue
    fi
    size=$(od -An -tu1 -j16 -N8 "$file" | awk '{print $1*16777216+$2*65536+$3*256+$4 " " $5*16777216+$6*65536+$7*256+$8}')
    read -r w h <<<"$size"
    if [ "$w" -lt 624 ] || [ "$h" -lt 351 ]; then
        fail "screenshot $url is $w x $h, below 624 x 351"
    elif [[ $image != *"width=\"$w\" height=\"$h\""* ]]; then
        fail "screenshot $url is $w x $h, which the metadata does not say: $image"
    else
        echo "ok: screenshot ${url#*/raw/main/} ($w x $h)"
    fi
done <<<"$shots"

# One application id throughout: the desktop file's name, its icon and the metadata's id.
id=$(basename "$desktop" .desktop)
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
grep -q "<id>$id</id>" "$metainfo" || fail "the metadata's id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metadata does not launch $id.desktop"
exit "$failed"
