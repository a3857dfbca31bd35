#!/usr/bin/env bash
# Closing the control panel asks "ヨルカを終了しますか？": No keeps both windows
# where they are and the program running; Yes ends it with status 0.
# usage: test_shutdown.sh YORUKA SOURCE_DIR
set -euo pipefail
exe=$1
export YORUKA_SOURCE_DIR=$2
source "$(dirname "$0")/xsession.sh"

xs_start_x
xs_start_wm
yoruka_start "$exe" "$XS_TMP"
fare_before=$(xs_geometry "$FARE_WIN")
ctl_before=$(xs_geometry "$CTL_WIN")

close_ctl_panel
answer_quit no
xs_wait_window_gone "$QUIT_TITLE" 5 || xs_fail "the question stayed after answering No"
xs_program_running || xs_fail "the program ended after answering No"
[ "$(xs_find_window "$CTL_TITLE")" = "$CTL_WIN" ] || xs_fail "the control panel is gone after answering No"
[ "$(xs_find_window "$FARE_TITLE")" = "$FARE_WIN" ] || xs_fail "the fare panel is gone after answering No"
[ "$(xs_geometry "$FARE_WIN")" = "$fare_before" ] || xs_fail "the fare panel moved after answering No"
[ "$(xs_geometry "$CTL_WIN")" = "$ctl_before" ] || xs_fail "the control panel moved after answering No"

# Asked again, the question comes again; Yes ends the program.
close_ctl_panel
answer_quit yes
xs_wait_program_exit 10 || xs_fail "the program still runs 10 s after answering Yes"
[ "$XS_PROGRAM_STATUS" -eq 0 ] || xs_fail "the program ended with status $XS_PROGRAM_STATUS"
xs_log "ok: No kept the program, Yes ended it with status 0"
