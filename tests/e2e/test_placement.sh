#!/usr/bin/env bash
# First start without settings: the fare panel at the screen's top-left, the
# control panel in the bottom-right corner, and the panel picture on screen.
# With --wm the control panel's outer frame (title bar and borders of the
# window manager) is what touches the corner.
# usage: test_placement.sh YORUKA SOURCE_DIR [--wm]
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
source "$(dirname "$0")/xsession.sh"

xs_start_x
[ "${3:-}" = --wm ] && xs_start_wm
yoruka_start "$exe" "$XS_TMP"

fare=$(xs_geometry "$FARE_WIN")
[ "$fare" = "0 0 $FARE_W $FARE_H" ] || xs_fail "fare panel at \"$fare\", expected \"0 0 $FARE_W $FARE_H\""

# Without a window manager the outer frame is the client area.
ctl=$(xs_geometry "$CTL_WIN")
read -r left right top bottom <<<"$(xs_frame_extents "$CTL_WIN")"
expected="$(( 1280 - right - CTL_W )) $(( 1024 - bottom - CTL_H )) $CTL_W $CTL_H"
[ "$ctl" = "$expected" ] || xs_fail "control panel at \"$ctl\", expected \"$expected\""

# The panel picture is drawn: points of the fare panel differ from the bare
# root window, seen where no window covers it.
xs_screenshot "$XS_TMP/screen.png"
root=$(xs_pixel "$XS_TMP/screen.png" 640 600)
for point in "300 40" "60 45" "100 130" "600 300"; do
  c=$(xs_pixel "$XS_TMP/screen.png" "${point% *}" "${point#* }")
  [ "$c" != "$root" ] || xs_fail "fare panel pixel ($point) shows the root background $root"
done
colours=$(convert "$XS_TMP/screen.png" -crop "${FARE_W}x${FARE_H}+0+0" +repage -format '%k' info:)
[ "$colours" -gt 16 ] || xs_fail "the fare panel area has only $colours colours"
xs_log "ok: frame $left $right $top $bottom, fare panel \"$fare\", control panel \"$ctl\", root $root"
