#!/usr/bin/env bash
# A route made in the route editor as a new user makes it, and ridden in the
# simulator the editor starts: on a fresh start, twelve stops are typed in
# with their readings, the tickets numbered, the fare table filled by
# 区間制 with a fare scale, the route saved as route 77 of a folder, and
# シミュレータで試す pressed. The saved file holds the fares the scale
# gives, and at three stops the simulator's panel, stepped there with
# データ送り, is the one yoruka-render draws from that file. Both programs
# end as a user ends them.
# usage: test_editor_route.sh YORUKA SOURCE_DIR YORUKA_EDITOR YORUKA_RENDER YORUKA_DATA
set -euo pipefail
simulator=$1
export YORUKA_SOURCE_DIR=$2
editor=$3
render=$4
data_tool=$5
# The test's own strings are cut character by character.
export LC_ALL=C.UTF-8
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/editor.sh"

# The example route of the guide (EXAMPLE_NAMES, EXAMPLE_READINGS, EXAMPLE_SCALE of editor.sh).
names=("${EXAMPLE_NAMES[@]}")
readings=("${EXAMPLE_READINGS[@]}")
scale=("${EXAMPLE_SCALE[@]}")
stops=${#names[@]}
route=77
folder="$XS_TMP/routes"
mkdir -p "$folder"

xs_start_x
xs_bind_characters "${names[@]}" "${readings[@]}"
# The simulator beside the editor's private copy, as it is installed beside it.
mkdir -p "$XS_TMP/bin"
cp "$simulator" "$XS_TMP/bin/yoruka"
editor_start "$editor" "$XS_TMP"
[ "$(editor_title)" = "新しい路線 - ヨルカ 路線エディタ" ] || xs_fail "the editor did not start on a new route: \"$(editor_title)\""
xs_activate "$EDITOR_WIN"

# --- 停留所, then 運賃表 by the fill tool's 区間制 -----------------------------
editor_type_stops names readings
editor_fill_sections scale

# --- 名前を付けて保存: the test's folder, route 77 -------------------------
xs_activate "$EDITOR_WIN"
xs_key ctrl+shift+s
save_win=$(xs_wait_window "$SAVE_AS_TITLE" 10) || exit 1
xs_activate "$save_win"
xs_key alt+f ctrl+a
xs_type "$folder"
xs_key alt+r ctrl+a
xs_type "$route"
xs_key Return
saved_title="$folder/$route.hy3 - ヨルカ 路線エディタ"
if ! xs_wait_until 10 editor_title_is "$saved_title"; then
  xs_screenshot "$XS_TMP/not-saved.png" || true
  xs_fail "not saved as route $route: the title is \"$(editor_title)\" (the screen in $XS_TMP/not-saved.png)"
fi

# What was saved: the names and readings typed, tickets 1..12, the scale's fares.
"$data_tool" dump "$folder/$route.hy3" >"$XS_TMP/dump.csv" || xs_fail "yoruka-data cannot read the saved $route.hy3"
expected="$XS_TMP/expected-dump.csv"
{
  printf 'StopName,TicketNumber'
  for (( d = 1; d <= 12; d++ )); do printf ',Data%d' "$d"; done
  printf '\n'
  for (( k = 0; k < stops; k++ )); do
    printf '%s,%d' "${names[k]}" $(( k + 1 ))
    # Data i at stop k: boarded at stop i (ticket i), k - i + 1 sections on;
    # beyond the scale the last fare.
    for (( d = 1; d <= 12; d++ )); do
      n=$(( k - d + 1 ))
      if (( n < 1 )); then printf ',0'
      elif (( n > ${#scale[@]} )); then printf ',%d' "${scale[-1]}"
      else printf ',%d' "${scale[n - 1]}"; fi
    done
    printf '\n'
  done
} >"$expected"
cut -d, -f1-14 "$XS_TMP/dump.csv" >"$XS_TMP/dump-fares.csv"
diff -u "$expected" "$XS_TMP/dump-fares.csv" >&2 || xs_fail "the saved fares differ from what the scale gives (- expected, + saved)"
# No fare beyond the twelfth ticket.
if cut -d, -f15-42 "$XS_TMP/dump.csv" | tail -n +2 | grep -q '[1-9]'; then
  xs_fail "the saved route has fares for tickets past $stops"
fi
# The announcements made from the readings, the last one naming the terminus.
iconv -f CP932 -t UTF-8 "$folder/${route}tp.csv" >"$XS_TMP/tape.csv" || xs_fail "the saved ${route}tp.csv is not code page 932"
[ "$(wc -l <"$XS_TMP/tape.csv")" -eq "$stops" ] || xs_fail "${route}tp.csv has $(wc -l <"$XS_TMP/tape.csv") records for $stops stops"
grep -qF "次は、${readings[2]}です。" "$XS_TMP/tape.csv" || xs_fail "no announcement of the third stop's reading in ${route}tp.csv"
grep -qF "次は、終点、${readings[-1]}です。" "$XS_TMP/tape.csv" || xs_fail "no announcement of the terminus in ${route}tp.csv"

# --- シミュレータで試す from the first stop ----------------------------------
editor_click_tab 停留所
xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y 1)"
xs_click "$EDITOR_WIN" 35 8   # ファイル
xs_key t                      # シミュレータで試す(T)
CTL_WIN=$(xs_wait_window "$CTL_TITLE") || exit 1
FARE_WIN=$(xs_wait_window "$FARE_TITLE") || exit 1
sim_pid=$(xdotool getwindowpid "$CTL_WIN" 2>/dev/null) || xs_fail "no process id on the simulator's window"
xs_track_pid "$sim_pid"
sim_args=$(tr '\0' ' ' <"/proc/$sim_pid/cmdline")
case $sim_args in
  *"--data $folder --route $route --section 1 " | *"--data $folder/ --route $route --section 1 ") ;;
  *) xs_fail "the simulator was started as: $sim_args" ;;
esac

panel_shows() {
  xs_capture "$XS_TMP/panel.png" 0 0 "$FARE_W" "$FARE_H" >/dev/null 2>&1 || return 1
  xs_compare "$XS_TMP/panel.png" "$1" "$XS_TMP/diff.png" >/dev/null 2>&1
}
expect_stop() {
  local forward=$1 seconds=$2 png="$XS_TMP/expected-forward$1.png"
  QT_QPA_PLATFORM=offscreen "$render" --settings none --data "$folder" --route "$route" --section 1 --forward "$forward" --out "$png" \
    || xs_fail "yoruka-render failed for $forward steps"
  if ! xs_wait_until "$seconds" panel_shows "$png"; then
    local n
    n=$(xs_compare "$XS_TMP/panel.png" "$png" "$XS_TMP/diff.png" 2>/dev/null || true)
    capture_ctl_panel "$XS_TMP/ctl-at-failure.png" || true
    xs_fail "stop $(( forward + 1 )) «${names[forward]}»: the simulator's panel differs from yoruka-render in ${n:-?} pixels (see $XS_TMP/diff.png)"
  fi
}
# The route set and リセット pressed by the simulator: the lamp test, then the first stop.
expect_stop 0 20
at=0
for target in 2 6 11; do
  while (( at < target )); do click_ctl_button データ送り; at=$(( at + 1 )); done
  expect_stop "$target" 10
done

# --- Both programs end -------------------------------------------------------
close_ctl_panel
answer_quit yes
sim_gone() { ! kill -0 "$sim_pid" 2>/dev/null; }
xs_wait_until 10 sim_gone || xs_fail "the simulator still runs 10 s after answering Yes"
# Its settings are written only at a confirmed, orderly exit.
[ -s "$XS_TMP/bin/yoruka.in4" ] || xs_fail "the simulator ended without writing its settings"

xs_activate "$EDITOR_WIN"
xs_key ctrl+q
xs_wait_program_exit 10 || xs_fail "the editor still runs 10 s after 終了 (a saved route asks nothing)"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the editor ended with status $XS_PROGRAM_STATUS"
xs_log "ok: a $stops-stop route typed, filled by 区間制, saved and ridden: the panel matches yoruka-render at three stops"
