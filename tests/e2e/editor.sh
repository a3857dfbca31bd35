# shellcheck shell=bash
# The route editor "ヨルカ 路線エディタ" as a user sees it, and typing
# Japanese into it. Sourced after xsession.sh; positions are client-area
# pixels of the editor's window, which opens at 1280 x 760 at the screen's
# top-left when no window manager runs.

# shellcheck disable=SC2034  # read by the tests
EDITOR_TITLE='ヨルカ 路線エディタ$'
FILL_TITLE='^運賃の一括入力$'
SAVE_AS_TITLE='^名前を付けて保存$'

EDITOR_WIN=
FILL_WIN=

# editor_start EXE WORKDIR [ARGS...]: starts the editor and waits for its window; sets EDITOR_WIN.
editor_start() {
  xs_start_program "$@"
  EDITOR_WIN=$(xs_wait_window "$EDITOR_TITLE") || exit 1
  xs_wait_until "$XS_START_TIMEOUT" editor_painted || xs_fail "the editor was not painted within ${XS_START_TIMEOUT}s"
}

# Painted: the fare panel of the preview stands where it belongs.
editor_painted() {
  local shot="$XS_TMP/editor-painted.png" p c
  p=$(xs_point "$EDITOR_WIN" "$EDITOR_PREVIEW_PROBE_X" "$EDITOR_PREVIEW_PROBE_Y")
  xs_capture "$shot" "${p% *}" "${p#* }" 1 1 2>/dev/null || return 1
  c=$(xs_pixel "$shot" 0 0)
  [ -n "$c" ] && [ "$c" != "#EFEFEF" ] && [ "$c" != "#000000" ]
}

# editor_title: the editor's window title now ("…/77.hy3 - ヨルカ 路線エディタ", "*" before the dash while unsaved).
editor_title() { xdotool getwindowname "$EDITOR_WIN" 2>/dev/null; }
editor_title_is() { [ "$(editor_title)" = "$1" ]; }

# Where things stand on the window at 1280 x 760 (Fusion style, IPA fonts).
# A point inside the preview's panel picture (its dark frame).
EDITOR_PREVIEW_PROBE_X=820
EDITOR_PREVIEW_PROBE_Y=200
# The tabs.
editor_tab_position() {
  case $1 in
    停留所) echo "38 31" ;;
    運賃表) echo "115 31" ;;
    放送) echo "185 31" ;;
    *) return 1 ;;
  esac
}
# The buttons of the tab 停留所 and 運賃表.
editor_button_position() {
  case $1 in
    停留所を挿入) echo "57 64" ;;
    末尾に停留所を追加) echo "178 64" ;;
    停留所を削除) echo "298 64" ;;
    整理券番号を振り直す) echo "601 64" ;;
    運賃の一括入力) echo "70 64" ;;
    試聴) echo "300 64" ;;
    *) return 1 ;;
  esac
}
# Centre of the cell of the stop table in row ROW (1-based), column 停留所名.
EDITOR_STOP_NAME_X=130
editor_stop_row_y() { echo $(( 109 + 20 * ($1 - 1) )); }
# The fare table 運賃表: centre of the column of the first stop, the columns' width, and row ROW (ticket ROW).
EDITOR_FARE_FIRST_X=104
EDITOR_FARE_W=64
editor_fare_row_y() { echo $(( 130 + 20 * ($1 - 1) )); }
# The announcement table 放送: centre of record ROW (1-based).
editor_announcement_row_y() { echo $(( EDITOR_ANNOUNCEMENT_FIRST_Y + 20 * ($1 - 1) )); }
EDITOR_ANNOUNCEMENT_FIRST_Y=138

editor_click_tab() {
  local p
  p=$(editor_tab_position "$1") || xs_fail "no editor tab \"$1\""
  xs_click "$EDITOR_WIN" "${p% *}" "${p#* }"
}
editor_click_button() {
  local p
  p=$(editor_button_position "$1") || xs_fail "no editor button \"$1\""
  xs_click "$EDITOR_WIN" "${p% *}" "${p#* }"
}

# --- The example route of the guide ------------------------------------------

# Twelve stops with their readings, and the fare scale of its 区間制:
# 1区 170, 2区 190, 3区 210 as the fill tool starts, then 4区 230 and 5区 250.
EXAMPLE_NAMES=(桜川駅前 中町 市民会館前 桜川橋 東小学校前 川端一丁目 川端三丁目 森林公園入口 高台団地 夜香台一丁目
  夜香台中央 夜香台車庫)
EXAMPLE_READINGS=(さくらがわえきまえ なかまち しみんかいかんまえ さくらがわばし ひがししょうがっこうまえ かわばたいっちょうめ
  かわばたさんちょうめ しんりんこうえんいりぐち たかだいだんち よるかだいいっちょうめ よるかだいちゅうおう よるかだいしゃこ)
EXAMPLE_SCALE=(170 190 210 230 250)

# editor_type_stops NAMES_ARRAY READINGS_ARRAY: on a new route (two empty
# stops), adds stops up to the count of names with 末尾に停留所を追加, types
# each name and reading into the stop table and presses 整理券番号を振り直す.
# The characters must be bound first (xs_bind_characters).
editor_type_stops() {
  local -n stop_names=$1 stop_readings=$2
  local i count=${#stop_names[@]}
  xs_activate "$EDITOR_WIN"
  for (( i = 2; i < count; i++ )); do editor_click_button 末尾に停留所を追加; done
  # The clicks are handled one after another: typing into a row before the
  # last one is there would put names into rows that then move.
  xs_wait_until 20 editor_stop_rows_shown "$count" || xs_fail "the stops table did not grow to $count rows"
  for (( i = 0; i < count; i++ )); do
    # A click on the row's name, typing starts editing the cell, Tab goes on
    # to 読み, Enter commits.
    xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y $(( i + 1 )))"
    xs_type "${stop_names[i]}"
    xs_key Tab
    xs_type "${stop_readings[i]}"
    xs_key Return
    # The row committed and drawn before the next click (a slow build
    # otherwise takes the click while it still handles the keys).
    editor_wait_table_still
  done
  editor_click_button 整理券番号を振り直す
}

