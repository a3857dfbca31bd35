#!/usr/bin/env bash
# Both windows come back where the last run left them, run after run: over
# three starts, each ended with はい, the stored positions do not change and
# each window's outer frame stands where it stood. With --wm under openbox,
# whose frame (title bar and borders) arrives only after the window is shown;
# without, the frame is the client area and the close request comes from the
# test's helper.
# usage: test_positions_kept.sh YORUKA SOURCE_DIR YORUKA_DATA [--wm]
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
datatool=$3
source "$(dirname "$0")/xsession.sh"

xs_start_x
[ "${4:-}" = --wm ] && xs_start_wm

# frame_of ID: "X Y" of the window's outer frame on the screen.
frame_of() {
  local g x y l t
  g=$(xs_geometry "$1") || return 1
  read -r x y _ _ <<<"$g"
  read -r l _ t _ <<<"$(xs_frame_extents "$1")"
  echo "$(( x - l )) $(( y - t ))"
}
frame_is() { [ "$(frame_of "$1")" = "$2" ]; }

# The four stored window positions, one "FIELD VALUE" line each.
stored_positions() {
  "$datatool" settings-dump "$settings" | grep -E '^(CtrlDataInfo|FormInfo)\.(Left|Top) ' \
    || xs_fail "the settings file holds no window positions"
}

end_with_yes() {
  close_ctl_panel
  answer_quit yes
  xs_wait_program_exit 10 || xs_fail "the program still runs 10 s after answering Yes"
  [ -f "$settings" ] || xs_fail "no settings file at $settings after the exit"
}

# --- First run: from the corner to a place of the user's. ---------------------
yoruka_start "$exe" "$XS_TMP"
settings="$XS_PROGRAM_DIR/$(basename "$exe").in4"
read -r left right top bottom <<<"$(xs_frame_extents "$CTL_WIN")"
corner="$(( 1280 - left - CTL_W - right )) $(( 1024 - top - CTL_H - bottom ))"
xs_wait_until 5 frame_is "$CTL_WIN" "$corner" || xs_fail "the control panel's frame is at $(frame_of "$CTL_WIN"), not in the corner ($corner)"

read -r cx cy <<<"$corner"
ctl_place="$(( cx - 300 )) $(( cy - 200 ))"
if xs_has_wm; then
  # By the title bar, as a user moves it.
  xs_drag "$CTL_WIN" 100 $(( -top / 2 )) -300 -200 1 frame_is "$CTL_WIN" "$ctl_place"
else
  xdotool windowmove "$CTL_WIN" "${ctl_place% *}" "${ctl_place#* }"
fi
xs_wait_until 3 frame_is "$CTL_WIN" "$ctl_place" || xs_fail "the control panel did not move to $ctl_place: $(frame_of "$CTL_WIN")"
xs_drag "$FARE_WIN" 20 310 100 50 1 frame_is "$FARE_WIN" "100 50"
xs_wait_until 3 frame_is "$FARE_WIN" "100 50" || xs_fail "the fare panel did not follow the drag: $(frame_of "$FARE_WIN")"

end_with_yes
first=$(stored_positions)
expected="CtrlDataInfo.Left $(( ${ctl_place% *} * 15 ))
CtrlDataInfo.Top $(( ${ctl_place#* } * 15 ))
FormInfo.Left 1500
FormInfo.Top 750"
[ "$first" = "$expected" ] || xs_fail "the first exit stored \"$first\", not the frames' places \"$expected\""

# --- Two more runs, untouched. ------------------------------------------------
for run in 2 3; do
  yoruka_start "$exe" "$XS_TMP"
  xs_wait_until 5 frame_is "$CTL_WIN" "$ctl_place" \
    || xs_fail "run $run: the control panel's frame is at $(frame_of "$CTL_WIN"), not at $ctl_place"
  xs_wait_until 5 frame_is "$FARE_WIN" "100 50" \
    || xs_fail "run $run: the fare panel's frame is at $(frame_of "$FARE_WIN"), not at 100 50"
  end_with_yes
  now=$(stored_positions)
  [ "$now" = "$first" ] || xs_fail "run $run stored \"$(tr '\n' ' ' <<<"$now")\" instead of \"$(tr '\n' ' ' <<<"$first")\""
done
xs_log "ok: three runs kept the control panel's frame at $ctl_place and the fare panel at 100 50 (frame $left $right $top $bottom)"
