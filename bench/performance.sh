#!/usr/bin/env bash
# One run of every figure of docs/performance.md, each beside its floor:
#   bench/performance.sh [BUILD_DIR]      (default: build)
# Needs an X server without a window manager in DISPLAY (for example
# Xvfb :N -screen 0 1280x1024x24); the start-up figures are taken on it as it
# is and again under openbox, which the script starts on it and ends. Needs
# the sample route built (BUILD_DIR/examples/12.hy3). Ends with a summary
# table: every figure with its floor, its goal, met or MISSED, and the command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "performance.sh: needs DISPLAY (an X server such as Xvfb)" >&2; exit 2; }
wm_up() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
if wm_up; then
  echo "performance.sh: a window manager already runs on $DISPLAY; give a display without one" >&2
  exit 2
fi
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
wm_pid=
cleanup() {
  if [ -n "$wm_pid" ]; then
    kill "$wm_pid" 2>/dev/null || true
    wait "$wm_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
# The sample route with its tape table, as the program comes.
cp "$build/examples/12.hy3" "$build/examples/12tp.csv" "$work/"
cd "$work"

summary=()
# row FIGURE VALUE FLOOR RATIO GOAL RESULT COMMAND
row() { summary+=("$(printf '| %s | %s | %s | %s | %s | %s | `%s` |' "$@")"); }
# verdict VALUE LIMIT: "met" when VALUE <= LIMIT, else "MISSED"
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v <= l ? "met" : "MISSED") }'; }

bin=$build/bench
startup_cmd="bench/startup-compare --runs 20 bench/two-window-floor -- bench/yoruka-startup-probe"
startup() { # startup LABEL
  local out cpu rss wall
  if ! out=$("$bin/startup-compare" --runs 20 "$bin/two-window-floor" -- "$bin/yoruka-startup-probe" 2>&1); then
    echo "$out" | tail -3
    row "start-up CPU and idle memory, $1" "not measured (a run never painted)" "" "" "≤ 1.15 ×, ≤ 1.05 ×" "MISSED" \
      "$startup_cmd"
    return 0
  fi
  grep -v -e '^figure ' -e '^QStandardPaths' <<<"$out"
  read -r _ _ cpu_floor cpu cpu_ratio < <(grep '^figure cpu_ms ' <<<"$out")
  read -r _ _ wall_floor wall wall_ratio < <(grep '^figure wall_ms ' <<<"$out")
  read -r _ _ rss_floor rss rss_ratio < <(grep '^figure rss_mb ' <<<"$out")
  row "start-up CPU, exec + 2 s idle, $1" "$cpu ms" "two-window floor $cpu_floor ms" "${cpu_ratio} ×" "≤ 1.15 ×" \
    "$(verdict "$cpu_ratio" 1.15)" "$startup_cmd"
  row "idle resident memory, $1" "$rss MB" "two-window floor $rss_floor MB" "${rss_ratio} ×" "≤ 1.05 ×" \
    "$(verdict "$rss_ratio" 1.05)" "$startup_cmd"
  row "start-up wall time to both windows painted, $1" "$wall ms" "two-window floor $wall_floor ms" \
    "${wall_ratio} ×" "measured" "" "$startup_cmd"
}

echo "== start-up CPU (exec until 2 s idle after the first paint) and idle memory, no window manager"
startup "no window manager"

echo "== the same under openbox"
mkdir -p "$work/wm-home"
HOME="$work/wm-home" XDG_CONFIG_HOME="$work/wm-home/.config" openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
for _ in $(seq 100); do wm_up && break; sleep 0.1; done
if wm_up; then
  startup "under openbox"
  kill "$wm_pid" && wait "$wm_pid" 2>/dev/null || true
  wm_pid=
  for _ in $(seq 50); do wm_up || break; sleep 0.1; done
else
  echo "openbox did not come up: no figures under a window manager"
  row "start-up CPU, under openbox" "not taken" "" "" "≤ 1.15 ×" "MISSED" "$startup_cmd"
fi

