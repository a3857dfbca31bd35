#!/usr/bin/env bash
# The program's stock dialogs speak Japanese on a machine whose locale is C:
# the exit question, the colour picker of the label colours and the sound
# file picker, opened as a user opens them. Their pictures are kept with the
# logs when the test fails (and with XS_KEEP=1 when it passes).
# usage: test_japanese_dialogs.sh YORUKA SOURCE_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
export XS_LANG=C
source "$(dirname "$0")/xsession.sh"

OPTIONS_TITLE='^オプション$'
# Qt's own title of its colour picker, as its Japanese translation words it.
COLOUR_TITLE='^色を選択$'
SOUND_PICK_TITLE='^サウンドの選択$'

# Client-area centres in the options dialog (760 x 520, laid out by its own layouts).
OPT_PAGE_PANEL="63 107"    # page button "パネルと整理券番号表示"
OPT_PAGE_SOUND="63 311"    # page button "サウンド"
OPT_LABEL_COLOUR="211 106" # Command5(0), the label colour of OFF
OPT_SOUND_0="724 46"       # "..." of txtSelectSound(0)
OPT_OK="703 497"

# shot WINDOW NAME: the whole screen and the window alone, as NAME.png and NAME-window.png.
shot() {
  local g x y w h
  xs_screenshot "$XS_TMP/$2.png"
  g=$(xs_geometry "$1") || xs_fail "window $1 is gone"
  read -r x y w h <<<"$g"
  xs_crop "$XS_TMP/$2.png" "$XS_TMP/$2-window.png" "$x" "$y" "$w" "$h"
}

# Painted: the window's area shows more than one colour.
painted() {
  local g x y w h
  g=$(xs_geometry "$1") || return 1
  read -r x y w h <<<"$g"
  xs_capture "$XS_TMP/painted-dialog.png" "$x" "$y" "$w" "$h"
  [ "$(convert "$XS_TMP/painted-dialog.png" -format '%k' info:)" -gt 1 ]
}

# open_dialog WINDOW "X Y" TITLE: clicks the point and waits for the dialog; prints its id.
open_dialog() {
  local id
  xs_click "$1" ${2% *} ${2#* }
  id=$(xs_wait_window "$3" 10) || exit 1
  xs_wait_until 5 painted "$id" || xs_fail "the dialog \"$3\" was not painted"
  echo "$id"
}

# dismiss WINDOW TITLE: Escape, as a user cancels a picker.
dismiss() {
  xs_activate "$1"
  xs_key Escape
  xs_wait_window_gone "$2" 5 || xs_fail "\"$2\" stayed after Escape"
}

# The program's folder, where the sound picker starts: a folder and a sound in
# its list, with their types and dates.
work="$XS_TMP/work"
mkdir -p "$work/音声"
: >"$work/チャイム.wav"

xs_start_x
xs_start_wm
yoruka_start "$exe" "$work"

# The exit question; No keeps the program.
close_ctl_panel
xs_wait_until 5 painted "$QUIT_WIN" || xs_fail "the exit question was not painted"
xs_wait_still "$XS_TMP/exit-question-settled.png" $(xs_geometry "$QUIT_WIN") || true
shot "$QUIT_WIN" exit-question
answer_quit no
xs_wait_window_gone "$QUIT_TITLE" 5 || xs_fail "the exit question stayed after いいえ"

# The colour picker: 設定..., page パネルと整理券番号表示, the OFF label colour.
click_ctl_button 設定...
OPT_WIN=$(xs_wait_window "$OPTIONS_TITLE" 10) || exit 1
xs_wait_until 5 painted "$OPT_WIN" || xs_fail "the options dialog was not painted"
xs_click "$OPT_WIN" ${OPT_PAGE_PANEL% *} ${OPT_PAGE_PANEL#* }
colour_win=$(open_dialog "$OPT_WIN" "$OPT_LABEL_COLOUR" "$COLOUR_TITLE") \
  || xs_fail "no colour picker titled 色を選択: Qt's Japanese texts are not loaded"
xs_wait_still "$XS_TMP/colour-settled.png" $(xs_geometry "$colour_win") || true
shot "$colour_win" colour-picker
dismiss "$colour_win" "$COLOUR_TITLE"

# The sound file picker: page サウンド, "..." of the first sound box.
xs_click "$OPT_WIN" ${OPT_PAGE_SOUND% *} ${OPT_PAGE_SOUND#* }
sound_win=$(open_dialog "$OPT_WIN" "$OPT_SOUND_0" "$SOUND_PICK_TITLE")
xs_wait_still "$XS_TMP/sound-settled.png" $(xs_geometry "$sound_win") || true
shot "$sound_win" sound-file-picker
dismiss "$sound_win" "$SOUND_PICK_TITLE"

# OK closes the options; はい (the default) ends the program.
xs_click "$OPT_WIN" ${OPT_OK% *} ${OPT_OK#* }
xs_wait_window_gone "$OPTIONS_TITLE" 5 || xs_fail "the options dialog stayed after OK"
close_ctl_panel
answer_quit yes
xs_wait_program_exit 10 || xs_fail "the program still runs 10 s after はい"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the program ended with status $XS_PROGRAM_STATUS"
xs_log "ok: exit question, colour picker and sound file picker opened and answered under LANG=C"
