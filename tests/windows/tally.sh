# Sourced by the Windows shell tests: counts checks and ends the run with their totals.
# The sourcing script sets `prefix` (the Wine prefix whose server is stopped at the end) and
# `tally_name` (how the closing line names the run) before calling finish.
passed=0
failed=0
ok() { passed=$((passed + 1)); echo "ok: $1"; }
bad() { failed=$((failed + 1)); echo "FAILED: $1"; }
# check TEXT COMMAND...: passes when the command succeeds.
check() {
    local what="$1"
    shift
    if "$@"; then ok "$what"; else bad "$what"; fi
}
finish() {
    timeout -k 5 30 env WINEPREFIX="$prefix" wineserver -k >/dev/null 2>&1 || true
    echo "$tally_name: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit $?
}