echo "== the tools against their floors"
if [ -x "$root/bench/tool-figures.sh" ]; then
  tools_out=$("$root/bench/tool-figures.sh" "$build" 2>&1 || true)
  grep -v '^summary|' <<<"$tools_out" || true
  tools_rows=0
  while IFS='|' read -r _ figure ours floor ratio goal; do
    tools_rows=$((tools_rows + 1))
    result=MISSED
    if [ "$goal" = measured ]; then
      row "$figure" "$ours" "$floor" "$ratio ×" "measured" "" "bench/tool-figures.sh"
      continue
    fi
    [ "$ratio" != - ] && result=$(verdict "$ratio" "$goal")
    row "$figure" "$ours" "$floor" "$ratio ×" "≤ $goal ×" "$result" "bench/tool-figures.sh"
  done < <(grep '^summary|' <<<"$tools_out" || true)
  [ "$tools_rows" -gt 0 ] || row "yoruka-video, yoruka-render against their floors" "not measured" "" "" \
    "≤ 1.3 ×, ≤ 2 ×, ≤ 1.2 ×" "MISSED" "bench/tool-figures.sh"
else
  echo "(bench/tool-figures.sh is not there: no figures of yoruka-video and yoruka-render)"
  row "yoruka-video, yoruka-render against their floors" "not measured" "" "" "≤ 1.3 ×, ≤ 2 ×, ≤ 1.2 ×" "MISSED" \
    "bench/tool-figures.sh"
fi

echo "== CPU of the whole program over 10 s (route 12: stop 2 fits, stop 6 scrolls; slider ｽｸﾛｰﾙ速度),"
echo "   once the speech worker has prepared the announcements the steps asked for"
scroll_cmd="bench/yoruka-startup-probe --scroll STOP SPEED 10"
declare -A scroll
for run in "2 1 idle panel" "6 1 slowest (the slider's start value)" "6 5 the options' default speed" "6 50 a middle speed" "6 2000 fastest"; do
  read -r stop speed what <<<"$run"
  out=$(timeout 180 "$bin/yoruka-startup-probe" --scroll "$stop" "$speed" 10 </dev/null 2>/dev/null || true)
  cpu=$(sed -n 's/^cpu .*: //p' <<<"$out")
  printf '%-54s %-20s (before it: speech %s)\n' "stop $stop, speed $speed ($what):" "$cpu" \
    "$(sed -n 's/^speech //p' <<<"$out")"
  scroll[$speed$stop]=${cpu%% of*}
done
blit=$(timeout 60 "$bin/bare-window" --frames 25 10 </dev/null 2>/dev/null | sed -n 's/^cpu .*: //p' || true)
printf '%-54s %s\n' "bare window, the display's area 25 × a second:" "$blit"
row "CPU, idle panel (row 2)" "${scroll[12]:-none}" "" "" "measured" "" "$scroll_cmd"
for speed in 1 5 50 2000; do
  row "CPU while a long name scrolls, speed $speed" "${scroll[${speed}6]:-none}" \
    "bare window, the same area 25 × a second: ${blit%% of*}" "" "measured" "" "$scroll_cmd"
done

echo "== CPU of the stop-name display alone over 10 s while a long name scrolls (speed 5), by the script"
echo "   of the name; the floor is the bare window repainting the display's area 25 × a second"
probe_cmd="bench/chimei-cpu-probe 10 NAME 5 1500 '' LANGUAGE"
probe_cpu() { timeout 60 "$bin/chimei-cpu-probe" 10 "$1" 5 1500 "" "${2:-}" </dev/null 2>/dev/null | sed -n 's/.*cpu [0-9.]* s, \([0-9.]*\) % of one core.*/\1/p' || true; }
declare -A script_cpu
for run in "ja|市役所前中央図書館入口東" "en|Shiomigaoka Elementary School Entrance" "ko|시오미가오카 초등학교 입구 앞"; do
  language=${run%%|*}
  [ "$language" = ja ] && cpu=$(probe_cpu "${run#*|}") || cpu=$(probe_cpu "${run#*|}" "$language")
  script_cpu[$language]=${cpu:-none}
  printf '%-54s %s %%\n' "a long $language name:" "${cpu:-none}"
