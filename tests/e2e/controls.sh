# shellcheck shell=bash
# The yoruka windows as a user sees them: their titles, where the controls of
# the control panel "集中操作盤" sit, and the moves a test makes on them.
# Sourced by xsession.sh; positions are client-area pixels of the window.

# shellcheck disable=SC2034  # read by the tests
FARE_TITLE='^ヨルカ - 型番:'
CTL_TITLE='^集中操作盤$'
QUIT_TITLE='^ヨルカの終了確認$'
# shellcheck disable=SC2034
FARE_W=668 FARE_H=335 CTL_W=353 CTL_H=173

FARE_WIN=
CTL_WIN=
QUIT_WIN=

# yoruka_start EXE WORKDIR [ARGS...]: starts the program and waits until both
# windows are mapped and the fare panel has been painted; sets FARE_WIN and CTL_WIN.
yoruka_start() {
  xs_start_program "$@"
  CTL_WIN=$(xs_wait_window "$CTL_TITLE") || exit 1
  FARE_WIN=$(xs_wait_window "$FARE_TITLE") || exit 1
  xs_wait_until "$XS_START_TIMEOUT" fare_panel_painted || xs_fail "the fare panel was not painted within ${XS_START_TIMEOUT}s"
}

# Painted: the fare panel's area is no longer one flat colour.
fare_panel_painted() {
  local g x y w h shot="$XS_TMP/painted.png"
  g=$(xs_geometry "$FARE_WIN") || return 1
  read -r x y w h <<<"$g"
  xs_capture "$shot" "$x" "$y" "$w" "$h"
  [ "$(convert "$shot" -format '%k' info:)" -gt 1 ]
}

# capture_fare_panel OUT.png: the fare panel's 668 x 335 client area, once its
# painting has settled. Status 1 when it keeps changing (a scrolling stop
# name); OUT.png then holds the last capture.
capture_fare_panel() {
  local g x y w h
  g=$(xs_geometry "$FARE_WIN") || xs_fail "the fare panel is gone"
  read -r x y w h <<<"$g"
  xs_wait_still "$1" "$x" "$y" "$w" "$h"
}

# capture_ctl_panel OUT.png: the same for the control panel's client area.
capture_ctl_panel() {
  local g x y w h
  g=$(xs_geometry "$CTL_WIN") || xs_fail "the control panel is gone"
  read -r x y w h <<<"$g"
  xs_wait_still "$1" "$x" "$y" "$w" "$h"
}

# --- Control panel ----------------------------------------------------------

# The two entry frames stand at (2, -4) of the panel, one in front of the other.
ENTRY_X=2
ENTRY_Y=-4

# A spot that is empty on both entry frames: a double click there sends the
# frame in front to the back.
ENTRY_EMPTY_X=$(( ENTRY_X + 10 ))
ENTRY_EMPTY_Y=$(( ENTRY_Y + 110 ))

# Key "2" covers this point only on the keypad frame; on the list frame it is
# empty black background.
KEYPAD_PROBE_X=$(( ENTRY_X + 54 + 4 ))
KEYPAD_PROBE_Y=$(( ENTRY_Y + 93 + 12 ))

keypad_in_front() {
  local shot="$XS_TMP/probe.png" p c
  p=$(xs_point "$CTL_WIN" "$KEYPAD_PROBE_X" "$KEYPAD_PROBE_Y")
  xs_capture "$shot" "${p% *}" "${p#* }" 1 1
  c=$(xs_pixel "$shot" 0 0)
  [ -n "$c" ] && [ "$c" != "#000000" ]
}
lists_in_front() {
  local shot="$XS_TMP/probe.png" p c
  p=$(xs_point "$CTL_WIN" "$KEYPAD_PROBE_X" "$KEYPAD_PROBE_Y")
  xs_capture "$shot" "${p% *}" "${p#* }" 1 1
  c=$(xs_pixel "$shot" 0 0)
  [ "$c" = "#000000" ]
}

# toggle_entry_frame: double-clicks the empty spot of the frame in front.
toggle_entry_frame() { xs_double_click "$CTL_WIN" "$ENTRY_EMPTY_X" "$ENTRY_EMPTY_Y"; }

# bring_keypad_front: makes the keypad frame the one in front (nothing when it is already).
bring_keypad_front() {
  keypad_in_front && return 0
  toggle_entry_frame
  xs_wait_until 3 keypad_in_front || xs_fail "the keypad frame did not come to the front after a double click on the list frame"
}

