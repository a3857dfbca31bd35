#!/usr/bin/env bash
# What a user sets is there again at the next start: the fare data folder typed
# in the options, "深夜料金", the opened ticket preview, the lists in front (the
# first start shows the keypad) and
# the fare panel where it was dragged. A save stopped between writing and
# replacing the file, then killed, leaves the previous file as it was.
# usage: test_settings_kept.sh YORUKA SOURCE_DIR YORUKA_RENDER YORUKA_DATA DATA_DIR STOPPING_SAVE
# (STOPPING_SAVE: the program whose exit stops after writing the new settings
# file, before it replaces the old one)
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
render=$3
datatool=$4
data=$5
stopping=$6
source "$(dirname "$0")/xsession.sh"

[ -f "$data/12.hy3" ] || xs_fail "the sample route is not built: $data/12.hy3"
QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$data" --route 12 --section 1 --late-night --out "$XS_TMP/expected.png" \
  || xs_fail "yoruka-render failed"

work="$XS_TMP/work" # no fare data here: only the stored folder can find route 12
mkdir -p "$work"
xs_start_x
xs_start_wm

# --- First run: change things, end with Yes. --------------------------------
yoruka_start "$exe" "$work"
settings="$XS_PROGRAM_DIR/$(basename "$exe").in4"

click_ctl_button 設定...
dlg=$(xs_wait_window '^オプション$') || exit 1
xs_click "$dlg" 390 65           # the fare data folder box
xs_key ctrl+a
xdotool type --delay 5 "$data"
xs_click "$dlg" 703 497          # OK
xs_wait_window_gone '^オプション$' 5 || xs_fail "the options dialog stayed open"

xs_drag "$FARE_WIN" 20 310 100 50 1 xs_geometry_is "$FARE_WIN" "100 50 $FARE_W $FARE_H"
xs_wait_geometry "$FARE_WIN" "100 50 $FARE_W $FARE_H" 3 || xs_fail "the fare panel did not follow the drag"
click_ctl_button 深夜料金
click_ctl_button '>>'
ctl_width_is() { local g; g=$(xs_geometry "$CTL_WIN") && read -r _ _ w _ <<<"$g" && [ "$w" = "$1" ]; }
xs_wait_until 3 ctl_width_is 600 || xs_fail "the ticket preview did not open: $(xs_geometry "$CTL_WIN")"
keypad_in_front || xs_fail "the first start does not show the keypad"
toggle_entry_frame
xs_wait_until 3 lists_in_front || xs_fail "the lists did not come to the front after a double click on the keypad"

[ ! -e "$settings" ] || xs_fail "the settings file was written before the exit"
close_ctl_panel
answer_quit yes
xs_wait_program_exit 10 || xs_fail "the program still runs 10 s after answering Yes"
[ -f "$settings" ] || xs_fail "no settings file at $settings after the exit"
cp "$settings" "$XS_TMP/first.in4"
"$datatool" settings-dump "$settings" >"$XS_TMP/first.txt" || xs_fail "the stored file does not read back whole"
for line in "DataPathInfo.Text2(0) \"$data\"" "CtrlDataInfo.Check2 1" "CtrlDataInfo.Check4 1" \
  "CtrlDataInfo.EntryFrame 1" "FormInfo.Left 1500" "FormInfo.Top 750"; do
  grep -qxF "$line" "$XS_TMP/first.txt" || xs_fail "the file lacks \"$line\" (see $XS_TMP/first.txt)"
done

# --- Second run: all of it is back. -------------------------------------------
# The same program whose save stops midway, for the interrupted save below;
# under the same name, so that it reads and writes the same settings file.
cp "$stopping" "$XS_PROGRAM_DIR/$(basename "$exe")"
yoruka_start "$exe" "$work"
xs_wait_geometry "$FARE_WIN" "100 50 $FARE_W $FARE_H" 5 || xs_fail "the fare panel is at $(xs_geometry "$FARE_WIN"), not (100, 50)"
xs_wait_until 3 ctl_width_is 600 || xs_fail "the ticket preview is closed again: $(xs_geometry "$CTL_WIN")"
lists_in_front || xs_fail "the keypad is in front again"

# Route 12 from the stored folder, at the late-night fares.
set_route_by_keypad 12 1
panel_shows() {
  xs_capture "$XS_TMP/panel.png" 100 50 "$FARE_W" "$FARE_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/panel.png" "$XS_TMP/expected.png" "$XS_TMP/diff.png" >/dev/null 2>&1
}
xs_wait_until 15 panel_shows || xs_fail "after the reset the panel is not route 12 at late-night fares (see $XS_TMP/diff.png)"

# --- An interrupted save: the previous file stays whole. ----------------------
click_ctl_button '<<'
close_ctl_panel
answer_quit yes
stopped() { [ "$(ps -o stat= -p "$XS_PROGRAM_PID" 2>/dev/null | cut -c1)" = T ]; }
xs_wait_until 10 stopped || xs_fail "the save did not stop before replacing the file"
kill -KILL "$XS_PROGRAM_PID"
xs_wait_program_exit 5 || xs_fail "the program did not end when killed"
cmp -s "$settings" "$XS_TMP/first.in4" || xs_fail "the killed save changed the settings file"
xs_log "ok: folder, late-night fares, preview, lists and panel position came back; a killed save kept the file"