done
for language in ja en ko; do
  cpu=${script_cpu[$language]}
  ratio=$(awk -v c="$cpu" -v b="${blit%% %*}" 'BEGIN { if (c + 0 > 0 && b + 0 > 0) printf "%.2f", c / b; else print "none" }')
  row "CPU of the display alone while a long $language name scrolls" "$cpu %" \
    "bare window, the same area 25 × a second: ${blit%% of*}" "$ratio ×" "≤ 1.1 ×" "$(verdict "${ratio/none/99}" 1.1)" \
    "${probe_cmd/LANGUAGE/$language}"
done
echo "== the destination signs window: idle, and a scrolling side sign against a bare window of its size"
echo "   repainting the same area at the same rate (three runs each, taken in turn; the medians)"
sign_cmd="bench/sign-cpu-probe {idle,scroll,floor} 10"
median() { tr ' ' '\n' <<<"$*" | grep -v '^$' | sort -g | awk '{ v[NR] = $1 } END { print (NR ? v[int((NR + 1) / 2)] : "") }'; }
sign_percent() { timeout 60 "$bin/sign-cpu-probe" "$1" 10 </dev/null 2>/dev/null | sed -n 's/^cpu .*: \([0-9.]*\) % of one core$/\1/p' || true; }
sign_idle=() sign_scroll=() sign_floor=()
for _ in 1 2 3; do
  sign_idle+=("$(sign_percent idle)")
  sign_scroll+=("$(sign_percent scroll)")
  sign_floor+=("$(sign_percent floor)")
done
idle_pc=$(median "${sign_idle[@]}") scroll_pc=$(median "${sign_scroll[@]}") floor_pc=$(median "${sign_floor[@]}")
printf '%-54s %s %%\n' "signs window, nothing scrolls:" "${idle_pc:-none}"
printf '%-54s %s %% (floor %s %%)\n' "signs window, the side sign scrolls:" "${scroll_pc:-none}" "${floor_pc:-none}"
if [ -n "$idle_pc" ]; then
  # Nothing runs: what rounds to 0.00 % of a core over 10 s.
  row "CPU, signs window with nothing scrolling" "$idle_pc %" "" "" "0 % (≤ 0.01 %)" "$(verdict "$idle_pc" 0.01)" "$sign_cmd"
else
  row "CPU, signs window with nothing scrolling" "not measured" "" "" "0 % (≤ 0.01 %)" "MISSED" "$sign_cmd"
fi
if [ -n "$scroll_pc" ] && [ -n "$floor_pc" ] && awk -v f="$floor_pc" 'BEGIN { exit !(f > 0) }'; then
  sign_ratio=$(awk -v s="$scroll_pc" -v f="$floor_pc" 'BEGIN { printf "%.2f", s / f }')
  row "CPU, signs window while the side sign scrolls" "$scroll_pc %" "bare window, the same area 30 × a second: $floor_pc %" \
    "$sign_ratio ×" "≤ 1.1 ×" "$(verdict "$sign_ratio" 1.1)" "$sign_cmd"
else
  row "CPU, signs window while the side sign scrolls" "not measured" "" "" "≤ 1.1 ×" "MISSED" "$sign_cmd"
fi

echo "== drawing, loading, stepping, speech, import, editor (Google Benchmark, offscreen)"
bench_cmd="QT_QPA_PLATFORM=offscreen bench/yoruka-bench --benchmark_filter=..."
bench_out=$(QT_QPA_PLATFORM=offscreen "$bin/yoruka-bench" \
  --benchmark_filter='BM_Chimei(LanguageTurn|NameAreaRepaint|SetChimeiEightCells|PlainDrawTextEightCells|FreshCharacter|WarmCharacter)|BM_FareLoad301Rows|BM_StepClickToRepaintedPanel|BM_TapeForward|BM_English|BM_ImportAllRoutesFromZip/500|BM_ImportAllWithWarnings|BM_Editor|BM_Signs' \
  2>/dev/null | grep -E '^(BM_|Benchmark|-)' || true)
