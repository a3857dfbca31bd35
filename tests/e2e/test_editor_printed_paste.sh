#!/usr/bin/env bash
# A fare table as an operator prints it, pasted into a new route of the route
# editor and ridden in the simulator: fourteen stops of a 区間制 route cut
# into fare sections, a row per stop alighted at with the fares from every
# earlier stop and the stop's name at its end, go on the clipboard as a
# spreadsheet puts them there. Pasted into the fare table of a new route 78,
# they make its stops, named from the table. Then stop 6 is deleted and a
# stop 新町 inserted before stop 9, the route saved, and シミュレータで試す
# pressed. The saved fares are the table's for every pair of stops (none for
# the new stop), and at every stop the simulator's panel, stepped there with
# データ送り, is the one yoruka-render draws from a route built from the
# table alone.
# usage: test_editor_printed_paste.sh YORUKA SOURCE_DIR YORUKA_EDITOR YORUKA_RENDER YORUKA_DATA
set -euo pipefail
simulator=$1
export YORUKA_SOURCE_DIR=$2
editor=$3
render=$4
data_tool=$5
export LC_ALL=C.UTF-8
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/editor.sh"
xs_require_tools xclip

# The printed table: the stops, the fare section of each, and the fare by
# the number of sections a ride crosses.
names=(桜川駅前 中町 市民会館前 桜川橋 東小学校前 川端一丁目 川端三丁目 森林公園入口 高台団地 夜香台一丁目
  夜香台中央 夜香台南 夜香台車庫 夜香台営業所)
sections=(1 1 2 2 2 3 3 4 4 4 5 5 6 6)
scale=(170 190 210 240 270 300)
table_fare() { echo "${scale[${sections[$2]} - ${sections[$1]}]}"; } # from stop $1 to stop $2 (0-based)
count=${#names[@]}
new_name=新町
route=78
folder="$XS_TMP/routes"
mkdir -p "$folder" "$XS_TMP/expected"

# Lower left, the name on the diagonal, CR LF: each row as wide as the widest.
table="$XS_TMP/printed.tsv"
for (( a = 0; a < count; a++ )); do
  row=()
  for (( b = 0; b < a; b++ )); do row+=("$(table_fare "$b" "$a")"); done
  row+=("${names[a]}")
  for (( b = a + 1; b < count; b++ )); do row+=(""); done
  (IFS=$'\t'; printf '%s\r\n' "${row[*]}")
done >"$table"

xs_start_x
xs_bind_characters "$new_name"
mkdir -p "$XS_TMP/bin"
cp "$simulator" "$XS_TMP/bin/yoruka"
editor_start "$editor" "$XS_TMP" --data "$folder" --route "$route"
xs_activate "$EDITOR_WIN"

# --- The table from the clipboard into 運賃表 ---------------------------------
# xclip holds the clipboard until the test ends.
xclip -selection clipboard -quiet -i "$table" >"$XS_TMP/xclip.log" 2>&1 &
xs_track_pid $!
clipboard_holds_table() { [ "$(xclip -selection clipboard -o 2>/dev/null | head -c 12)" = "$(head -c 12 "$table")" ]; }
xs_wait_until 5 clipboard_holds_table || xs_fail "the table did not reach the clipboard"
editor_click_tab 運賃表
xs_click "$EDITOR_WIN" "$EDITOR_FARE_FIRST_X" "$(editor_fare_row_y 1)"
xs_key ctrl+v
editor_click_tab 停留所
xs_wait_until 10 editor_stop_rows_shown "$count" || xs_fail "the paste did not make $count stops"
editor_wait_table_still

# --- Stop 6 deleted, 新町 inserted before stop 9 ------------------------------
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 6)"
editor_click_button 停留所を削除
editor_wait_table_still
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 9)"
editor_click_button 停留所を挿入
editor_wait_table_still
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 9)"
xs_type "$new_name"
xs_key Return
editor_wait_table_still

