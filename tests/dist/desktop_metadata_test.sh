#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, and every screenshot the
# metadata names is one of the README's pictures in docs/.
#   desktop_metadata_test.sh DESKTOP_FILE METAINFO_FILE DOCS_DIR
set -uo pipefail
desktop=$1 metainfo=$2 docs=$3
failed=0
for tool in desktop-file-validate appstreamcli; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (packages desktop-file-utils, appstream)"; exit 1; }
done

desktop-file-validate "$desktop" || { echo "FAIL: desktop-file-validate $desktop"; failed=1; }
appstreamcli validate --no-net "$metainfo" || { echo "FAIL: appstreamcli validate $metainfo"; failed=1; }

shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed -E 's|<image>(.*)</image>|\1|')
[ -n "$shots" ] || { echo "FAIL: the metadata names no screenshot"; failed=1; }
for url in $shots; do
    name=${url##*/}
    if [ -f "$docs/$name" ]; then
        echo "ok: screenshot $name"
    else
        echo "FAIL: the metadata's screenshot $url is not in $docs"
        failed=1
    fi
done

# One application id throughout: the desktop file's name, its icon and the metadata's id.
id=$(basename "$desktop" .desktop)
grep -qx "Icon=$id" "$desktop" || { echo "FAIL: the desktop entry's icon is not $id"; failed=1; }
grep -q "<id>$id</id>" "$metainfo" || { echo "FAIL: the metadata's id is not $id"; failed=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    { echo "FAIL: the metadata does not launch $id.desktop"; failed=1; }
exit "$failed"