# Keypad keys, 30 x 26 at columns x 22, 54, 86 and rows y 38, 65, 93, 121 of the frame.
keypad_key_position() {
  local col row
  case $1 in
    7) col=0 row=0 ;; 8) col=1 row=0 ;; 9) col=2 row=0 ;;
    4) col=0 row=1 ;; 5) col=1 row=1 ;; 6) col=2 row=1 ;;
    1) col=0 row=2 ;; 2) col=1 row=2 ;; 3) col=2 row=2 ;;
    0) col=0 row=3 ;; 系統) col=1 row=3 ;; 区間) col=2 row=3 ;;
    *) return 1 ;;
  esac
  local xs=(22 54 86) ys=(38 65 93 121)
  echo "$(( ENTRY_X + xs[col] + 15 )) $(( ENTRY_Y + ys[row] + 13 ))"
}

# click_keypad_key CAPTION: "0".."9", "系統" or "区間"; brings the keypad to the front first.
click_keypad_key() {
  local p
  p=$(keypad_key_position "$1") || xs_fail "no keypad key \"$1\""
  bring_keypad_front
  xs_click "$CTL_WIN" "${p% *}" "${p#* }"
}

# set_route_by_keypad ROUTE SECTION: types 系統, the route's digits, 区間 and
# the section's digits on the keypad, then presses リセット (the lamp test
# follows).
set_route_by_keypad() {
  local route=$1 section=$2 i
  click_keypad_key 系統
  for (( i = 0; i < ${#route}; i++ )); do click_keypad_key "${route:i:1}"; done
  click_keypad_key 区間
  for (( i = 0; i < ${#section}; i++ )); do click_keypad_key "${section:i:1}"; done
  click_ctl_button リセット
}

# Centres of the other controls of the panel. "リセット" hits the button of
# whichever entry frame is in front (the two overlap there).
ctl_button_position() {
  case $1 in
    データ戻し) echo "159 58" ;;
    データ送り) echo "205 58" ;;
    リセット) echo "68 156" ;;
    表示消去) echo "184 17" ;;
    OFF) echo "252 33" ;; ON1) echo "288 33" ;; ON2) echo "324 33" ;;
    戻し) echo "162 116" ;; 送り) echo "202 116" ;; ■) echo "162 150" ;; 調整) echo "202 150" ;;
    深夜料金) echo "243 133" ;;
    設定...) echo "258 160" ;;
    ﾊﾞｰｼﾞｮﾝ) echo "315 160" ;;
    '>>'|'<<') echo "340 13" ;;
    *) return 1 ;;
  esac
}

# click_ctl_button CAPTION: "データ送り", "データ戻し", "リセット", "表示消去",
# "OFF"/"ON1"/"ON2", tape "戻し"/"送り"/"■"/"調整", "深夜料金", "設定...", "ﾊﾞｰｼﾞｮﾝ", ">>".
click_ctl_button() {
  local p
  p=$(ctl_button_position "$1") || xs_fail "no control panel button \"$1\""
  xs_click "$CTL_WIN" "${p% *}" "${p#* }"
}

# --- Shutdown ---------------------------------------------------------------

# close_ctl_panel: asks the window manager to close the control panel (Alt+F4)
# and waits for the question "ヨルカを終了しますか？"; sets QUIT_WIN. Without a
# window manager the close request comes from $XS_CLOSE_WINDOW (the CTest
# environment names the helper).
close_ctl_panel() {
  ask_ctl_panel_to_close
  # On a loaded machine the window manager may pass the key on before the
  # panel has the focus: asked once more, as a user would press it again.
  if ! xs_wait_until 5 xs_window_shows "$QUIT_TITLE"; then
    xs_log "no question 5 s after the close; asking again"
    ask_ctl_panel_to_close
  fi
  QUIT_WIN=$(xs_wait_window "$QUIT_TITLE" 10) || exit 1
}
ask_ctl_panel_to_close() {
  if xs_has_wm; then
    xs_activate "$CTL_WIN"
    xs_key alt+F4
  else
    [ -x "${XS_CLOSE_WINDOW:-}" ] || xs_fail "closing a window without a window manager needs XS_CLOSE_WINDOW (yoruka-e2e-close-window)"
    "$XS_CLOSE_WINDOW" "$CTL_WIN" || xs_fail "could not ask the control panel to close"
  fi
}

# answer_quit yes|no: answers the shutdown question from the keyboard: Return
# takes the default Yes, Alt+N the No button.
answer_quit() {
  xs_activate "$QUIT_WIN"
  case $1 in
    yes) xs_key Return ;;
    no) xs_key alt+n ;;
    *) xs_fail "answer_quit yes|no" ;;
  esac
}
