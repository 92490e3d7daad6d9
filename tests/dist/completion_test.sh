#!/usr/bin/env bash
# The bash completion of gridwerk-cli, as bash runs it: each case completes one command line
# in a scratch folder with a sub-folder and a wave file.
#   completion_test.sh COMPLETION_FILE
set -uo pipefail
completion=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/folder"
touch "$scratch/sound.wav"
cd "$scratch"

# shellcheck source=/dev/null
source "$completion" || { echo "cannot source $completion"; exit 1; }
complete -p gridwerk-cli >/dev/null || { echo "no completion registered for gridwerk-cli"; exit 1; }

failed=0
# expect "WORDS ... (cursor on the last word)" "the completions, sorted, one blank apart"
expect() {
    local line=$1 want=$2 got
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _gridwerk_cli
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | sort | tr '\n' ' ' | sed 's/ $//')
    if [[ $got != "$want" ]]; then
        echo "FAIL: '$line' completes to '$got', expected '$want'"
        failed=1
    else
        echo "ok: '$line' -> '$got'"
    fi
}

expect "gridwerk-cli ca" "cars carset-load carset-save"
expect "gridwerk-cli cars " "extract insert insert-all"
expect "gridwerk-cli tracks ext" "extract extract-all"
expect "gridwerk-cli --json sounds --ver" "--version"
expect "gridwerk-cli cars insert --dry-run --de" "--depth"
expect "gridwerk-cli cars insert 3 --depth " "4 5 6 7 8"
expect "gridwerk-cli options --music " "OFF ON"
expect "gridwerk-cli sound-set 4 --rate 2" "22050"
expect "gridwerk-cli tracks extract 1" "1 10 11 12 13 14 15 16"
expect "gridwerk-cli --windows-dir " "folder"
expect "gridwerk-cli --windows-dir folder tracks i" "insert"
expect "gridwerk-cli sound-replace 3 so" "sound.wav"
expect "gridwerk-cli wave-info sound.wav so" "sound.wav"
# A command without arguments offers nothing, and an option's own value is no command.
expect "gridwerk-cli locate " ""
expect "gridwerk-cli --time-limit " ""
exit "$failed"
