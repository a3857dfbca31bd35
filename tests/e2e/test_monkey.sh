#!/usr/bin/env bash
# A monkey on the running program: random clicks, double clicks, wheel steps,
# drags and key presses on its windows and dialogs, with the sample route set
# and a sound and a panel picture chosen in the options. Every 200 events it
# checks that the program still answers (closing the control panel brings the
# question "ヨルカを終了しますか？", answered いいえ). It must end with no crash,
# no sanitizer report and the program still answering.
#
# usage: test_monkey.sh YORUKA SOURCE_DIR DATA_DIR
# MONKEY_SEED=N replays a run (its seed is printed first); MONKEY_EVENTS=N
# sets the number of events (1000).
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
datadir=$3
source "$(dirname "$0")/xsession.sh"

events=${MONKEY_EVENTS:-1000}
seed=${MONKEY_SEED:-$(( $(date +%s%N) / 1000 % 1000000000 ))}
xs_log "monkey seed $seed (replay with MONKEY_SEED=$seed)"

# Our own generator, so that the sequence depends on the seed alone.
rng=$seed
# rnd N: R := a number in 0..N-1.
rnd() {
  rng=$(( (rng * 1103515245 + 12345) % 2147483648 ))
  R=$(( (rng / 65536) % $1 ))
}

SCREEN_W=1280 SCREEN_H=1024
OPTIONS_TITLE='^オプション$'

# --- The session: one desktop, the sample route, a sound and a picture -----

xs_start_x
mkdir -p "$XS_TMP/wm-home/.config/openbox"
sed '/<desktops>/,/<\/desktops>/s#<number>[0-9]*</number>#<number>1</number>#' /etc/xdg/openbox/rc.xml \
  >"$XS_TMP/wm-home/.config/openbox/rc.xml"
xs_start_wm

work="$XS_TMP/data"
mkdir -p "$work" "$XS_TMP/stub"
cp "$datadir/12.hy3" "$work/"
# A tenth of a second of a square wave: 8-bit mono PCM at 8000 Hz.
{
  printf 'RIFF\x44\x03\x00\x00WAVEfmt \x10\x00\x00\x00\x01\x00\x01\x00\x40\x1f\x00\x00\x40\x1f\x00\x00\x01\x00\x08\x00data\x20\x03\x00\x00'
  for _ in $(seq 100); do printf '\x40\x40\x40\x40\xc0\xc0\xc0\xc0'; done
} >"$work/chime.wav"
convert -size 668x335 xc:'#203860' -fill '#e0c020' -draw 'rectangle 0,0 40,40' "BMP3:$work/panel.bmp"
# The options' "open in the file manager" buttons must not start one here.
printf '#!/bin/sh\nexit 0\n' >"$XS_TMP/stub/xdg-open"
chmod +x "$XS_TMP/stub/xdg-open"
export PATH="$XS_TMP/stub:$PATH"

yoruka_start "$exe" "$work"

# set_text WIN X Y TEXT: replaces the text of the line edit at (X, Y).
set_text() {
  xs_click "$1" "$2" "$3"
  xs_key ctrl+a BackSpace
  xdotool type --delay 2 "$4"
}

click_ctl_button 設定...
opt=$(xs_wait_window "$OPTIONS_TITLE" 10) || exit 1
xs_click "$opt" 65 311                    # page サウンド
set_text "$opt" 489 47 "$work/chime.wav"  # 系統設定時のサウンド
set_text "$opt" 489 75 "$work/chime.wav"  # リセット時のサウンド (the keys)
xs_click "$opt" 65 108                    # page パネルと整理券番号表示
xs_click "$opt" 407 246                   # 個別に設定する
xs_click "$opt" 225 299                   # OFF: ユーザーパネル
set_text "$opt" 227 326 "$work/panel.bmp"
xs_click "$opt" 704 497                   # OK
xs_wait_window_gone "$OPTIONS_TITLE" 10 || xs_fail "the options dialog did not close"

# The picture stands behind the panel: its yellow corner shows at the top left.
picture_shown() {
  local p shot="$XS_TMP/corner.png"
  p=$(xs_point "$FARE_WIN" 2 2)
  xs_capture "$shot" "${p% *}" "${p#* }" 1 1
  [ "$(xs_pixel "$shot" 0 0)" = "#E0C020" ]
}
xs_wait_until 5 picture_shown || xs_fail "the chosen panel picture is not shown"