echo "$bench_out"
# bench_row NAME_PATTERN FIGURE GOAL_MS: each matching line's real time
# against GOAL_MS (empty: a measured figure); a goal with no line is missed
bench_row() {
  local line name ms found=
  while read -r line; do
    [ -n "$line" ] || continue
    found=1
    name=$(awk '{print $1}' <<<"$line")
    ms=$(awk '{ u = $3; f = (u == "ns") ? 1e-6 : (u == "us") ? 1e-3 : (u == "s") ? 1000 : 1; printf "%.4g", $2 * f }' <<<"$line")
    if [ -n "$3" ]; then
      row "$2 ($name)" "$(awk '{print $2, $3}' <<<"$line")" "" "" "≤ $3 ms" "$(verdict "$ms" "$3")" "$bench_cmd${name%%/*}"
    else
      row "$2 ($name)" "$(awk '{print $2, $3}' <<<"$line")" "" "" "measured" "" "$bench_cmd${name%%/*}"
    fi
  done < <(grep -E "^$1" <<<"$bench_out" || true)
  if [ -z "$found" ] && [ -n "$3" ]; then
    row "$2" "not measured (no $1 benchmark)" "" "" "≤ $3 ms" "MISSED" "$bench_cmd$1"
  fi
}
bench_row 'BM_EditorFareEdit' "editor: one fare edited in a 301-stop route until the preview is painted" 16
bench_row 'BM_EditorPastePrintedTable' "editor: a printed 301-stop fare table pasted until the preview is painted" 16
bench_row 'BM_EditorDeleteStop' "editor: a stop of a 301-stop route deleted until the preview is painted" 16
bench_row 'BM_TapeForward[A-Za-z]*Uncached' "送り → first voiced sample, not yet synthesised" 200
bench_row 'BM_TapeForwardToFirstVoiceCached' "送り → first voiced sample, prepared" ""
bench_row 'BM_EnglishStartAfterJapanese' "English announcement: later than the Japanese end" 200
# The English synthesis against flite's own run of the same text, in the same iterations.
english_line=$(grep -E '^BM_EnglishSynthesisAgainstFlite' <<<"$bench_out" | head -1 || true)
english_counter() { grep -oE "(^| )$1=[0-9.k]+" <<<"$english_line" | cut -d= -f2; }
if [ -n "$english_line" ] && [ -n "$(english_counter ratio)" ]; then
  row "English announcement: synthesis" "$(awk '{print $2, $3}' <<<"$english_line")" \
    "flite's own run: $(english_counter floor_ms) ms" "$(english_counter ratio) ×" "≤ 1.2 × flite's own run" \
    "$(verdict "$(english_counter ratio)" 1.2)" "${bench_cmd}BM_EnglishSynthesisAgainstFlite"
else
  row "English announcement: synthesis" "not measured" "" "" "≤ 1.2 × flite's own run" "MISSED" \
    "${bench_cmd}BM_EnglishSynthesisAgainstFlite"
fi
# The import's own peak (a process of its own) over the feed's text size.
gtfs_line=$(grep -E '^BM_ImportAllRoutesFromZip/500' <<<"$bench_out" | head -1 || true)
counter() { grep -oE "(^| )$1=[0-9.]+" <<<"$gtfs_line" | cut -d= -f2; }
if [ -n "$gtfs_line" ] && [ -n "$(counter rss_per_text)" ]; then
  row "GTFS import, 10⁶ stop times: peak memory" "$(counter peak_rss_mb) MiB, $(awk '{print $2, $3}' <<<"$gtfs_line")" \
    "the feed's text: $(counter text_mb) MiB" "$(counter rss_per_text) ×" "memory ≤ 1.5 × the feed's text" \
    "$(verdict "$(counter rss_per_text)" 1.5)" "${bench_cmd}BM_ImportAllRoutesFromZip/500"
else
  row "GTFS import, 10⁶ stop times: peak memory" "not measured" "" "" "memory ≤ 1.5 × the feed's text" "MISSED" \
    "${bench_cmd}BM_ImportAllRoutesFromZip/500"
fi
bench_row 'BM_SignsThreeSignsOfAStop' "the three destination signs of a stop set and drawn" 5
# The whole feed with warnings against the same feed without them, in one benchmark.
warn_line=$(grep -E '^BM_ImportAllWithWarnings' <<<"$bench_out" | head -1 || true)
wcounter() { grep -oE "(^| )$1=[0-9.]+k?" <<<"$warn_line" | cut -d= -f2 | awk '/k$/ { printf "%.6g\n", $0 * 1000; next } { print }'; }
if [ -n "$warn_line" ] && [ -n "$(wcounter ratio)" ]; then
  row "GTFS import of the whole feed with $(wcounter warnings) warnings (time)" "$(wcounter warnings_ms) ms (CPU $(wcounter warnings_cpu_ms) ms)" \
    "the same feed without warnings: $(wcounter clean_ms) ms (CPU $(wcounter clean_cpu_ms) ms)" "$(wcounter ratio) × (CPU $(wcounter cpu_ratio) ×)" \
    "≤ 1.05 × (CPU)" "$(verdict "$(wcounter cpu_ratio)" 1.05)" "${bench_cmd}BM_ImportAllWithWarnings"
