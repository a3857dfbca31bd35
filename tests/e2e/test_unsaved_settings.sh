#!/usr/bin/env bash
# A settings file that cannot be written at the end. An end nobody asked for
# through the exit question (SIGTERM) waits for no one: the failure goes to
# standard error with the file and its cause, the program ends at once with
# status 1 and no window stays. The confirmed exit shows the failure in a
# message box, as ever, and also ends with status 1; a SIGTERM while that box,
# or a message of the start-up, waits ends the program all the same.
# usage: test_unsaved_settings.sh YORUKA SOURCE_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
source "$(dirname "$0")/xsession.sh"

MESSAGE_TITLE='^ヨルカ$'

# start_unwritable HOW: starts the program with a settings file that cannot be
# written: "folder" puts a folder at the file's name once the program has read
# its settings, "size-limit" starts it under a file-size limit of zero (as a
# full disk, it fails the write itself, for root too).
start_unwritable() {
  rm -rf "$XS_TMP/bin/"*.in4
  case $1 in
    folder)
      yoruka_start "$exe" "$XS_TMP"
      settings="$XS_PROGRAM_DIR/$(basename "$exe").in4"
      mkdir "$settings"
      cause='ディレクトリ' # Qt's own words, in the program's Japanese
      ;;
    size-limit)
      XS_FILE_SIZE_LIMIT=0 yoruka_start "$exe" "$XS_TMP"
      settings="$XS_PROGRAM_DIR/$(basename "$exe").in4"
      cause='File too large'
      ;;
  esac
}

# ended_with_report WHAT: the program has ended with status 1, no window of its
# own left, and its standard error names the file and the cause.
ended_with_report() {
  xs_wait_program_exit 10 || xs_fail "$1: the program still runs 10 s later"
  [ "$XS_PROGRAM_STATUS" -eq 1 ] || xs_fail "$1: the program ended with status $XS_PROGRAM_STATUS"
  xs_window_absent "$CTL_TITLE" || xs_fail "$1: the control panel is still shown"
  xs_window_absent "$MESSAGE_TITLE" || xs_fail "$1: a message box is still shown"
  xs_wait_until 5 reported || xs_fail "$1: no message with \"$settings\" and \"$cause\" on standard error"
}
reported() { grep -F "$settings" "$XS_TMP/program.log" | grep -qiF "$cause"; }

xs_start_x
for how in folder size-limit; do
  start_unwritable "$how"
  kill -s TERM "$XS_PROGRAM_PID"
  ended_with_report "SIGTERM, $how"
  xs_log "SIGTERM, $how: ended with status 1 and the cause on standard error"
done

# The confirmed exit: the message box waits for its OK.
start_unwritable folder
close_ctl_panel
answer_quit yes
box=$(xs_wait_window "$MESSAGE_TITLE" 10) || exit 1
xs_program_running || xs_fail "exit question: the program ended without showing the failure"
xs_activate "$box"
xs_key Return
xs_wait_program_exit 10 || xs_fail "exit question: the program still runs 10 s after the message's OK"
[ "$XS_PROGRAM_STATUS" -eq 1 ] || xs_fail "exit question: the program ended with status $XS_PROGRAM_STATUS"
xs_log "exit question: the failure was shown, then the program ended with status 1"

# A SIGTERM does not wait for that box either.
start_unwritable folder
close_ctl_panel
answer_quit yes
xs_wait_window "$MESSAGE_TITLE" 10 >/dev/null || exit 1
kill -s TERM "$XS_PROGRAM_PID"
xs_wait_program_exit 10 || xs_fail "SIGTERM on the message box: the program still runs 10 s later"
[ "$XS_PROGRAM_STATUS" -eq 1 ] || xs_fail "SIGTERM on the message box: the program ended with status $XS_PROGRAM_STATUS"
xs_window_absent "$MESSAGE_TITLE" || xs_fail "SIGTERM on the message box: the box is still shown"
xs_log "SIGTERM on the message box: ended with status 1"

# Nor for a message of the start-up: a settings file the program cannot read
# shows its message before the main loop runs.
rm -rf "$XS_TMP/bin/"*.in4
mkdir -p "$XS_TMP/bin"
printf 'not a settings file' >"$XS_TMP/bin/$(basename "$exe").in4"
xs_start_program "$exe" "$XS_TMP"
xs_wait_window "$MESSAGE_TITLE" 20 >/dev/null || xs_fail "start-up: no message about the unreadable settings file"
kill -s TERM "$XS_PROGRAM_PID"
xs_wait_program_exit 10 || xs_fail "SIGTERM on a start-up message: the program still runs 10 s later"
xs_window_absent "$MESSAGE_TITLE" || xs_fail "SIGTERM on a start-up message: the box is still shown"
xs_log "ok: no end waited for a user"
