#!/usr/bin/env bash
# scripts/job-count sizes make test's parallel jobs by the cores and by the memory available,
# whichever allows fewer, and never below one; without MemAvailable, by the cores.
#   job_count_test.sh
set -uo pipefail
cd "$(dirname "$0")/../.."
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failed=0

# cores | MemAvailable in kB ("-" for a meminfo without it) | MiB a job | jobs expected
while IFS='|' read -r cores available per_job want; do
    meminfo="$scratch/meminfo"
    printf 'MemTotal:       25165824 kB\nMemFree:          524288 kB\n' >"$meminfo"
    [ "$available" = "-" ] || printf 'MemAvailable:   %s kB\n' "$available" >>"$meminfo"
    printf 'SwapTotal:       1048576 kB\n' >>"$meminfo"
    got=$(JOB_COUNT_CORES=$cores JOB_COUNT_MEMINFO=$meminfo MIB_PER_JOB=$per_job scripts/job-count)
    if [ "$got" = "$want" ]; then
        echo "ok: $cores cores, $available kB available, $per_job MiB a job: $got jobs"
    else
        echo "FAIL: $cores cores, $available kB available, $per_job MiB a job: $got jobs, expected $want"
        failed=1
    fi
done <<'CASES'
16|25165824|1536|16
16|6291456|1536|4
16|6291455|1536|3
2|25165824|1536|2
8|1048576|1536|1
8|0|1536|1
4|-|1536|4
15|16872372|1024|15
15|4194304|1024|4
CASES

# With the machine's own figures: a whole number from 1 to the number of cores.
got=$(scripts/job-count)
if [[ $got =~ ^[0-9]+$ ]] && [ "$got" -ge 1 ] && [ "$got" -le "$(nproc)" ]; then
    echo "ok: this machine: $got jobs"
else
    echo "FAIL: this machine: '$got' jobs"
    failed=1
fi
exit "$failed"
