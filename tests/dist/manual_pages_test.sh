#!/usr/bin/env bash
# The manual pages are written as manual pages and say what the programs have: each has the
# usual sections, once each; man renders it without a warning; gridwerk-cli(1) has one entry
# for each command of gridwerk-cli's own table (the synopsis as the table has it) with one entry
# for each of its arguments and options, and nothing the table lacks; both pages describe each
# option of their program's --help and each environment variable it names, once.
#   manual_pages_test.sh GRIDWERK_CLI GRIDWERK PAGES_DIR
set -uo pipefail
cli=$1 gui=$2 pages=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }

# The entries of a troff document, one a line: "SECTION<tab>NAME". A .SS heading is an entry
# of section "command" and the section of the entries below it; an entry under .TP is named by
# the long options of its tag line, or by its first word when it has none.
entries() {
    awk '
    function plain(t) { gsub(/\\f[BIRP]/, "", t); gsub(/\\-/, "-", t); gsub(/\\e/, "\\", t); gsub(/"/, "", t); return t }
    /^\.SH / { section = plain(substr($0, 5)); next }
    /^\.SS / { section = plain(substr($0, 5)); print "command\t" section; next }
    /^\.TP/ { tag = 1; next }
    tag {
        tag = 0; line = plain($0); sub(/^\.B[IR]? /, "", line); sub(/^\.I[BR]? /, "", line)
        n = 0
        while (match(line, /--[a-z][a-z-]*/)) {
            print section "\t" substr(line, RSTART, RLENGTH); n++
            line = substr(line, RSTART + RLENGTH)
        }
        if (n == 0) { split(line, w, /[ ,]/); print section "\t" w[1] }
    }' "$1" | sort
}
# compare WHAT EXPECTED GOT: the lines of the two files must be the same.
compare() {
    local what=$1 missing extra
    cat "$2" >"$scratch/expected"
    cat "$3" >"$scratch/got"
    [ -s "$scratch/expected" ] || fail "$what: the program names none"
    missing=$(comm -23 "$scratch/expected" "$scratch/got")
    extra=$(comm -13 "$scratch/expected" "$scratch/got")
    [ -z "$missing" ] || fail "$what: the page lacks"$'\n'"$missing"
    [ -z "$extra" ] || fail "$what: the page has, though the program has not,"$'\n'"$extra"
    [ -n "$missing$extra" ] || echo "ok: $what ($(wc -l <"$scratch/expected") entries)"
}
sections() { # sections PAGE NAME... : each section once, none missing
    local page=$1 name count; shift
    for name in "$@"; do
        count=$(grep -c "^\.SH \"\?$name\"\?$" "$page")
        [ "$count" -eq 1 ] || fail "$(basename "$page") has section $name $count times"
    done
}

for page in gridwerk-cli gridwerk; do
    [ -f "$pages/$page.1" ] || { fail "no page $pages/$page.1"; continue; }
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$pages/$page.1" 2>&1 >/dev/null)
    [ -z "$warnings" ] && echo "ok: man renders $page(1) without a warning" ||
        fail "man warns about $page(1): $warnings"
done
sections "$pages/gridwerk-cli.1" NAME SYNOPSIS DESCRIPTION OPTIONS COMMANDS ENVIRONMENT \
    "EXIT STATUS" FILES EXAMPLES
sections "$pages/gridwerk.1" NAME SYNOPSIS DESCRIPTION OPTIONS ENVIRONMENT "EXIT STATUS" \
    FILES EXAMPLES

# gridwerk-cli: the commands, their arguments and options, from the program's own table.
"$cli" --manual-commands >"$scratch/table.troff" || fail "gridwerk-cli --manual-commands failed"
entries "$scratch/table.troff" | grep -v '^COMMANDS' >"$scratch/table"
entries "$pages/gridwerk-cli.1" | awk -F'\t' '$1 == "command" || $1 ~ /^gridwerk-cli /' >"$scratch/page"
[ "$(grep -c '^command' "$scratch/table")" -gt 10 ] || fail "the command table names too few commands"
compare "gridwerk-cli(1): commands" <(grep '^command' "$scratch/table") <(grep '^command' "$scratch/page")
compare "gridwerk-cli(1): arguments and options of the commands" \
    <(grep -v '^command' "$scratch/table") <(grep -v '^command' "$scratch/page")

# The global options and the environment variables, as gridwerk-cli --help lists them.
"$cli" --help >"$scratch/help" || fail "gridwerk-cli --help failed"
awk '/^Options:/ { on = 1; next } /^[^ ]/ { on = 0 } on && match($0, /--[a-z][a-z-]*/) {
        print "OPTIONS\t" substr($0, RSTART, RLENGTH) }' "$scratch/help" | sort >"$scratch/options"
awk '/^Environment:/ { on = 1; next } /^[^ ]/ || /^$/ { on = 0 } on { print "ENVIRONMENT\t" $1 }' \
    "$scratch/help" | sort >"$scratch/environment"
[ -s "$scratch/environment" ] || fail "gridwerk-cli --help names no environment variable"
entries "$pages/gridwerk-cli.1" >"$scratch/all"
compare "gridwerk-cli(1): global options" "$scratch/options" <(grep '^OPTIONS' "$scratch/all")
compare "gridwerk-cli(1): environment" "$scratch/environment" <(grep '^ENVIRONMENT' "$scratch/all")

# gridwerk: its options, as its --help lists them (needs no display).
QT_QPA_PLATFORM=offscreen "$gui" --help >"$scratch/gui-help" || fail "gridwerk --help failed"
awk '/^Options:/ { on = 1; next } /^[^ ]/ { on = 0 } on && /^  -/ && match($0, /--[a-z][a-z-]*/) {
        print "OPTIONS\t" substr($0, RSTART, RLENGTH) }' "$scratch/gui-help" | sort >"$scratch/gui-options"
[ "$(wc -l <"$scratch/gui-options")" -gt 5 ] || fail "gridwerk --help lists too few options"
entries "$pages/gridwerk.1" >"$scratch/gui-all"
compare "gridwerk(1): options" "$scratch/gui-options" <(grep '^OPTIONS' "$scratch/gui-all")
# The environment of the editor is that of gridwerk-cli and the folder of its settings.
compare "gridwerk(1): environment" <({ printf 'ENVIRONMENT\tXDG_CONFIG_HOME\n'; cat "$scratch/environment"; } | sort) \
    <(grep '^ENVIRONMENT' "$scratch/gui-all")

# WINEPREFIX is not said to default to ~/.wine, as the launchers' prefixes are searched first;
# each page has an example.
for page in gridwerk-cli gridwerk; do
    wineprefix=$(awk '/^\.B WINEPREFIX$/ { on = 1; next } /^\.(TP|SH)/ { on = 0 } on' "$pages/$page.1")
    if grep -qi default <<<"$wineprefix" || ! grep -q launchers <<<"$wineprefix"; then
        fail "$page(1) does not say that the launchers' prefixes are searched without WINEPREFIX"
    fi
    grep -q '^\.EX' "$pages/$page.1" || fail "$page(1) has no example"
done
exit "$failed"
