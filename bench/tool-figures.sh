#!/usr/bin/env bash
# The tools' figures beside their floors, in one run:
#   bench/tool-figures.sh [BUILD_DIR]      (default: build)
#
# yoruka-video films the sample route (route 12 from section 1, its
# announcement file beside it as the program comes), without the tape and
# with it (--tape, an empty speech cache each run, the built-in voice
# settings); the floor is ffmpeg encoding the same frames
# from raw yuv420p with one thread (trip-frames writes them as the tool
# converts them). The trip at
# the windows' own size is filmed whole; at 1280 x 720 (the default) the first
# four stops, whose raw frames still fit a temporary file. At 720p the tool
# writes High profile (CABAC, 8 x 8 transform, a capped rate) with a key
# frame every 10 s: the second floor encodes with those settings too.
#
# yoruka-render --frames writes the scrolling stop 6 for 8 s at 25 frames a
# second; the floor (png-floor) writes the tool's picture of the same stop
# as often with the same PNG settings, each file whole or not at all through
# QSaveFile (flushed to disk, then renamed), as the tool's checked writer
# does. Per picture is the CPU of N pictures less that of the program writing
# none (the tool: its one --out picture).
#
# Both tools run on the built-in settings (--settings none), whatever the
# machine's simulator has saved.
#
# CPU time is user + system of the process and its children (wait4, through
# the shell's `times`), the least of three runs: on a shared machine the
# other runs only ever add to it. Needs about 3 GB in TMPDIR for the raw frames.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
[ -f "$build/examples/12.hy3" ] || { echo "tool-figures.sh: the sample route is not built: $build/examples/12.hy3" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sample route with its announcement file, as the program comes.
mkdir "$work/data"
cp "$build/examples/12.hy3" "$build/examples/12tp.csv" "$work/data/"
video=$build/bin/yoruka-video
render=$build/bin/yoruka-render

# CPU seconds of one run of a command (its output thrown away); fails with the command.
cpu_once() {
  (
    "$@" >/dev/null 2>&1 || exit 1
    times
  ) | awk 'NR == 2 {
      split($1, u, /[ms]/); split($2, s, /[ms]/)
      printf "%.3f\n", u[1] * 60 + u[2] + s[1] * 60 + s[2] }'
}
# The least of three runs.
cpu() {
  local runs=() i
  for i in 1 2 3; do
    runs+=("$(cpu_once "$@")") || return 1
  done
  printf '%s\n' "${runs[@]}" | sort -g | head -1
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else printf "-" }'; }
# summary FIGURE OURS FLOOR RATIO GOAL: a line bench/performance.sh puts in its table.
summary() { printf 'summary|%s|%s|%s|%s|%s\n' "$@"; }
# yoruka-video with a speech cache that is empty each time.
video_empty_cache() {
  rm -rf "$work/cache"
  XDG_CACHE_HOME=$work/cache "$video" "$@"
}

# open_jtalk once for each distinct text of the sample's announcement file.
speak_each_text() {
  local text
  iconv -f CP932 -t UTF-8 "$work/data/12tp.csv" | sed -nE 's/^"([^"]*)".*/\1/p' | sort -u | while read -r text; do
    printf '%s\n' "$text" >"$work/text.txt"
    open_jtalk -x /var/lib/mecab/dic/open-jtalk/naist-jdic \
      -m /usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice \
      -ow "$work/text.wav" "$work/text.txt" || return 1
  done
}

have_ffmpeg=1
command -v ffmpeg >/dev/null 2>&1 || have_ffmpeg=0