for k in 系統 1 2 区間 1; do click_keypad_key "$k"; done
click_ctl_button リセット

# --- Windows of the program --------------------------------------------------

declare -A NAME GEOM
WINDOWS=()

# list_windows: WINDOWS := the program's mapped windows, NAME[id] their titles.
list_windows() {
  local id
  mapfile -t WINDOWS < <(xdotool search --onlyvisible --pid "$XS_PROGRAM_PID" 2>/dev/null || true)
  for id in "${WINDOWS[@]}"; do
    [ -n "${NAME[$id]+x}" ] || NAME[$id]=$(xdotool getwindowname "$id" 2>/dev/null || true)
  done
}

# geometry ID: G := "X Y W H" of its client area cut to the screen, or "" when none shows.
geometry() {
  local g x y w h
  G=
  g=${GEOM[$1]:-}
  if [ -z "$g" ]; then
    g=$(xs_geometry "$1" 2>/dev/null) || return 0
    GEOM[$1]=$g
  fi
  read -r x y w h <<<"$g"
  local x2=$(( x + w < SCREEN_W ? x + w : SCREEN_W )) y2=$(( y + h < SCREEN_H ? y + h : SCREEN_H ))
  x=$(( x < 0 ? 0 : x )) y=$(( y < 0 ? 0 : y ))
  [ "$x2" -gt "$x" ] && [ "$y2" -gt "$y" ] && G="$x $y $(( x2 - x )) $(( y2 - y ))"
  return 0
}

# kind ID: K := main (the two panels, and the destination signs once shown), dialog (random events, then Escape),
# popup (a menu or list without a title), question, close (message boxes: Return),
# or other (file and folder pickers and anything unknown: only ever Escape).
kind() {
  local name=${NAME[$1]}
  if [[ $name =~ $FARE_TITLE || $name =~ $CTL_TITLE || $name =~ ^行先表示器$ ]]; then K=main
  elif [[ $name =~ $QUIT_TITLE ]]; then K=question
  elif [[ $name =~ $OPTIONS_TITLE || $name =~ ^桁設定$ || $name =~ ^Select\ Colou?r$ ]]; then K=dialog
  elif [[ $name =~ ^(バージョン情報|エラー.*|yoruka)$ ]]; then K=close
  elif [ -z "$name" ]; then K=popup
  else K=other
  fi
}

# --- Events -------------------------------------------------------------------

KEYS=(Return space Escape Tab Up Down Left Right Home End Page_Up Page_Down BackSpace Delete 0 1 2 3 5 9 a x)
DIALOG_BUDGET=0   # events left for the dialog in front before it is closed

# random_point: PX PY := a random point of the rectangle G.
random_point() {
  local x y w h
  read -r x y w h <<<"$G"
  rnd "$w"; PX=$(( x + R ))
  rnd "$h"; PY=$(( y + R ))
}

