#!/usr/bin/env bash
# Real playback: PLAY on the sound tab must reach a sound server. The test brings its own
# PulseAudio server with a null sink, records the sink's monitor while the editor's PLAY runs,
# and measures the recording with sox. A second run with no sound selected must stay silent,
# so a loud recording can only come from PLAY.
#
# Usage: sound_playback_test.sh PLAY_DRIVER [ENSURE_PACKAGES_SCRIPT]
# Exit 0 pass, 1 fail, 77 skipped (no PulseAudio can be had on this machine).
# GRIDWERK_KEEP_PLAYBACK=1 keeps the recordings and the server's log for a look afterwards.
set -u

driver="$1"
ensure="${2:-}"
skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; exit 1; }

need_tools() { command -v pulseaudio && command -v parec && command -v pactl && command -v sox; } >/dev/null
if ! need_tools && [ -n "$ensure" ] && [ -x "$ensure" ]; then
    "$ensure" pulseaudio pulseaudio-utils sox >/dev/null 2>&1 || true
fi
need_tools || skip "pulseaudio, pulseaudio-utils and sox are not installed and could not be installed"
[ -x "$driver" ] || fail "the play driver $driver is missing"

work="$(mktemp -d "${TMPDIR:-/tmp}/gw-playback.XXXXXX")"
pa_pid=""
rec_pid=""
cleanup() {
    [ -n "$rec_pid" ] && kill "$rec_pid" 2>/dev/null && wait "$rec_pid" 2>/dev/null
    [ -n "$pa_pid" ] && kill "$pa_pid" 2>/dev/null && wait "$pa_pid" 2>/dev/null
    [ -n "${GRIDWERK_KEEP_PLAYBACK:-}" ] && echo "kept $work" || rm -rf "$work"
}
trap cleanup EXIT

# A private server: its own runtime and home folders, so it never meets the user's session.
mkdir -p "$work/run/pulse" "$work/home"
chmod 700 "$work/run"
export XDG_RUNTIME_DIR="$work/run"
export PULSE_RUNTIME_PATH="$work/run/pulse"
export HOME="$work/home"
export PULSE_SERVER="unix:$work/pulse.sock"
unset DISPLAY

# As root PulseAudio warns but runs in user mode with --system=false.
pulseaudio -n --daemonize=no --system=false --exit-idle-time=-1 --disallow-exit --disable-shm \
    --log-target=file:"$work/pulseaudio.log" \
    -L "module-null-sink sink_name=gwtest rate=44100 channels=2" \
    -L "module-native-protocol-unix socket=$work/pulse.sock auth-anonymous=1" &
pa_pid=$!

ready=""
for _ in $(seq 1 100); do
    if pactl info >/dev/null 2>&1; then ready=1; break; fi
    kill -0 "$pa_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$ready" ]; then
    cat "$work/pulseaudio.log" 2>/dev/null
    fail "PulseAudio is installed but its server did not start (log above)"
fi
pactl set-default-sink gwtest >/dev/null 2>&1

# record ROW_OR_NONE OUT.wav: runs the driver under a recording of the sink's monitor.
record() {
    # A short latency, so that parec hands over what it recorded before it is stopped.
    parec -d gwtest.monitor --latency-msec=20 --format=s16le --rate=44100 --channels=2 \
        --file-format=wav "$2" &
    rec_pid=$!
    for _ in $(seq 1 50); do
        [ -n "$(pactl list short source-outputs 2>/dev/null)" ] && break
        sleep 0.1
    done
    GRIDWERK_PLAY_ROW="$1" "$driver"
    local rc=$?
    sleep 0.5
    kill "$rec_pid" 2>/dev/null
    wait "$rec_pid" 2>/dev/null
    rec_pid=""
    return $rc
}

rms() { sox "$1" -n stat 2>&1 | awk -F: '/RMS +amplitude/ { gsub(/ /, "", $2); print $2 }'; }

record 27 "$work/played.wav" || fail "the play driver failed for row 27"
record none "$work/silent.wav" || fail "the play driver failed with no row selected"

played="$(rms "$work/played.wav")"
silent="$(rms "$work/silent.wav")"
[ -n "$played" ] && [ -n "$silent" ] || fail "sox could not measure the recordings"
echo "RMS with PLAY on row 27 (\"old 9-1\"): $played; with nothing selected: $silent"

awk -v p="$played" 'BEGIN { exit !(p > 0.01) }' || fail "the recording of PLAY is silent (RMS $played)"
awk -v s="$silent" 'BEGIN { exit !(s < 0.001) }' || fail "something played with no sound selected (RMS $silent)"
echo "PASSED"
