#!/usr/bin/env bash
# A trip on the real program, entered as a person would on the keypad (系統 1 2,
# 区間 1, リセット, then データ送り twice), shows exactly the fare panel that
# yoruka-render draws for the same state, pixel for pixel.
# usage: test_trip_matches_render.sh YORUKA SOURCE_DIR YORUKA_RENDER DATA_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
render=$3
data=$4
source "$(dirname "$0")/xsession.sh"

[ -f "$data/12.hy3" ] || xs_fail "the sample route is not built: $data/12.hy3"

# What the panel must show after the reset and after two steps.
QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$data" --route 12 --section 1 --out "$XS_TMP/expected-row1.png" \
  || xs_fail "yoruka-render failed for row 1"
QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$data" --route 12 --section 1 --forward 2 --out "$XS_TMP/expected-row3.png" \
  || xs_fail "yoruka-render failed for row 3"

xs_start_x
yoruka_start "$exe" "$data"

# The panel matches a picture, captured again until it does or time is up.
panel_shows() {
  xs_capture "$XS_TMP/panel.png" 0 0 "$FARE_W" "$FARE_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/panel.png" "$1" "$XS_TMP/diff.png" >/dev/null 2>&1
}
expect_panel() {
  local expected=$1 seconds=$2 what=$3
  if ! xs_wait_until "$seconds" panel_shows "$expected"; then
    local n
    n=$(xs_compare "$XS_TMP/panel.png" "$expected" "$XS_TMP/diff.png" 2>/dev/null || true)
    # What the control panel looked like, to tell a lost click from a wrong panel.
    capture_ctl_panel "$XS_TMP/ctl-at-failure.png" || true
    xs_log "control panel at $(xs_geometry "$CTL_WIN"), picture in $XS_TMP/ctl-at-failure.png"
    xs_fail "$what: the fare panel differs from yoruka-render in ${n:-?} pixels (see $XS_TMP/diff.png)"
  fi
}

set_route_by_keypad 12 1
# "系統選別中" with every segment lit for three seconds, then the first stop.
expect_panel "$XS_TMP/expected-row1.png" 15 "after the reset"

click_ctl_button データ送り
click_ctl_button データ送り
expect_panel "$XS_TMP/expected-row3.png" 10 "after two steps"
xs_log "ok: the screen matches yoruka-render after the reset and after two steps"
