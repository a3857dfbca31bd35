#!/usr/bin/env bash
# One run of every figure of docs/performance.md, side by side:
#   bench/performance.sh [BUILD_DIR]      (default: build)
# Needs an X server in DISPLAY (for example Xvfb :N -screen 0 1280x1024x24)
# and the sample route built (BUILD_DIR/examples/12.hy3).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
[ -n "${DISPLAY:-}" ] || { echo "performance.sh: needs DISPLAY (an X server such as Xvfb)" >&2; exit 2; }
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} QT_QPA_PLATFORM=xcb
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sample route with its tape table, as the program comes.
cp "$build/examples/12.hy3" "$build/examples/12tp.csv" "$work/"
cd "$work"

echo "== start-up to both windows painted, idle memory (against a bare Qt window)"
"$build/bench/startup-compare" --runs 20 "$build/bench/bare-window" -- "$build/bench/yoruka-startup-probe" 2>/dev/null

echo "== CPU of the whole program over 10 s (route 12: stop 2 fits, stop 6 scrolls; slider ｽｸﾛｰﾙ速度),"
echo "   once the speech worker has prepared the announcements the steps asked for"
for run in "2 1 idle panel" "6 1 slowest (the slider's start value)" "6 5 the options' default speed" "6 50 a middle speed" "6 2000 fastest"; do
  read -r stop speed what <<<"$run"
  out=$(timeout 180 "$build/bench/yoruka-startup-probe" --scroll "$stop" "$speed" 10 </dev/null 2>/dev/null || true)
  printf '%-54s %-20s (before it: speech %s)\n' "stop $stop, speed $speed ($what):" \
    "$(sed -n 's/^cpu .*: //p' <<<"$out")" "$(sed -n 's/^speech //p' <<<"$out")"
done

printf '%-54s %s\n' "bare window, the display's area 25 × a second:" \
  "$(timeout 60 "$build/bench/bare-window" --frames 25 10 </dev/null 2>/dev/null | sed -n 's/^cpu .*: //p' || true)"

echo "== drawing, loading, stepping (Google Benchmark, offscreen)"
QT_QPA_PLATFORM=offscreen "$build/bench/yoruka-bench" \
  --benchmark_filter='BM_Chimei(SetChimeiEightCells|PlainDrawTextEightCells|FreshCharacter|WarmCharacter)|BM_FareLoad301Rows|BM_StepClickToRepaintedPanel|BM_EditorFareEditToPaintedPreview' \
  2>/dev/null | grep -E '^(BM_|Benchmark|-)'
