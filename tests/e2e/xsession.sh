# shellcheck shell=bash
# A private X session for end-to-end tests: its own Xvfb (and, on request,
# openbox), the program under test with a fresh home, input through XTEST
# (xdotool), screenshots and picture comparison (ImageMagick). Everything the
# session starts is ended by the exit trap, whatever way the test ends.
#
# Source it from a test script, then:
#   xs_start_x            # sets DISPLAY
#   xs_start_wm           # optional: openbox
#   xs_start_program EXE WORKDIR [ARGS...]
#   ... the yoruka helpers of controls.sh (sourced below) ...
#
# Failures end the test with status 1 and a message; a machine that cannot run
# an X server at all ends it with status 77, which CTest reports as skipped --
# except under the project's test command (YORUKA_REQUIRE_ALL_TESTS=1), where
# a test that cannot run is a failure with its reason.

XS_SKIP=77
XS_START_TIMEOUT=${XS_START_TIMEOUT:-40}   # seconds for X, the WM and the program to come up (a loaded machine, sanitizers)
XS_DISPLAY_BASE=${XS_DISPLAY_BASE:-${YORUKA_E2E_DISPLAY_BASE:-94}}
XS_DISPLAY_TRIES=32

XS_TMP=$(mktemp -d "${TMPDIR:-/tmp}/yoruka-e2e.XXXXXX")
XS_XVFB_PID=
XS_WM_PID=
XS_PROGRAM_PID=
# Processes the program started itself (another program it runs): xs_track_pid.
XS_OTHER_PIDS=()
# shellcheck disable=SC2034  # set by xs_wait_program_exit for the tests
XS_PROGRAM_STATUS=

xs_log() { printf 'e2e: %s\n' "$*" >&2; }
xs_fail() { xs_log "FAIL: $*"; exit 1; }
xs_skip() {
  if [ "${YORUKA_REQUIRE_ALL_TESTS:-0}" != 0 ]; then
    xs_fail "needed but cannot run here: $*"
  fi
  xs_log "SKIP: $*"
  exit "$XS_SKIP"
}

# --- Clean-up ---------------------------------------------------------------

xs_stop_pid() {
  local pid=$1 _
  [ -n "$pid" ] || return 0
  if kill -0 "$pid" 2>/dev/null; then
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null || true
  fi
  wait "$pid" 2>/dev/null || true
  return 0
}

xs_cleanup() {
  local status=$?
  set +e
  trap - EXIT INT TERM
  local other
  for other in "${XS_OTHER_PIDS[@]}"; do xs_stop_pid "$other"; done
  xs_stop_pid "$XS_PROGRAM_PID"
  xs_stop_pid "$XS_WM_PID"
  xs_stop_pid "$XS_XVFB_PID"
  if [ "$status" -ne 0 ] && [ "$status" -ne "$XS_SKIP" ]; then
    [ -s "$XS_TMP/program.log" ] && { xs_log "program output:"; sed 's/^/  | /' "$XS_TMP/program.log" >&2; }
    xs_log "screenshots and logs kept in $XS_TMP"
    exit "$status"
  fi
  if [ -n "${XS_KEEP:-}" ]; then
    xs_log "screenshots and logs kept in $XS_TMP (XS_KEEP)"
    exit "$status"
  fi
  rm -rf "$XS_TMP"
  exit "$status"
}
trap xs_cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# --- Waiting ----------------------------------------------------------------