# video NAME SIZE_ARGUMENT... : the tool's CPU, then the floors'.
video_figure() {
  local name=$1 size=$2
  shift 2
  local out=$work/video.mp4 tool=$video goal=1.3
  [ "${1:-}" = --tape ] && tool=video_empty_cache goal=2
  local ours
  ours=$(cpu "$tool" --settings none --data "$work/data" --route 12 --section 1 --size "$size" "$@" --out "$out")
  if [ "$have_ffmpeg" = 0 ]; then
    printf '%-34s %8s s  floor: ffmpeg is not installed (scripts/setup.sh installs it)\n' \
      "yoruka-video $name" "$ours"
    return
  fi
  local dims frames rate
  dims=$(ffprobe -v error -select_streams v:0 -show_entries stream=width,height -of csv=p=0:s=x "$out")
  rate=$(ffprobe -v error -select_streams v:0 -show_entries stream=avg_frame_rate -of csv=p=0 "$out")
  "$build/bench/trip-frames" "$work/frames.yuv" --data "$work/data" --route 12 --section 1 --size "$size" "$@" \
    --out "$work/again.mp4" >/dev/null 2>&1
  frames=$(($(stat -c %s "$work/frames.yuv") / (${dims%x*} * ${dims#*x} * 3 / 2)))
  local raw=(-v error -y -f rawvideo -pix_fmt yuv420p -s "$dims" -r "$rate" -i "$work/frames.yuv" -an)
  local floor
  floor=$(cpu ffmpeg "${raw[@]}" -c:v libx264 -preset ultrafast -crf 18 -threads 1 "$work/floor.mp4")
  printf '%-34s %8s s  floor %8s s  %s x   (%s frames of %s; ffmpeg -preset ultrafast -crf 18, one thread)\n' \
    "yoruka-video $name" "$ours" "$floor" "$(ratio "$ours" "$floor")" "$frames" "$dims"
  summary "yoruka-video $name, CPU" "$ours s" "ffmpeg, the same $frames frames: $floor s" "$(ratio "$ours" "$floor")" "$goal"
  if [ "${1:-}" = --tape ]; then
    # What the speech itself costs at the least: open_jtalk once for each
    # text of the announcement file, as the voice settings' defaults run it.
    local speech
    speech=$(cpu speak_each_text)
    printf '%-34s %8s    floor + open_jtalk of each text %8s s  %s x\n' "" "" \
      "$(awk -v a="$floor" -v b="$speech" 'BEGIN { printf "%.3f", a + b }')" \
      "$(ratio "$ours" "$(awk -v a="$floor" -v b="$speech" 'BEGIN { print a + b }')")"
    summary "yoruka-video $name, CPU, against the video's floor and the speech's" "$ours s" \
      "ffmpeg $floor s + open_jtalk of each text $speech s" \
      "$(ratio "$ours" "$(awk -v a="$floor" -v b="$speech" 'BEGIN { print a + b }')")" measured
  fi
  if [ "$size" != native ]; then
    # The rate cap the tool gives this size: about 0.09 bits a pixel.
    local w=${dims%x*} h=${dims#*x} maxrate
    maxrate=$(awk -v w="$w" -v h="$h" -v r="$rate" 'BEGIN { split(r, f, "/"); m = int(w * h * f[1] / f[2] * 9 / 100);
      if (m < 500000) m = 500000; print m }')
    local same keyint
    keyint=$(awk -v r="$rate" 'BEGIN { split(r, f, "/"); print int(10 * f[1] / f[2]) }')
    same=$(cpu ffmpeg "${raw[@]}" -c:v libx264 -preset ultrafast -crf 18 -threads 1 -g "$keyint" -profile:v high \
      -x264-params threads=1:lookahead-threads=1:sliced-threads=0:cabac=1:8x8dct=1 \
      -maxrate "$maxrate" -bufsize "$((maxrate * 2))" "$work/floor.mp4")
    printf '%-34s %8s    floor %8s s  %s x   (the same, High profile as the tool writes it)\n' \
      "" "" "$same" "$(ratio "$ours" "$same")"
  fi
  rm -f "$work/frames.yuv" "$work/floor.mp4"
}

echo "== yoruka-video, sample trip, CPU (user + system)"
video_figure native native
video_figure "native, --tape, empty speech cache" native --tape --voice-settings none
video_figure "720p, first 4 stops" 720p --stops 4

echo "== yoruka-render --frames, CPU per picture"
n=200
state=(--settings none --data "$work/data" --route 12 --section 1 --forward 5)
one=$(cpu "$render" "${state[@]}" --out "$work/stop6.png")
many=$(cpu "$render" "${state[@]}" --frames "$work/frames" --fps 25 --seconds 8)
none=$(cpu "$build/bench/png-floor" "$work/stop6.png" "$work/floor" 0)
floor=$(cpu "$build/bench/png-floor" "$work/stop6.png" "$work/floor" "$n")
ours_ms=$(awk -v a="$many" -v b="$one" -v n="$n" 'BEGIN { printf "%.2f", (a - b) * 1000 / n }')
floor_ms=$(awk -v a="$floor" -v b="$none" -v n="$n" 'BEGIN { printf "%.2f", (a - b) * 1000 / n }')
printf '%-34s %8s ms floor %8s ms %s x   (%s pictures of the scrolling stop 6; png-floor)\n' \
  "yoruka-render --frames" "$ours_ms" "$floor_ms" "$(ratio "$ours_ms" "$floor_ms")" "$n"
summary "yoruka-render --frames, CPU per picture" "$ours_ms ms" "png-floor: $floor_ms ms" "$(ratio "$ours_ms" "$floor_ms")" 1.2