# random_event ID: one random event on the window.
random_event() {
  local id=$1 tx ty
  geometry "$id"
  [ -n "$G" ] || return 0
  random_point
  rnd 100
  if [ "$R" -lt 45 ]; then
    xdotool mousemove "$PX" "$PY" click 1
  elif [ "$R" -lt 52 ]; then
    xdotool mousemove "$PX" "$PY" click 3
  elif [ "$R" -lt 62 ]; then
    xdotool mousemove "$PX" "$PY" click --repeat 2 --delay 60 1
  elif [ "$R" -lt 72 ]; then
    local button=4 steps
    rnd 2; [ "$R" -eq 0 ] || button=5
    rnd 3; steps=$(( R + 1 ))
    xdotool mousemove "$PX" "$PY" click --repeat "$steps" --delay 20 "$button"
  elif [ "$R" -lt 82 ]; then
    local dx dy lo hi x y w h
    rnd 241; dx=$(( R - 120 ))
    rnd 241; dy=$(( R - 120 ))
    # A drag may move the panel: keep all of it on the screen, as a user
    # who wants to go on using it would.
    read -r x y w h <<<"${GEOM[$id]}"
    lo=$(( -x )) hi=$(( SCREEN_W - w - x )); [ "$hi" -ge "$lo" ] || hi=$lo
    dx=$(( dx < lo ? lo : dx > hi ? hi : dx ))
    lo=$(( -y )) hi=$(( SCREEN_H - h - y )); [ "$hi" -ge "$lo" ] || hi=$lo
    dy=$(( dy < lo ? lo : dy > hi ? hi : dy ))
    tx=$(( PX + dx )) ty=$(( PY + dy ))
    tx=$(( tx < 0 ? 0 : tx >= SCREEN_W ? SCREEN_W - 1 : tx ))
    ty=$(( ty < 0 ? 0 : ty >= SCREEN_H ? SCREEN_H - 1 : ty ))
    xdotool mousemove "$PX" "$PY" mousedown 1 sleep 0.03 mousemove $(( (PX + tx) / 2 )) $(( (PY + ty) / 2 )) \
      sleep 0.03 mousemove "$tx" "$ty" sleep 0.03 mouseup 1
    GEOM=()   # a window may have moved (the one on top, which need not be the one picked)
  else
    rnd ${#KEYS[@]}
    xdotool key --clearmodifiers "${KEYS[$R]}"
  fi
}

# escape_from ID: closes a dialog the way a user would: OK on the options
# dialog (it has no cancel), Escape elsewhere (given the focus first when it takes one).
escape_from() {
  xdotool windowactivate "$1" >/dev/null 2>&1 || true
  if [[ ${NAME[$1]} =~ $OPTIONS_TITLE ]]; then
    unset "GEOM[$1]"
    geometry "$1"
    local g
    g=$(xs_geometry "$1" 2>/dev/null) || return 0
    read -r x y w h <<<"$g"
    xdotool mousemove $(( x + 704 )) $(( y + 497 )) click 1
  else
    xdotool key --clearmodifiers Escape
  fi
}

sanitizer_quiet() {
  ! grep -E -q 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: UndefinedBehaviorSanitizer' "$XS_TMP/program.log"
}

alive() {
  xs_program_running || xs_fail "the program ended during the monkey run (seed $seed, event $n)"
  sanitizer_quiet || xs_fail "sanitizer report (seed $seed, event $n)"
}

# only_main_windows: true when no dialog, message box or menu is open.
only_main_windows() {
  local id
  list_windows
  for id in "${WINDOWS[@]}"; do
    kind "$id"
    [ "$K" = main ] || return 1
  done
}

# close_dialogs: Escape (and いいえ, Return for message boxes) until only the two panels are left.
close_dialogs() {
  local tries id
  for tries in $(seq 40); do
    only_main_windows && return 0
    for id in "${WINDOWS[@]}"; do
      kind "$id"
      case $K in
        main) ;;
        question) xdotool windowactivate "$id" >/dev/null 2>&1 || true; xs_key alt+n ;;
        close) xdotool windowactivate "$id" >/dev/null 2>&1 || true; xs_key Return ;;
        *) escape_from "$id" ;;
      esac
    done
    sleep 0.25
    alive
  done
  xs_screenshot "$XS_TMP/stuck.png"
  xs_fail "dialogs stay open after 40 rounds of Escape (seed $seed, event $n): ${WINDOWS[*]}; see stuck.png"
}

# activate_ctl_panel: the control panel to the front for the exit question. On
# a loaded machine the window manager may take longer than one try allows, or
# a dialog opened by the last events may only now be mapped: close what is
# open and try again before calling it a failure.
activate_ctl_panel() {
  local try
  for try in 1 2 3 4; do
    xdotool windowactivate --sync "$CTL_WIN" >/dev/null 2>&1 || true
    xs_wait_until 5 xs_is_active "$CTL_WIN" && return 0
    xs_log "monkey: the control panel is not active yet (try $try, event $n)"
    close_dialogs
  done
  xs_screenshot "$XS_TMP/not-active.png"
  xs_fail "the control panel did not become active (seed $seed, event $n); see not-active.png"
}

