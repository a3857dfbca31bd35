#!/usr/bin/env bash
# The voice tape on the real program, as a person uses it: route 12, section 1,
# リセット, then 送り speaks record 1 of the sample's announcements, which the
# audio device (SDL's disk driver, written to a file) receives as speech of a
# plausible length; 送り again speaks record 2, and ■ silences it within one
# output buffer. Needs open_jtalk (scripts/setup.sh): fails without it.
# usage: test_tape_speaks.sh YORUKA SOURCE_DIR DATA_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
data=$3
source "$(dirname "$0")/xsession.sh"

[ -f "$data/12tp.csv" ] || xs_fail "the sample route is not built: $data/12tp.csv"
command -v open_jtalk >/dev/null || xs_fail "open_jtalk is not installed: run scripts/setup.sh"

readonly RATE=48000 BUFFER=512
device="$XS_TMP/device.raw"
export XS_AUDIODRIVER=disk XS_DISKAUDIOFILE="$device"

# Stereo float frames the device has been given so far.
frames() { if [ -f "$device" ]; then echo $(( $(stat -c %s "$device") / 8 )); else echo 0; fi; }
# Seconds of 10 ms stretches (left channel) louder than a whisper, from frame $1 on.
voiced_from() {
  od -An -v -f -j $(( $1 * 8 )) "$device" 2>/dev/null | awk -v w=$(( RATE / 100 )) '
    { for (i = 1; i <= NF; i++) { if (n % 2 == 0) { s += $i * $i; k++; if (k == w) { if (sqrt(s / w) > 0.01) loud++; s = 0; k = 0 } } n++ } }
    END { printf "%.2f\n", loud / 100 }'
}
# The loudest sample from frame $1 on.
peak_from() {
  od -An -v -f -j $(( $1 * 8 )) "$device" 2>/dev/null | awk '
    { for (i = 1; i <= NF; i++) { v = $i < 0 ? -$i : $i; if (v > p) p = v } } END { printf "%.6f\n", p + 0 }'
}
heard_from() { awk -v a="$(voiced_from "$1")" -v b="$2" 'BEGIN { exit !(a >= b) }'; }
# Ended: the last half second is quiet and more than $1 s was spoken.
spoken_and_ended() {
  local n
  n=$(frames)
  [ "$n" -gt "$RATE" ] || return 1
  awk -v q="$(voiced_from $(( n - RATE / 2 )))" 'BEGIN { exit !(q == 0) }' && heard_from 0 "$1"
}
beyond() { [ "$(frames)" -gt "$1" ]; }
at_failure() { capture_ctl_panel "$XS_TMP/ctl-at-failure.png" || true; xs_fail "$1 (control panel in $XS_TMP/ctl-at-failure.png)"; }

xs_start_x
yoruka_start "$exe" "$data"

set_route_by_keypad 12 1
sleep 3.5   # the lamp test

click_ctl_button 送り
xs_wait_until 30 heard_from 0 0.5 || at_failure "送り: no speech reached the device"
xs_wait_until 30 spoken_and_ended 2 || at_failure "送り: the speech of record 1 did not end"
spoken=$(voiced_from 0)
awk -v s="$spoken" 'BEGIN { exit !(s > 2 && s < 12) }' || xs_fail "record 1 lasted ${spoken} s of speech, not 2 to 12"
xs_log "record 1: ${spoken} s of speech"

start=$(frames)
click_ctl_button 送り
xs_wait_until 30 heard_from "$start" 0.3 || at_failure "送り again: no speech of record 2"
click_ctl_button ■
stop=$(frames)
xs_wait_until 10 beyond $(( stop + RATE / 2 )) || xs_fail "the device stopped running after ■"
# What the device already held when ■ was pressed may still play out; one buffer later all is quiet.
peak=$(peak_from $(( stop + 2 * BUFFER )))
awk -v p="$peak" 'BEGIN { exit !(p == 0) }' || xs_fail "speech went on after ■ (peak $peak)"
xs_log "ok: 送り spoke record 1 (${spoken} s), ■ silenced record 2 within a buffer"