# xs_wait_until SECONDS COMMAND...: runs COMMAND every 50 ms until it succeeds;
# fails (status 1) when the deadline passes first.
xs_wait_until() {
  local seconds=$1; shift
  local deadline=$(( $(date +%s%N) + seconds * 1000000000 ))
  while :; do
    "$@" && return 0
    [ "$(date +%s%N)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}

# --- Tools ------------------------------------------------------------------

# Tools missing here are installed by the project's set-up script when that can
# run without asking for a password; otherwise the test is skipped.
xs_require_tools() {
  local missing=() t
  for t in Xvfb xdotool xdpyinfo xprop xwininfo import convert compare "$@"; do
    command -v "$t" >/dev/null 2>&1 || missing+=("$t")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local setup=${YORUKA_SOURCE_DIR:+$YORUKA_SOURCE_DIR/scripts/setup.sh}
  if [ -n "$setup" ] && [ -x "$setup" ] && { [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; }; then
    xs_log "installing what provides: ${missing[*]}"
    "$setup" >&2 || true
    local still=()
    for t in "${missing[@]}"; do command -v "$t" >/dev/null 2>&1 || still+=("$t"); done
    missing=("${still[@]}")
  fi
  [ ${#missing[@]} -eq 0 ] || xs_skip "cannot run an X session here, missing: ${missing[*]}"
}

# --- X server ---------------------------------------------------------------

xs_display_ready() { xdpyinfo -display ":$1" >/dev/null 2>&1; }

# xs_start_x: starts Xvfb on the first free display number from the base,
# 1280 x 1024 x 24, and exports DISPLAY. A number that another test takes at
# the same moment shows as our server dying or the lock naming another
# process: then the next number is tried.
xs_start_x() {
  xs_require_tools
  local n=$XS_DISPLAY_BASE last=$(( XS_DISPLAY_BASE + XS_DISPLAY_TRIES ))
  for (( ; n < last; n++ )); do
    xs_display_taken "$n" && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >"$XS_TMP/xvfb-$n.log" 2>&1 &
    XS_XVFB_PID=$!
    if xs_wait_until "$XS_START_TIMEOUT" xs_x_up "$n"; then
      # What answers may be the server of another container or chroot on the
      # same abstract socket, before ours has written its lock or given up.
      xs_wait_until 5 xs_x_settled "$n" || true
      if xs_owns_display "$n"; then
        export DISPLAY=":$n"
        xs_log "X server on $DISPLAY (pid $XS_XVFB_PID)"
        return 0
      fi
      if kill -0 "$XS_XVFB_PID" 2>/dev/null && xs_display_ready "$n"; then
        xs_stop_pid "$XS_XVFB_PID"; XS_XVFB_PID=
        continue
      fi
    fi
    local lock_pid
    lock_pid=
    [ -r "/tmp/.X$n-lock" ] && lock_pid=$(tr -d ' \n' <"/tmp/.X$n-lock" 2>/dev/null || true)
    if [ -n "$lock_pid" ] && [ "$lock_pid" != "$XS_XVFB_PID" ]; then
      # Another session took this number first.
      xs_stop_pid "$XS_XVFB_PID"; XS_XVFB_PID=
      continue
    fi
    if kill -0 "$XS_XVFB_PID" 2>/dev/null; then
      xs_stop_pid "$XS_XVFB_PID"; XS_XVFB_PID=
      xs_fail "Xvfb on :$n did not accept clients within ${XS_START_TIMEOUT}s"
    fi
    wait "$XS_XVFB_PID" 2>/dev/null || true
    XS_XVFB_PID=
    # A server of another container or chroot may hold the number's abstract
    # socket without a lock file we can see: that number is taken too.
    if ! grep -q -i -E 'already active|server already running|Cannot establish any listening sockets' "$XS_TMP/xvfb-$n.log"; then
      sed 's/^/  | /' "$XS_TMP/xvfb-$n.log" >&2
      xs_skip "Xvfb cannot run here"
    fi
  done
  xs_fail "no free display number in :$XS_DISPLAY_BASE..:$(( last - 1 ))"
}

# Taken: a lock names a running server. A lock left by a server that was
# killed outright (a test's time-out) is stale, and Xvfb replaces it.
xs_display_taken() {
  local pid
  [ -e "/tmp/.X$1-lock" ] || return 1
  pid=$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null || true)
  [ -z "$pid" ] && return 0
  kill -0 "$pid" 2>/dev/null
}

# Up: our server answers, or it is gone (then the caller tries the next number).
xs_x_up() {
  kill -0 "$XS_XVFB_PID" 2>/dev/null || return 0
  xs_display_ready "$1"
}

# Settled: our server has died, or its lock names it.
xs_x_settled() { ! kill -0 "$XS_XVFB_PID" 2>/dev/null || xs_owns_display "$1"; }

xs_owns_display() {
  kill -0 "$XS_XVFB_PID" 2>/dev/null || return 1
  [ "$(tr -d ' \n' <"/tmp/.X$1-lock" 2>/dev/null)" = "$XS_XVFB_PID" ]
}

# --- Window manager ---------------------------------------------------------

xs_wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# xs_start_wm: openbox with its stock configuration (Alt+F4 closes the active
# window), started before the program so that it manages its windows.
xs_start_wm() {
  command -v openbox >/dev/null 2>&1 || xs_require_tools openbox
  mkdir -p "$XS_TMP/wm-home"
  HOME="$XS_TMP/wm-home" XDG_CONFIG_HOME="$XS_TMP/wm-home/.config" \
    openbox --sm-disable >"$XS_TMP/openbox.log" 2>&1 &
  XS_WM_PID=$!
  xs_wait_until "$XS_START_TIMEOUT" xs_wm_up || xs_fail "openbox did not come up within ${XS_START_TIMEOUT}s"
}

xs_has_wm() { [ -n "$XS_WM_PID" ]; }

# --- The program ------------------------------------------------------------

# xs_start_program EXE WORKDIR [ARGS...]: runs a private copy of EXE (so that
# the settings file it keeps beside itself starts absent and no run leaves one
# for the next) in WORKDIR, with an empty home and XDG folders. Sets
# XS_PROGRAM_PID and XS_PROGRAM_DIR (the copy's folder: put a settings file
# there before the start to test it). XS_FILE_SIZE_LIMIT, when set, is the
# program's limit on the size of the files it writes (ulimit -f, in KiB); its
# output then reaches program.log through a pipe, which the limit spares.
xs_start_program() {
  local exe=$1 workdir=$2; shift 2
  [ -x "$exe" ] || xs_fail "no program at $exe"
  XS_PROGRAM_DIR="$XS_TMP/bin"
  mkdir -p "$XS_PROGRAM_DIR" "$XS_TMP/home/.config" "$XS_TMP/home/.local/share" "$XS_TMP/home/.cache" "$XS_TMP/runtime"
  chmod 700 "$XS_TMP/runtime"
  local copy
  copy="$XS_PROGRAM_DIR/$(basename "$exe")"
  [ -e "$copy" ] || cp "$exe" "$copy"
  local log="$XS_TMP/program.log"
  [ -z "${XS_FILE_SIZE_LIMIT:-}" ] || { log="$XS_TMP/program.pipe"; rm -f "$log"; mkfifo "$log"; cat "$log" >"$XS_TMP/program.log" & }
  (
    cd "$workdir" || exit 1
    [ -z "${XS_FILE_SIZE_LIMIT:-}" ] || ulimit -f "$XS_FILE_SIZE_LIMIT" || exit 1
    exec env -u LC_ALL -u LANGUAGE -u SESSION_MANAGER \
      HOME="$XS_TMP/home" XDG_CONFIG_HOME="$XS_TMP/home/.config" XDG_DATA_HOME="$XS_TMP/home/.local/share" \
      XDG_CACHE_HOME="$XS_TMP/home/.cache" XDG_RUNTIME_DIR="$XS_TMP/runtime" LANG="${XS_LANG:-C.UTF-8}" \
      QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER="${XS_AUDIODRIVER:-dummy}" SDL_DISKAUDIOFILE="${XS_DISKAUDIOFILE:-}" "$copy" "$@"
  ) >"$log" 2>&1 &
  XS_PROGRAM_PID=$!
  # shellcheck disable=SC2034
  XS_PROGRAM_STATUS=
}

# xs_track_pid PID: a process the program started, ended by the exit trap too.
xs_track_pid() { XS_OTHER_PIDS+=("$1"); }

xs_program_running() { [ -n "$XS_PROGRAM_PID" ] && kill -0 "$XS_PROGRAM_PID" 2>/dev/null; }

# xs_wait_program_exit SECONDS: waits for the program to end and sets
# XS_PROGRAM_STATUS to its exit status; fails when it is still running.
xs_wait_program_exit() {
  xs_wait_until "$1" xs_program_ended || return 1
  local status=0
  wait "$XS_PROGRAM_PID" || status=$?
  # shellcheck disable=SC2034
  XS_PROGRAM_STATUS=$status
  XS_PROGRAM_PID=
  return 0
}
xs_program_ended() { ! kill -0 "$XS_PROGRAM_PID" 2>/dev/null; }

# --- Windows ----------------------------------------------------------------

# xs_find_window REGEX: the id of the first mapped window whose title matches.
xs_find_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }

# xs_wait_window REGEX [SECONDS]: waits until such a window is mapped and
# prints its id.
xs_wait_window() {
  local id
  xs_wait_until "${2:-$XS_START_TIMEOUT}" xs_window_shows "$1" || xs_fail "no window \"$1\" within ${2:-$XS_START_TIMEOUT}s"
  id=$(xs_find_window "$1")
  echo "$id"
}
xs_window_shows() {
  xs_program_running || xs_fail "the program ended while waiting for \"$1\""
  [ -n "$(xs_find_window "$1")" ]
}

# xs_wait_window_gone REGEX [SECONDS]
xs_wait_window_gone() { xs_wait_until "${2:-5}" xs_window_absent "$1"; }
xs_window_absent() { [ -z "$(xs_find_window "$1")" ]; }

# xs_geometry ID: "X Y W H" of the window's client area in root coordinates
# (xwininfo; xdotool's own figure counts a reparenting frame twice).
xs_geometry() {
  xwininfo -id "$1" 2>/dev/null | awk '
    /Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF}
    /^ *Width:/ {w=$NF} /^ *Height:/ {h=$NF}
    END {if (w == "") exit 1; print x, y, w, h}'
}

# xs_frame_extents ID: "LEFT RIGHT TOP BOTTOM" of the window manager's frame, 0 0 0 0 without one.
xs_frame_extents() {
  local v
  v=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ',')
  echo "${v:-0 0 0 0}"
}

# xs_wait_geometry ID "X Y W H" [SECONDS]: waits until the client area is there.
xs_wait_geometry() { xs_wait_until "${3:-5}" xs_geometry_is "$1" "$2"; }
xs_geometry_is() { [ "$(xs_geometry "$1")" = "$2" ]; }

# xs_activate ID: gives the window the input focus (through the window manager when one runs).
xs_activate() {
  if xs_has_wm; then
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    xs_wait_until 5 xs_is_active "$1" || xs_fail "window $1 did not become active"
  else
    xdotool windowfocus --sync "$1" >/dev/null 2>&1
  fi
}
xs_is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# --- Input ------------------------------------------------------------------

# xs_point ID X Y: root coordinates of the point (X, Y) of the window's client area.
xs_point() {
  local g x y w h
  g=$(xs_geometry "$1") || xs_fail "window $1 is gone"
  read -r x y w h <<<"$g"
  echo "$(( x + $2 )) $(( y + $3 ))"
}

# xs_move X Y: moves the pointer to the root point and waits until it is there.
# (xdotool's --sync waits for a motion that never comes when the pointer is
# already at the spot.)
xs_move() {
  local here
  here=$(xdotool getmouselocation 2>/dev/null | sed -n 's/^x:\([0-9-]*\) y:\([0-9-]*\).*/\1 \2/p')
  if [ "$here" = "$1 $2" ]; then return 0; fi
  xdotool mousemove --sync "$1" "$2"
}

# xs_click ID X Y [BUTTON]: a click at (X, Y) inside the window's client area.
xs_click() {
  local p
  p=$(xs_point "$1" "$2" "$3")
  xs_move "${p% *}" "${p#* }"
  xdotool click "${4:-1}"
}

# xs_double_click ID X Y: two left clicks, well inside the double-click interval.
xs_double_click() {
  local p
  p=$(xs_point "$1" "$2" "$3")
  xs_move "${p% *}" "${p#* }"
  xdotool click --repeat 2 --delay 80 1
}

# xs_key KEY...: key presses to the focused window (xdotool names: Return, Tab, alt+F4, ...).
xs_key() { xdotool key --clearmodifiers "$@"; }

# xs_drag ID X Y DX DY BUTTON [CONDITION...]: presses BUTTON at (X, Y) of the
# window's client area, moves by (DX, DY) and releases. A window manager takes
# over a drag only once the press has gone through the program to it, so a
# move may come too early: with CONDITION given (a command, e.g. a geometry
# check), the move is repeated, with a one-pixel detour since the same
# position gives no motion, until CONDITION holds or a second has passed.
xs_drag() {
  local id=$1 x=$2 y=$3 dx=$4 dy=$5 button=$6 p px py tx ty
  shift 6
  p=$(xs_point "$id" "$x" "$y")
  px=${p% *}; py=${p#* }
  tx=$(( px + dx )); ty=$(( py + dy ))
  xs_move "$px" "$py"
  xdotool mousedown "$button"
  xs_move $(( px + dx / 2 )) $(( py + dy / 2 ))
  local deadline=$(( $(date +%s%N) + 1000000000 ))
  while :; do
    xs_move $(( tx + 1 )) "$ty"
    xs_move "$tx" "$ty"
    [ $# -gt 0 ] || break
    sleep 0.05
    "$@" && break
    [ "$(date +%s%N)" -lt "$deadline" ] || break
  done
  xdotool mouseup "$button"
}

# --- Pictures ---------------------------------------------------------------

# xs_screenshot OUT.png: the whole screen.
xs_screenshot() { import -display "$DISPLAY" -window root "$1" || xs_fail "cannot take a screenshot"; }

# xs_crop IN.png OUT.png X Y W H
xs_crop() { convert "$1" -crop "$5x$6+$3+$4" +repage "$2"; }

# xs_capture OUT.png X Y W H: a rectangle of the screen.
xs_capture() {
  local shot="$XS_TMP/capture-$$.png"
  xs_screenshot "$shot"
  xs_crop "$shot" "$1" "$2" "$3" "$4" "$5"
  rm -f "$shot"
}

# xs_pixel IN.png X Y: the pixel's colour as #RRGGBB.
xs_pixel() {
  convert "$1" -depth 8 -crop "1x1+$2+$3" +repage txt:- | sed -n '2s/.*\(#[0-9A-Fa-f]\{6\}\).*/\1/p'
}

# xs_compare A.png B.png [DIFF.png]: prints the number of differing pixels;
# status 0 when the pictures are identical. With DIFF given, a picture of the
# differences (red on a faded copy) is written there when they are not.
xs_compare() {
  local count
  count=$(compare -metric AE "$1" "$2" null: 2>&1 >/dev/null) || true
  case $count in
    ''|*[!0-9]*) xs_log "cannot compare $1 with $2: $count"; echo -1; return 2 ;;
  esac
  echo "$count"
  [ "$count" -eq 0 ] && return 0
  if [ -n "${3:-}" ]; then compare "$1" "$2" "$3" 2>/dev/null || true; fi
  return 1
}

# xs_wait_still OUT.png X Y W H [SECONDS]: captures the rectangle until two
# captures in a row agree (painting has settled), keeping the last in OUT.png.
# Status 1 when it never settles (a scrolling name): OUT.png is the last capture.
xs_wait_still() {
  local out=$1 prev="$XS_TMP/still-prev-$$.png"
  local deadline=$(( $(date +%s%N) + ${6:-3} * 1000000000 ))
  xs_capture "$prev" "$2" "$3" "$4" "$5"
  while :; do
    sleep 0.05
    xs_capture "$out" "$2" "$3" "$4" "$5"
    if [ "$(xs_compare "$prev" "$out")" = 0 ]; then rm -f "$prev"; return 0; fi
    [ "$(date +%s%N)" -lt "$deadline" ] || { rm -f "$prev"; return 1; }
    mv "$out" "$prev"
  done
}

# The yoruka windows and controls.
# shellcheck source=controls.sh
source "$(dirname "${BASH_SOURCE[0]}")/controls.sh"
