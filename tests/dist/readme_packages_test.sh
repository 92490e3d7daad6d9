#!/usr/bin/env bash
# The README says what make test installs: every Debian package of the Makefile's list for
# make test is named in its section "What make test needs", and that section says how to set
# the number of jobs.
#   readme_packages_test.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
failed=0
section=$(sed -n '/^### What make test needs/,/^##/p' README.md)
[ -n "$section" ] || { echo "FAIL: the README has no section \"What make test needs\""; exit 1; }
packages=$(make -s --no-print-directory test-packages)
[ -n "$packages" ] || { echo "FAIL: make test-packages lists nothing"; exit 1; }
for package in $packages; do
    if grep -qF "\`$package\`" <<<"$section"; then
        echo "ok: the README names $package"
    else
        echo "FAIL: make test installs $package, which the README does not name"
        failed=1
    fi
done
grep -q 'JOBS=' <<<"$section" && echo "ok: the README says how to set JOBS" ||
    { echo "FAIL: the README does not say how to set JOBS"; failed=1; }
exit "$failed"