# editor_wait_table_still: the stops table unchanged over two captures in a row.
editor_wait_table_still() {
  local p
  p=$(xs_point "$EDITOR_WIN" 0 80)
  xs_wait_still "$XS_TMP/table-still.png" "${p% *}" "${p#* }" 780 480 5 || true
}

# editor_stop_rows_shown N: the stops table's row N has its number drawn
# (its header differs from that of a row two below, which is empty).
editor_stop_rows_shown() {
  local a b status=0
  a=$(xs_point "$EDITOR_WIN" 8 $(( $(editor_stop_row_y "$1") - 8 )))
  b=$(xs_point "$EDITOR_WIN" 8 $(( $(editor_stop_row_y $(( $1 + 2 ))) - 8 )))
  xs_capture "$XS_TMP/row-shown.png" "${a% *}" "${a#* }" 16 16
  xs_capture "$XS_TMP/row-empty.png" "${b% *}" "${b#* }" 16 16
  xs_compare "$XS_TMP/row-shown.png" "$XS_TMP/row-empty.png" >/dev/null 2>&1 || status=$?
  [ "$status" -eq 1 ]
}

# editor_fill_sections SCALE_ARRAY: on the tab 運賃表, opens 運賃の一括入力 and
# fills the table by 区間制 with the scale (at least the three sections the
# tool starts with, which must be 170, 190 and 210), then 入力する.
editor_fill_sections() {
  local -n fares=$1
  local i
  editor_click_tab 運賃表
  editor_click_button 運賃の一括入力
  FILL_WIN=$(xs_wait_window "$FILL_TITLE" 10) || exit 1
  xs_activate "$FILL_WIN"
  xs_key alt+s
  for (( i = 3; i < ${#fares[@]}; i++ )); do
    # 区を足す (its button clicks a moment after the key): a new section with
    # the last fare, selected to be typed over.
    xs_key alt+a
    xs_wait_until 5 fill_section_selected "$i" || xs_fail "区を足す gave no section $(( i + 1 )) ready to type in"
    xs_type "${fares[i]}"
  done
  xs_click "$FILL_WIN" 327 397   # 入力する
  xs_wait_window_gone "$FILL_TITLE" 5 || xs_fail "the fill tool stayed open after 入力する"
}

# The fare box of section ROW (0-based) has its text selected (the highlight behind it).
fill_section_selected() {
  local shot="$XS_TMP/section.png" p
  p=$(xs_point "$FILL_WIN" 52 $(( 114 + 30 * $1 )))
  xs_capture "$shot" "${p% *}" "${p#* }" 1 1
  [ "$(xs_pixel "$shot" 0 0)" = "#308CC6" ]
}

# --- Typing Japanese ----------------------------------------------------------

# xs_bind_characters TEXT...: puts every character of TEXT that the keyboard
# map lacks on a key of its own (the multimedia keys, which no test presses),
# so that `xdotool type` finds each on the map. Without this xdotool binds
# each character to a spare key for the moment of its press and takes it back
# at once, and a program that reads the map after that sees another key or
# none: characters go missing. Load it before the program starts.
xs_bind_characters() {
  local map="$XS_TMP/keymap.xkb" chars=() seen=" " text i ch code
  command -v xkbcomp >/dev/null 2>&1 || xs_require_tools xkbcomp
  for text in "$@"; do
    for (( i = 0; i < ${#text}; i++ )); do
      ch=${text:i:1}
      code=$(printf '%X' "'$ch")
      [ $(( 16#$code )) -lt 128 ] && continue
      case $seen in *" $code "*) continue ;; esac
      seen+="$code "
      chars+=("$code")
    done
  done
  xkbcomp -xkb "$DISPLAY" "$map" 2>/dev/null || xs_fail "cannot read the keyboard map of $DISPLAY"
  # Keys named <I…> from 147 on carry the multimedia keysyms of the map.
  local keys
  mapfile -t keys < <(awk '/^xkb_keycodes/,/^};/' "$map" \
    | sed -n -E 's/^[[:space:]]*<(I[0-9]+)>[[:space:]]*=[[:space:]]*([0-9]+);.*/\1 \2/p' \
    | awk '$2 >= 147 {print $1}')
  [ ${#chars[@]} -le ${#keys[@]} ] || xs_fail "${#chars[@]} characters to bind, only ${#keys[@]} keys for them"
  local lines="" n
  for (( n = 0; n < ${#chars[@]}; n++ )); do
    lines+="    override key <${keys[n]}> { type= \"ONE_LEVEL\", symbols[Group1]= [ U${chars[n]} ] };"$'\n'
  done
  # Into the symbols section, before its end.
  awk -v extra="$lines" '
    /^xkb_symbols/ {inside = 1}
    inside && /^};/ {printf "%s", extra; inside = 0}
    {print}' "$map" >"$map.new"
  xkbcomp -w 0 "$map.new" "$DISPLAY" 2>"$XS_TMP/xkbcomp.log" || {
    sed 's/^/  | /' "$XS_TMP/xkbcomp.log" >&2
    xs_fail "cannot load the keyboard map with the characters to type"
  }
}

# xs_type TEXT: types TEXT into the focused window.
xs_type() { xdotool type --delay 12 -- "$1"; }
