#!/usr/bin/env bash
# Real playback: PLAY on the sound tab must reach a sound server. The test brings its own
# PulseAudio server with a null sink, records the sink's monitor while the editor's PLAY runs,
# and measures the recording with sox. A second run with no sound selected must stay silent,
# so a loud recording can only come from PLAY. Then a click halfway along the waveform must
# be heard from that point (the recording matched against the wave within 20 ms), and LOOP
# must be heard to the loop's end and then from its start again, more than once.
#
# Usage: sound_playback_test.sh PLAY_DRIVER [ENSURE_PACKAGES_SCRIPT [OFFSET_PROGRAM]]
# Exit 0 pass, 1 fail, 77 skipped (no PulseAudio can be had on this machine).
# GRIDWERK_KEEP_PLAYBACK=1 keeps the recordings and the server's log for a look afterwards.
set -u

driver="$1"
ensure="${2:-}"
offset_tool="${3:-}"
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
    # Recording has begun once the file holds a few tenths of a second (a connected
    # recorder can take a while on a busy machine to hand over its first sound).
    for _ in $(seq 1 300); do
        [ "$(stat -c %s "$2" 2>/dev/null || echo 0)" -gt 40000 ] && break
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

[ -n "$offset_tool" ] || { echo "PASSED (the playing of part of a sound was not measured: no offset program given)"; exit 0; }
[ -x "$offset_tool" ] || fail "the measuring program $offset_tool is missing"

# record_part PART ROW: the driver plays part of the row's sound (a click halfway along the
# waveform, or LOOP) under a recording; leaves $work/PART.raw, PART-orig.raw (the wave, at the
# recording's rate) and PART.info (what the driver played). The monitor hands over what it
# records in fragments of the latency asked for, and the first fragment of a sound after
# silence is not in the recording (the offset measured follows the latency, 20 ms at 20, 5 at
# 5): a short latency keeps that out of the 20 ms the player is allowed.
record_part() {
    parec -d gwtest.monitor --latency-msec=5 --format=s16le --rate=44100 --channels=2 \
        --file-format=wav "$work/$1.wav" &
    rec_pid=$!
    # Recording has begun once the file holds a few tenths of a second (a connected
    # recorder can take a while on a busy machine to hand over its first sound).
    for _ in $(seq 1 300); do
        [ "$(stat -c %s "$work/$1.wav" 2>/dev/null || echo 0)" -gt 40000 ] && break
        sleep 0.1
    done
    GRIDWERK_PLAY_ROW="$2" GRIDWERK_PLAY_PART="$1" GRIDWERK_PLAY_WAVE="$work/$1-orig.wav" \
        GRIDWERK_PLAY_INFO="$work/$1.info" "$driver" --gtest_filter='*PlaysPartOfTheRowGiven'
    local rc=$?
    sleep 0.5
    kill "$rec_pid" 2>/dev/null
    wait "$rec_pid" 2>/dev/null
    rec_pid=""
    [ $rc -eq 0 ] || return $rc
    sox "$work/$1.wav" -t raw -e signed -b 16 -c 1 "$work/$1.raw" 2>/dev/null &&
        sox "$work/$1-orig.wav" -t raw -e signed -b 16 -c 1 -r 44100 "$work/$1-orig.raw" 2>/dev/null
}

# found PART AFTER: the sample of the wave heard AFTER samples after the recording's onset,
# and how well it matched.
found() {
    "$offset_tool" "$work/$1.raw" "$work/$1-orig.raw" "$2" | awk -v a="$2" '{ print $1 + a, $2 }'
}

# near PART AFTER WANT WHAT: the sample heard AFTER samples after the onset is WANT, within
# 20 ms (882 samples at 44100 Hz). A busy machine can make the sound server drop a moment of
# the recording, so a stretch that does not match (below 0.8) is tried again a little later,
# up to 30 ms on, with WANT moved as far.
near() {
    local d at corr
    for d in 0 441 882 1323; do
        read -r at corr <<<"$(found "$1" $(( $2 + d )))"
        awk -v c="${corr:-0}" 'BEGIN { exit !(c >= 0.8) }' && break
    done
    awk -v g="${at:-0}" -v w="$(( $3 + d ))" -v c="${corr:-0}" 'BEGIN { d = g - w; if (d < 0) d = -d; exit !(d <= 882 && c >= 0.8) }' ||
        fail "$4: heard sample $at (match $corr) where $(( $3 + d )) was to be heard"
    echo "$4: heard sample $at where $(( $3 + d )) was to be heard ($(awk -v g="$at" -v w="$(( $3 + d ))" 'BEGIN { printf "%.1f", (g - w) / 44.1 }') ms, match $corr)"
}

# Row 25 ("steam1"): noise, so that a match can lie at one place only; looped in the sample.
record_part from 25 || fail "the play driver failed playing from a point"
read -r _ from _ rate <"$work/from.info"
want=$(( from * 44100 / rate ))
near from 441 $(( want + 441 )) "played from frame $from"

record_part loop 25 || fail "the play driver failed playing the loop"
read -r _ start end _ rate <"$work/loop.info"
s44=$(( start * 44100 / rate )); e44=$(( end * 44100 / rate )); len=$(( e44 - s44 ))
[ "$len" -gt 4096 ] || fail "the loop of row 25 is too short to measure ($len samples)"
near loop $(( e44 / 2 )) $(( e44 / 2 )) "LOOP, the way in"
for k in 0 1 2; do
    near loop $(( e44 + k * len + len / 2 )) $(( s44 + len / 2 )) "LOOP, time $((k + 1)) round"
done
echo "PASSED"