else
  row "GTFS import with warnings against the same feed without" "not measured" "" "" "≤ 1.05 ×" "MISSED" \
    "${bench_cmd}BM_ImportAllWithWarnings"
fi
# The route numbering's time per route at 3 × 10^4 and 10^5 routes over that at
# 10^4, in a process of its own, so that no benchmark before it has shaped the
# heap it starts from.
numbering_out=$(QT_QPA_PLATFORM=offscreen "$bin/yoruka-bench" --benchmark_filter='BM_RouteNumbering' 2>/dev/null |
  grep -E '^BM_' || true)
echo "$numbering_out"
per_route() { grep -E "^BM_RouteNumbering/$1 " <<<"$numbering_out" | grep -oE 'per_route_us=[0-9.]+[nu]?s' | head -1 |
  sed -E 's/per_route_us=//; s/([0-9.]+)ns/\1e-3/; s/([0-9.]+)us/\1/' | awk '{ printf "%.6g", $1 }'; }
n1=$(per_route 10000); n3=$(per_route 30000); n10=$(per_route 99999)
if [ -n "$n1" ] && [ -n "$n3" ] && [ -n "$n10" ]; then
  r3=$(awk -v a="$n3" -v b="$n1" 'BEGIN { printf "%.2f", a / b }')
  r10=$(awk -v a="$n10" -v b="$n1" 'BEGIN { printf "%.2f", a / b }')
  worst=$(awk -v a="$r3" -v b="$r10" 'BEGIN { print (a > b ? a : b) }')
  row "route numbering, time per route at 3 × 10⁴ / 10⁵ routes" "$n3 / $n10 µs" "at 10⁴ routes: $n1 µs" \
    "$r3 / $r10 × linear" "≤ 1.2 × linear" "$(verdict "$worst" 1.2)" "${bench_cmd}BM_RouteNumbering"
else
  row "route numbering against linear" "not measured" "" "" "≤ 1.2 × linear" "MISSED" "${bench_cmd}BM_RouteNumbering"
fi
bench_row 'BM_ChimeiSetChimeiEightCells' "eight-cell name, warm cache" ""
bench_row 'BM_ChimeiPlainDrawTextEightCells' "the same name with drawText" ""
bench_row 'BM_ChimeiFreshCharacter' "a character never drawn before" ""
# A change of language against the repaint of the name area that every frame
# of a scrolling name costs.
turn_ns=$(grep -E '^BM_ChimeiLanguageTurn ' <<<"$bench_out" | awk '{print $2}' || true)
repaint_ns=$(grep -E '^BM_ChimeiNameAreaRepaint ' <<<"$bench_out" | awk '{print $2}' || true)
if [ -n "$turn_ns" ] && [ -n "$repaint_ns" ]; then
  turn_ratio=$(awk -v t="$turn_ns" -v r="$repaint_ns" 'BEGIN { printf "%.2f", t / r }')
  row "stop name: one change of language" "$turn_ns ns" "one repaint of the name area: $repaint_ns ns" "$turn_ratio ×" \
    "≤ 1 ×" "$(verdict "$turn_ratio" 1)" "${bench_cmd}BM_ChimeiLanguageTurn"
else
  row "stop name: one change of language" "not measured" "" "" "≤ 1 ×" "MISSED" "${bench_cmd}BM_ChimeiLanguageTurn"
fi
bench_row 'BM_FareLoad301Rows' "301-row fare data file load" ""
bench_row 'BM_StepClickToRepaintedPanel' "stepping click to repainted panel" ""

echo
echo "== summary (commands from the build folder)"
echo "| figure | yoruka | floor | ratio | goal | result | command |"
echo "|---|---|---|---|---|---|---|"
printf '%s\n' "${summary[@]}"
