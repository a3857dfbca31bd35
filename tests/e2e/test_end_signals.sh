#!/usr/bin/env bash
# SIGTERM, SIGHUP and SIGINT end the program as a confirmed exit does, without
# the question, also after a sound has played (the sound library must not keep
# the signals for itself): it ends with status 0, its settings file is
# written, and nothing it started is left running. The speech engine is a
# wrapper, as a user's voice wrapper is, that starts a helper of its own.
# Needs open_jtalk (scripts/setup.sh): fails without it.
# usage: test_end_signals.sh YORUKA SOURCE_DIR DATA_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
data=$3
source "$(dirname "$0")/xsession.sh"

[ -f "$data/12tp.csv" ] || xs_fail "the sample route is not built: $data/12tp.csv"
engine=$(command -v open_jtalk) || xs_fail "open_jtalk is not installed: run scripts/setup.sh"

mkdir -p "$XS_TMP/engine"
cat >"$XS_TMP/engine/open_jtalk" <<SCRIPT
#!/bin/sh
sleep 300 &
exec "$engine" "\$@"
SCRIPT
chmod +x "$XS_TMP/engine/open_jtalk"
export PATH="$XS_TMP/engine:$PATH"

device="$XS_TMP/device.raw"
export XS_AUDIODRIVER=disk XS_DISKAUDIOFILE="$device"
# Something louder than a whisper has reached the device.
sound_heard() {
  [ -s "$device" ] && od -An -v -f "$device" 2>/dev/null | awk '
    { for (i = 1; i <= NF; i++) if ($i > 0.05 || $i < -0.05) found = 1 } END { exit !found }'
}
# Processes started by the program (they carry its private home), the program itself left out.
started_by_program() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    pid=${environ#/proc/}; pid=${pid%/environ}
    [ "$pid" != "${XS_PROGRAM_PID:-}" ] || continue
    tr '\0' '\n' 2>/dev/null <"$environ" | grep -qxF "HOME=$XS_TMP/home" && echo "$pid $(cat "/proc/$pid/comm" 2>/dev/null)"
  done
  return 0
}
nothing_left() { [ -z "$(started_by_program)" ]; }

xs_start_x
for signal in TERM HUP INT; do
  rm -f "$device" "$XS_TMP/bin/"*.in4
  yoruka_start "$exe" "$data"
  settings="$XS_PROGRAM_DIR/$(basename "$exe").in4"
  set_route_by_keypad 12 1
  sleep 3.5   # the lamp test
  click_ctl_button 送り
  xs_wait_until 30 sound_heard || xs_fail "SIG$signal: no sound reached the device after 送り"
  xs_program_running || xs_fail "SIG$signal: the program ended before the signal"

  kill -s "$signal" "$XS_PROGRAM_PID"
  xs_wait_program_exit 5 || xs_fail "SIG$signal: the program still runs 5 s after the signal"
  [ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "SIG$signal: the program ended with status $XS_PROGRAM_STATUS"
  [ -f "$settings" ] || xs_fail "SIG$signal: no settings file written at $settings"
  xs_window_absent "$CTL_TITLE" || xs_fail "SIG$signal: the control panel is still shown"
  xs_wait_until 5 nothing_left || xs_fail "SIG$signal: left running: $(started_by_program | tr '\n' ' ')"
  xs_log "SIG$signal: ended with status 0, settings written, nothing left running"
done
xs_log "ok: SIGTERM, SIGHUP and SIGINT each ended the program as its exit does"