# The stops now, as stops of the table (-1: the new one).
was=(0 1 2 3 4 6 7 8 -1 9 10 11 12 13)
xs_key ctrl+s
saved_title="$folder/$route.hy3 - ヨルカ 路線エディタ"
if ! xs_wait_until 10 editor_title_is "$saved_title"; then
  xs_screenshot "$XS_TMP/not-saved.png" || true
  xs_fail "not saved as route $route: the title is \"$(editor_title)\" (the screen in $XS_TMP/not-saved.png)"
fi

# --- What was saved: the names, tickets 1..14, the table's fares --------------
"$data_tool" dump "$folder/$route.hy3" >"$XS_TMP/dump.csv" || xs_fail "yoruka-data cannot read the saved $route.hy3"
# The dump with Data 1..40 made from the table: stop k reached on ticket t
# (boarded at stop t) costs the table's fare between the two.
expected="$XS_TMP/expected.csv"
{
  head -n1 "$XS_TMP/dump.csv"
  for (( k = 0; k < count; k++ )); do
    if (( was[k] < 0 )); then line="$new_name"; else line="${names[was[k]]}"; fi
    line+=",$(( k + 1 ))"
    for (( t = 1; t <= 40; t++ )); do
      b=$(( t - 1 ))
      if (( b < k && was[b] >= 0 && was[k] >= 0 )); then line+=",$(table_fare "${was[b]}" "${was[k]}")"; else line+=",0"; fi
    done
    rest=$(sed -n "$(( k + 2 ))p" "$XS_TMP/dump.csv" | cut -d, -f43-)
    printf '%s,%s\n' "$line" "$rest"
  done
} >"$expected"
diff -u <(cut -d, -f1-42 "$expected") <(cut -d, -f1-42 "$XS_TMP/dump.csv") >&2 \
  || xs_fail "the saved stops or fares differ from the printed table (- expected, + saved)"
# The route of the table alone, for the pictures of the panel.
"$data_tool" build "$expected" "$XS_TMP/expected/$route.hy3" || xs_fail "yoruka-data cannot build the expected route"
cp "$folder/${route}tp.csv" "$XS_TMP/expected/"

# --- シミュレータで試す from the first stop ----------------------------------
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 1)"
xs_click "$EDITOR_WIN" 35 8   # ファイル
xs_key t                      # シミュレータで試す(T)
CTL_WIN=$(xs_wait_window "$CTL_TITLE") || exit 1
FARE_WIN=$(xs_wait_window "$FARE_TITLE") || exit 1
sim_pid=$(xdotool getwindowpid "$CTL_WIN" 2>/dev/null) || xs_fail "no process id on the simulator's window"
xs_track_pid "$sim_pid"

panel_shows() {
  xs_capture "$XS_TMP/panel.png" 0 0 "$FARE_W" "$FARE_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/panel.png" "$1" "$XS_TMP/diff.png" >/dev/null 2>&1
}
expect_stop() {
  local forward=$1 seconds=$2 png="$XS_TMP/expected-forward$1.png"
  QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$XS_TMP/expected" --route "$route" --section 1 \
    --forward "$forward" --out "$png" || xs_fail "yoruka-render failed for $forward steps"
  if ! xs_wait_until "$seconds" panel_shows "$png"; then
    local n
    n=$(xs_compare "$XS_TMP/panel.png" "$png" "$XS_TMP/diff.png" 2>/dev/null || true)
    xs_fail "stop $(( forward + 1 )): the fares on the simulator's panel differ from the printed table's in ${n:-?} pixels (see $XS_TMP/diff.png)"
  fi
}
expect_stop 0 20
for (( at = 1; at < count; at++ )); do
  click_ctl_button データ送り
  expect_stop "$at" 10
done

# --- Both programs end -------------------------------------------------------
close_ctl_panel
answer_quit yes
sim_gone() { ! kill -0 "$sim_pid" 2>/dev/null; }
xs_wait_until 10 sim_gone || xs_fail "the simulator still runs 10 s after answering Yes"
xs_activate "$EDITOR_WIN"
xs_key ctrl+q
xs_wait_program_exit 10 || xs_fail "the editor still runs 10 s after 終了 (a saved route asks nothing)"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the editor ended with status $XS_PROGRAM_STATUS"
xs_log "ok: a printed $count-stop table pasted, a stop deleted and one inserted, saved and ridden: every stop's panel shows the table's fares"
