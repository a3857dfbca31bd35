#!/usr/bin/env bash
# The destination signs window of a route whose headsign changes mid-route:
# after the reset its front sign shows the first destination, and after
# stepping past the stop where the headsign changes, the new one, each exactly
# as yoruka-render draws that sign at that stop (read from a screenshot).
# usage: test_signs_follow_trip.sh YORUKA SOURCE_DIR YORUKA_RENDER DATA_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
render=$3
data=$4
source "$(dirname "$0")/xsession.sh"

[ -f "$data/31.hy3" ] && [ -f "$data/31.signs.txt" ] || xs_fail "the demo feed's route 31 is not built in $data"
grep -q $'^from=9\r$' "$data/31.signs.txt" || xs_fail "route 31's destination no longer changes at stop 9"
route=$XS_TMP/route
mkdir -p "$route"
cp "$data/31.hy3" "$data/31tp.csv" "$data/31.signs.txt" "$route/"

# The window's front sign: at (6, 6), three pixels a dot.
SIGN_TITLE='^行先表示器$'
FRONT_X=6 FRONT_Y=6 FRONT_W=576 FRONT_H=120
for forward in 0 8; do
  QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$route" --route 31 --section 1 --forward "$forward" \
    --sign front --dot-pitch 3 --out "$XS_TMP/expected-$forward.png" || xs_fail "yoruka-render failed at $forward steps"
done
cmp -s "$XS_TMP/expected-0.png" "$XS_TMP/expected-8.png" && xs_fail "the two pictures expected are the same"

xs_start_x
yoruka_start "$exe" "$route"
set_route_by_keypad 31 1
SIGN_WIN=$(xs_wait_window "$SIGN_TITLE") || xs_fail "no destination signs window after the reset"

front_shows() {
  local g x y w h
  g=$(xs_geometry "$SIGN_WIN") || return 1
  read -r x y w h <<<"$g"
  xs_capture "$XS_TMP/front.png" $(( x + FRONT_X )) $(( y + FRONT_Y )) "$FRONT_W" "$FRONT_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/front.png" "$1" "$XS_TMP/diff.png" >/dev/null 2>&1
}
expect_front() {
  if ! xs_wait_until "$2" front_shows "$1"; then
    local n
    n=$(xs_compare "$XS_TMP/front.png" "$1" "$XS_TMP/diff.png" 2>/dev/null || true)
    xs_fail "$3: the front sign differs from yoruka-render in ${n:-?} pixels (see $XS_TMP/diff.png)"
  fi
}

expect_front "$XS_TMP/expected-0.png" 15 "after the reset"
for _ in $(seq 8); do click_ctl_button データ送り; done
expect_front "$XS_TMP/expected-8.png" 10 "after stepping past 浜田"
xs_log "ok: the sign window shows the destination of each stop as yoruka-render draws it"
