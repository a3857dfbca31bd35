#!/usr/bin/env bash
# Unsaved changes of the route editor outlive its end by a signal and a
# crash, and a save it cannot finish leaves the files as they were: an editor on a new route 41 gets two stop names typed in and is
# ended with SIGTERM (it ends at once, status 0, without asking); another on
# route 42 is killed with SIGKILL once a quiet second has passed. Each time
# the next start asks 「前回保存されなかった変更があります。復元しますか？」,
# Yes brings the names back as an unsaved route bound to where it was to be
# saved, and saving it writes them there and removes the copy. Then, under
# a file-size limit smaller than the route, a save (and the recovery copy)
# fails with the editor still running and both files untouched.
# usage: test_editor_recovery.sh YORUKA SOURCE_DIR YORUKA_EDITOR YORUKA_DATA
set -euo pipefail
export YORUKA_SOURCE_DIR=$2
editor=$3
data_tool=$4
export LC_ALL=C.UTF-8
source "$(dirname "$0")/xsession.sh"
source "$(dirname "$0")/editor.sh"

folder="$XS_TMP/routes"
recovery="$XS_TMP/home/.local/share/yoruka/recovery"
mkdir -p "$folder"
QUESTION_TITLE='^ヨルカ 路線エディタ$'

copy_holds() { grep -lqF "$1" "$recovery"/*.json 2>/dev/null; }
no_copy_left() { ! ls "$recovery"/*.json >/dev/null 2>&1; }
title_is_modified() { case $(editor_title) in *"* - ヨルカ 路線エディタ") return 0 ;; *) return 1 ;; esac; }

# type_stop ROW NAME: the name into row ROW of the stop table.
type_stop() {
  xs_click "$EDITOR_WIN" "$EDITOR_STOP_NAME_X" "$(editor_stop_row_y "$1")"
  xs_type "$2"
  xs_key Return
  editor_wait_table_still
}

# round SIGNAL ROUTE FIRST SECOND
round() {
  local signal=$1 route=$2 first=$3 second=$4 new_title
  new_title="$folder/$route.hy3（新規）"
  editor_start "$editor" "$XS_TMP" --data "$folder" --route "$route"
  editor_title_is "$new_title - ヨルカ 路線エディタ" || xs_fail "SIG$signal: the editor did not start on the new route $route: \"$(editor_title)\""
  xs_activate "$EDITOR_WIN"
  type_stop 1 "$first"
  type_stop 2 "$second"
  xs_wait_until 5 title_is_modified || xs_fail "SIG$signal: the names typed made no unsaved change: \"$(editor_title)\""
  if [ "$signal" = KILL ]; then
    xs_wait_until 10 copy_holds "$second" || xs_fail "SIGKILL: no recovery copy with «$second» a quiet second after the typing"
  fi

  kill -s "$signal" "$XS_PROGRAM_PID"
  xs_wait_program_exit 5 || xs_fail "SIG$signal: the editor still runs 5 s after the signal (a question?)"
  if [ "$signal" = TERM ]; then
    [ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "SIGTERM: the editor ended with status $XS_PROGRAM_STATUS"
  fi
  copy_holds "$first" && copy_holds "$second" \
    || xs_fail "SIG$signal: the recovery copy in $recovery lacks the names typed"

  # The next start asks, and Yes brings the names back.
  xs_start_program "$editor" "$XS_TMP"
  local question
  question=$(xs_wait_window "$QUESTION_TITLE" "$XS_START_TIMEOUT") || xs_fail "SIG$signal: the next start did not ask about the unsaved changes"
  xs_screenshot "$XS_TMP/question-$signal.png" || true
  EDITOR_WIN=$(xs_wait_window " - ヨルカ 路線エディタ\$") || exit 1
  xs_activate "$question"
  xs_key alt+y
  xs_wait_window_gone "$QUESTION_TITLE" 5 || xs_fail "SIG$signal: the question stayed after Yes"
  xs_wait_until 5 editor_title_is "$new_title* - ヨルカ 路線エディタ" \
    || xs_fail "SIG$signal: not restored as the unsaved route $route: \"$(editor_title)\""

  # Saved where it was to go, with the names typed before the end.
  xs_activate "$EDITOR_WIN"
  xs_key ctrl+s
  if xs_wait_until 2 xs_window_shows "$QUESTION_TITLE"; then
    xs_activate "$(xs_find_window "$QUESTION_TITLE")"
    xs_key alt+y   # それでも保存しますか？
  fi
  xs_wait_until 10 editor_title_is "$folder/$route.hy3 - ヨルカ 路線エディタ" \
    || xs_fail "SIG$signal: the restored route was not saved: \"$(editor_title)\""
  "$data_tool" dump "$folder/$route.hy3" >"$XS_TMP/dump-$route.csv" || xs_fail "yoruka-data cannot read $route.hy3"
  grep -q "^$first,.*" "$XS_TMP/dump-$route.csv" && grep -q "^$second,.*" "$XS_TMP/dump-$route.csv" \
    || xs_fail "SIG$signal: $route.hy3 lacks the names typed: $(cut -d, -f1 "$XS_TMP/dump-$route.csv" | tr '\n' ' ')"
  no_copy_left || xs_fail "SIG$signal: a recovery copy is left after the save: $(ls "$recovery")"

  xs_key ctrl+q
  xs_wait_program_exit 10 || xs_fail "SIG$signal: the editor still runs 10 s after 終了"
  [ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "SIG$signal: the editor ended with status $XS_PROGRAM_STATUS after 終了"
}

xs_start_x
xs_bind_characters 桜川駅前 中町 市民会館前 桜川橋
round TERM 41 桜川駅前 中町
round KILL 42 市民会館前 桜川橋

# --- A save over the file-size limit ----------------------------------------
# The translations beside the private copy, as they are installed beside it.
mkdir -p "$XS_TMP/share/yoruka"
ln -s "$(dirname "$editor")/../share/yoruka/translations" "$XS_TMP/share/yoruka/translations"
before=$(cat "$folder/41.hy3" "$folder/41tp.csv" | md5sum)
editor_start "$editor" "$XS_TMP" --data "$folder" --route 41
prlimit --pid "$XS_PROGRAM_PID" --fsize=300 || xs_fail "prlimit cannot set the file-size limit"
xs_activate "$EDITOR_WIN"
type_stop 2 市民会館前
xs_key ctrl+s
error_win=$(xs_wait_window '^保存できません$' 10) || exit 1
xs_screenshot "$XS_TMP/too-large.png" || true
xs_program_running || xs_fail "the editor ended at the file-size limit"
[ "$(cat "$folder/41.hy3" "$folder/41tp.csv" | md5sum)" = "$before" ] \
  || xs_fail "a save that failed at the file-size limit changed route 41's files"
xs_activate "$error_win"
xs_key Return
xs_wait_window_gone '^保存できません$' 5 || xs_fail "the error stayed after OK"
# Still an unsaved change: 終了 asks, and No ends it.
xs_activate "$EDITOR_WIN"
xs_key ctrl+q
question=$(xs_wait_window "$QUESTION_TITLE" 10) || exit 1
xs_activate "$question"
xs_key alt+n
xs_wait_program_exit 10 || xs_fail "the editor still runs 10 s after 終了 without saving"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the editor ended with status $XS_PROGRAM_STATUS after 終了"
no_copy_left || xs_fail "a recovery copy is left after giving the changes up: $(ls "$recovery")"
xs_log "ok: unsaved names came back after SIGTERM and SIGKILL and were saved; a save over the size limit kept the files"
