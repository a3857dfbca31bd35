#!/usr/bin/env bash
# The fare panel follows a left-button drag on its surface; a right-button
# drag leaves it where it is. With --wm the window manager moves it, without
# the panel moves itself.
# usage: test_drag.sh YORUKA SOURCE_DIR [--wm]
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
source "$(dirname "$0")/xsession.sh"

xs_start_x
[ "${3:-}" = --wm ] && xs_start_wm
yoruka_start "$exe" "$XS_TMP"
xs_wait_geometry "$FARE_WIN" "0 0 $FARE_W $FARE_H" || xs_fail "fare panel not at the top-left: $(xs_geometry "$FARE_WIN")"

# A press on the panel picture's plain surface, clear of the stop-name display and the cells.
xs_drag "$FARE_WIN" 20 310 100 50 1 xs_geometry_is "$FARE_WIN" "100 50 $FARE_W $FARE_H"
xs_wait_geometry "$FARE_WIN" "100 50 $FARE_W $FARE_H" 3 || xs_fail "after a left drag by (100, 50) the fare panel is at $(xs_geometry "$FARE_WIN")"

# The right button: the panel stays. (The drag itself takes its full second here.)
xs_drag "$FARE_WIN" 20 310 120 80 3
sleep 0.2
[ "$(xs_geometry "$FARE_WIN")" = "100 50 $FARE_W $FARE_H" ] || xs_fail "a right drag moved the fare panel to $(xs_geometry "$FARE_WIN")"
xs_log "ok: left drag moved the fare panel to (100, 50), right drag left it there"