# check_answers: the exit question comes when the control panel is closed, and いいえ keeps the program.
check_answers() {
  close_dialogs
  xdotool mouseup 1 >/dev/null 2>&1 || true
  # A drag may have left the window manager in a move of its own (the button
  # released before it took the move over): it then holds the keyboard, and
  # only Escape ends the move. The program itself is idle meanwhile.
  local try
  QUIT_WIN=
  for try in 1 2 3; do
    xs_key Escape
    activate_ctl_panel
    xs_key alt+F4
    # Queued events and a lamp test may come first: give it time.
    QUIT_WIN=$(xs_wait_window "$QUIT_TITLE" 20) && break
    xs_log "monkey: no exit question yet (try $try, event $n)"
  done
  [ -n "$QUIT_WIN" ] || {
    xs_screenshot "$XS_TMP/no-question.png"
    if [ -n "${MONKEY_BACKTRACE:-}" ] && command -v gdb >/dev/null; then
      gdb -p "$XS_PROGRAM_PID" -batch -ex 'thread apply all bt 25' >"$XS_TMP/backtrace.txt" 2>&1 || true
    fi
    list_windows
    xs_fail "no exit question after three tries of 20 s (seed $seed, event $n; windows: ${WINDOWS[*]}); see no-question.png"
  }
  # The answer goes by the keyboard to the question made active; under load
  # the activation can come too late for the key, so the answer is given again
  # (Escape first, as above) before the question counts as stuck.
  local answered=
  for try in 1 2 3; do
    # Not answer_quit: its one activation of 5 s is a failure of its own.
    xdotool windowactivate --sync "$QUIT_WIN" >/dev/null 2>&1 || true
    if xs_wait_until 10 xs_is_active "$QUIT_WIN"; then
      xs_key alt+n
    else
      xs_log "monkey: the exit question is not active yet (try $try, event $n)"
    fi
    xs_wait_window_gone "$QUIT_TITLE" 10 && { answered=1; break; }
    xs_log "monkey: the exit question is still there after いいえ (try $try, event $n)"
    xs_key Escape
    QUIT_WIN=$(xs_find_window "$QUIT_TITLE")
    [ -n "$QUIT_WIN" ] || { answered=1; break; }
  done
  [ -n "$answered" ] || {
    xs_screenshot "$XS_TMP/question-stayed.png"
    xs_fail "the exit question stayed after three answers いいえ (seed $seed, event $n); see question-stayed.png"
  }
  alive
  xs_log "monkey: $n events, the program answers (fare panel at $(xs_geometry "$FARE_WIN"), control panel at $(xs_geometry "$CTL_WIN"))"
}

# --- The run ------------------------------------------------------------------

n=0
check_answers
for (( n = 1; n <= events; n++ )); do
  (( n % 25 == 0 )) && alive
  list_windows
  # The window in front: a dialog first, else one of the two panels.
  target= fallback=()
  for id in "${WINDOWS[@]}"; do
    kind "$id"
    case $K in
      # As close_dialogs answers it: a question the window manager is slow to
      # activate is answered again on a later round, and the checks every 200
      # events still find a program that stopped answering.
      question) xdotool windowactivate "$id" >/dev/null 2>&1 || true; xs_key alt+n; target=handled; break ;;
      close) xdotool windowactivate "$id" >/dev/null 2>&1 || true; rnd 2
             if [ "$R" -eq 0 ]; then xs_key Return; else xs_key Escape; fi
             target=handled; break ;;
      other) escape_from "$id"; target=handled; break ;;
      popup) rnd 4; if [ "$R" -eq 0 ]; then xs_key Escape; else random_event "$id"; fi; target=handled; break ;;
      dialog) target=$id ;;
      main) fallback+=("$id") ;;
    esac
  done
  if [ "$target" = handled ]; then
    :
  elif [ -n "$target" ]; then
    # A modal dialog takes some events, then Escape closes it.
    if [ "$DIALOG_BUDGET" -le 0 ]; then rnd 40; DIALOG_BUDGET=$(( R + 10 )); fi
    DIALOG_BUDGET=$(( DIALOG_BUDGET - 1 ))
    if [ "$DIALOG_BUDGET" -eq 0 ]; then escape_from "$target"; else random_event "$target"; fi
  elif [ ${#fallback[@]} -gt 0 ]; then
    DIALOG_BUDGET=0
    rnd ${#fallback[@]}
    random_event "${fallback[$R]}"
  fi
  (( n % 200 == 0 )) && check_answers
done
n=$events
(( events % 200 == 0 )) || check_answers

# Asked once more, Yes ends it cleanly.
close_dialogs
close_ctl_panel
answer_quit yes
xs_wait_program_exit 30 || xs_fail "the program still runs 30 s after answering Yes"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the program ended with status $XS_PROGRAM_STATUS (seed $seed)"
sanitizer_quiet || xs_fail "sanitizer report at the end (seed $seed)"
xs_log "ok: $events monkey events (seed $seed), no crash, no sanitizer report, the program answered throughout"
