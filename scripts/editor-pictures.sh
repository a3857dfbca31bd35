#!/usr/bin/env bash
# Draws the route editor's pictures of the user guide: the example route of
# the guide made in yoruka-editor on a private X server (Xvfb) as the guide
# makes it, then each of the tabs 停留所, 運賃表 and 放送 with the panel preview,
# and the fill tool cutting the route into fare sections with the table it fills.
#   scripts/editor-pictures.sh [BUILD_DIR [OUT_DIR]]
# BUILD_DIR defaults to build, OUT_DIR to docs. Needs Xvfb, xdotool and
# ImageMagick (scripts/setup.sh installs them); XS_DISPLAY_BASE picks the
# first display number tried.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
out=$(mkdir -p "${2:-$here/../docs}" && cd "${2:-$here/../docs}" && pwd)
editor="$build/bin/yoruka-editor"
export LC_ALL=C.UTF-8
export YORUKA_SOURCE_DIR="$here/.."
# shellcheck source=../tests/e2e/xsession.sh
source "$here/../tests/e2e/xsession.sh"
# shellcheck source=../tests/e2e/editor.sh
source "$here/../tests/e2e/editor.sh"
[ -x "$editor" ] || xs_fail "no editor at $editor (build it first)"

xs_start_x
xs_bind_characters "${EXAMPLE_NAMES[@]}" "${EXAMPLE_READINGS[@]}"
editor_start "$editor" "$XS_TMP"
editor_type_stops EXAMPLE_NAMES EXAMPLE_READINGS
editor_fill_sections EXAMPLE_SCALE

# picture NAME: the editor's window as it stands, once its painting has settled.
picture() {
  local g x y w h
  g=$(xs_geometry "$EDITOR_WIN")
  read -r x y w h <<<"$g"
  # The pointer out of the way, so that no cell shows it hovering.
  xs_move 1279 1023
  xs_wait_still "$out/$1" "$x" "$y" "$w" "$h" 5 || xs_fail "the editor did not settle for $1"
  xs_log "wrote $out/$1"
}

# 停留所 with the third stop chosen: the preview shows it as the simulator does.
editor_click_tab 停留所
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 3)"
picture editor-stops.png

# 運賃表 with the cell of ticket 2 at the seventh stop (5 sections, 250 円) chosen.
editor_click_tab 運賃表
xs_click "$EDITOR_WIN" $(( EDITOR_FARE_FIRST_X + 6 * EDITOR_FARE_W )) "$(editor_fare_row_y 2)"
picture editor-fares.png

# 放送 with the announcement of the terminus chosen.
editor_click_tab 放送
xs_click "$EDITOR_WIN" 300 "$(editor_announcement_row_y 12)"
picture editor-announcements.png

# picture_of WINDOW NAME: a window of the editor (a dialog) as it stands.
picture_of() {
  local g x y w h
  g=$(xs_geometry "$1")
  read -r x y w h <<<"$g"
  xs_move 1279 1023
  xs_wait_still "$out/$2" "$x" "$y" "$w" "$h" 5 || xs_fail "the window did not settle for $2"
  xs_log "wrote $out/$2"
}

# 区間制 by fare sections: the fill tool (opening on the scale the route was
# filled with) with fare boundaries before stops 4, 8 and 11, then the fare
# table it fills: a ride pays by the number of sections it touches.
editor_click_tab 運賃表
editor_click_button 運賃の一括入力
FILL_WIN=$(xs_wait_window "$FILL_TITLE" 10) || exit 1
xs_activate "$FILL_WIN"
xs_key alt+s
xs_key alt+b
# The box is ticked a moment after the key, and the boundaries take the keyboard.
sleep 0.5
xs_type "4, 8, 11"
picture_of "$FILL_WIN" editor-section-fill.png
xs_key Return
xs_wait_window_gone "$FILL_TITLE" 5 || xs_fail "the fill tool stayed open after 入力する"
xs_click "$EDITOR_WIN" $(( EDITOR_FARE_FIRST_X + 7 * EDITOR_FARE_W )) "$(editor_fare_row_y 1)"
picture editor-section-fares.png

# --- A printed fare table pasted --------------------------------------------
# The example route's table as the operator prints it (names on the
# diagonal), pasted from the clipboard into the fare table of a new route.
# The first editor ends without leaving a recovery copy to be offered.
xs_require_tools xclip
kill -TERM "$XS_PROGRAM_PID"
xs_wait_program_exit 10 || xs_fail "the editor did not end at SIGTERM"
rm -rf "$XS_TMP/home/.local/share/yoruka/recovery"
printed="$XS_TMP/printed.tsv"
for (( a = 0; a < ${#EXAMPLE_NAMES[@]}; a++ )); do
  row=()
  for (( b = 0; b < a; b++ )); do
    n=$(( a - b > ${#EXAMPLE_SCALE[@]} ? ${#EXAMPLE_SCALE[@]} : a - b ))
    row+=("${EXAMPLE_SCALE[n - 1]}")
  done
  row+=("${EXAMPLE_NAMES[a]}")
  (IFS=$'\t'; printf '%s\r\n' "${row[*]}")
done >"$printed"
xclip -selection clipboard -quiet -i "$printed" >/dev/null 2>&1 &
xs_track_pid $!
editor_start "$editor" "$XS_TMP"
xs_activate "$EDITOR_WIN"
editor_click_tab 運賃表
xs_click "$EDITOR_WIN" "$EDITOR_FARE_FIRST_X" "$(editor_fare_row_y 1)"
xs_key ctrl+v
# The cell of ticket 2 at the seventh stop chosen, as in editor-fares.png.
sleep 0.5
xs_click "$EDITOR_WIN" $(( EDITOR_FARE_FIRST_X + 6 * EDITOR_FARE_W )) "$(editor_fare_row_y 2)"
picture editor-printed-paste.png
