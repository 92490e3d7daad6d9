#!/usr/bin/env bash
# The include check passes on the tree as it is, and on small trees of its own refuses a folder
# that includes one above it, two folders that include each other, and a folder it has no place
# for, naming each.
#   include_graph_test.sh SOURCE_DIR
set -uo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

"$source_dir/scripts/check-include-graph" >/dev/null || fail "the tree itself does not pass"

# tree NAME FILE=INCLUDE...: a tree with the check and one source per FILE including INCLUDE.
tree() {
    local dir=$scratch/$1 pair file what
    shift
    mkdir -p "$dir/scripts"
    cp "$source_dir/scripts/check-include-graph" "$dir/scripts/"
    for pair in "$@"; do
        file=${pair%%=*} what=${pair#*=}
        mkdir -p "$dir/src/$(dirname "$file")"
        printf '#include "%s"\n' "$what" >>"$dir/src/$file"
    done
    echo "$dir"
}
# expect NAME MESSAGE FILE=INCLUDE...: the check fails on that tree and says MESSAGE.
expect() {
    local name=$1 message=$2 dir out
    shift 2
    dir=$(tree "$name" "$@")
    if out=$("$dir/scripts/check-include-graph" 2>&1); then
        fail "$name: passed"
    elif ! grep -qF "$message" <<<"$out"; then
        fail "$name: said"$'\n'"$out"
    else
        echo "ok: $name"
    fi
}

dir=$(tree downwards cars/a.cpp=backup/b.h backup/b.cpp=install/c.h install/c.cpp=state/d.h)
"$dir/scripts/check-include-graph" >/dev/null && echo "ok: downwards" || fail "downwards: refused"
expect upwards "src/backup includes src/cars, which lies above it" \
    backup/b.cpp=cars/a.h cars/a.cpp=platform/p.h
expect both-ways "src/backup and src/cars include each other" \
    backup/b.cpp=cars/a.h cars/a.cpp=backup/b.h
expect unknown-folder "src/extras is not in the layer order" extras/x.cpp=platform/p.h
exit "$failed"
