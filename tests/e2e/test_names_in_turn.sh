#!/usr/bin/env bash
# Stop names in other languages in turn: the demo feed imported with its names
# files, the option switched on in the settings file beside the program, a
# route ridden on the keypad. The stop name shows the Japanese name, then the
# English one, then the Japanese one again, each exactly as yoruka-render draws
# that language; the two differ in their lit dots.
# usage: test_names_in_turn.sh YORUKA SOURCE_DIR YORUKA_RENDER YORUKA_DATA
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
render=$3
datatool=$4
source "$(dirname "$0")/xsession.sh"

data="$XS_TMP/data"
mkdir -p "$data"
"$datatool" import-gtfs "$YORUKA_SOURCE_DIR/examples/gtfs-demo" --all --first-number 31 --out "$data" >"$XS_TMP/import.log" 2>&1 \
  || xs_fail "the import of the demo feed failed: $(cat "$XS_TMP/import.log")"
grep -q '^5,en,Shiomigaoka,0' "$data/31.names.csv" || xs_fail "the import wrote no English name for stop 5 of route 31"

QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$data" --route 31 --section 1 --language ja \
  --out "$XS_TMP/expected-row1.png" || xs_fail "yoruka-render of the first stop failed"
# Stop 5 (潮見ヶ丘 / Shiomigaoka) after four steps; neither name scrolls.
for language in ja en; do
  QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$data" --route 31 --section 1 --forward 4 \
    --language "$language" --out "$XS_TMP/expected-$language.png" || xs_fail "yoruka-render --language $language failed"
done
# The pixels of the stop name's lit dots (orange on grey) in the window of the display.
lit_dots() { convert "$1" -crop 432x56+137+20 +repage -fx 'r>0.5 && b<0.5 ? 1 : 0' -format '%[fx:round(mean*w*h)]' info:; }
ja_dots=$(lit_dots "$XS_TMP/expected-ja.png")
en_dots=$(lit_dots "$XS_TMP/expected-en.png")
[ "$ja_dots" -gt 0 ] && [ "$en_dots" -gt 0 ] || xs_fail "a rendered name has no lit dots (ja $ja_dots, en $en_dots)"
[ "$ja_dots" -ne "$en_dots" ] || xs_fail "the Japanese and the English name light the same number of dots"

mkdir -p "$XS_TMP/bin"
printf '[panel]\nlanguages-in-turn=true\nlanguages=en\nlanguage-seconds=3\n' >"$XS_TMP/bin/yoruka-extra.ini"
cp "$XS_TMP/bin/yoruka-extra.ini" "$XS_TMP/extra-before.ini"

xs_start_x
yoruka_start "$exe" "$data"

panel_shows() {
  xs_capture "$XS_TMP/panel.png" 0 0 "$FARE_W" "$FARE_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/panel.png" "$1" "$XS_TMP/diff.png" >/dev/null 2>&1
}
expect_panel() {
  local expected=$1 seconds=$2 what=$3
  if ! xs_wait_until "$seconds" panel_shows "$expected"; then
    local n
    n=$(xs_compare "$XS_TMP/panel.png" "$expected" "$XS_TMP/diff.png" 2>/dev/null || true)
    xs_fail "$what: the fare panel differs from yoruka-render in ${n:-?} pixels (see $XS_TMP/diff.png)"
  fi
  cp "$XS_TMP/panel.png" "$XS_TMP/seen-$4.png"
}

set_route_by_keypad 31 1
# "系統選別中" with the lamp test, then the first stop's Japanese name (in turn with its English one).
expect_panel "$XS_TMP/expected-row1.png" 20 "the first stop after the reset" row1
for _ in 1 2 3 4; do click_ctl_button データ送り; done
expect_panel "$XS_TMP/expected-ja.png" 15 "the Japanese name" ja
expect_panel "$XS_TMP/expected-en.png" 8 "the English name after the Japanese one" en
expect_panel "$XS_TMP/expected-ja.png" 8 "the Japanese name again after the English one" ja-again
[ "$(lit_dots "$XS_TMP/seen-en.png")" -eq "$en_dots" ] || xs_fail "the English name on screen lights another number of dots"
cmp -s "$XS_TMP/bin/yoruka-extra.ini" "$XS_TMP/extra-before.ini" || xs_fail "the run changed the extra settings file"
xs_log "ok: 潮見ヶ丘 ($ja_dots lit pixels), then Shiomigaoka ($en_dots), then 潮見ヶ丘 again, as yoruka-render draws them"
