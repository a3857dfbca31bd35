#!/usr/bin/env bash
# yoruka-render and yoruka-video draw the sample route exactly as recorded:
# every picture and video of the cases below has the SHA-256 that
# sample-route.sha256 lists. A change of the drawing shows here as a changed
# checksum; one made on purpose is recorded anew with --record.
# usage: sample_route_outputs.sh YORUKA_RENDER YORUKA_VIDEO EXAMPLES_DIR DEFAULT_SETTINGS [--record]
set -euo pipefail
render=$1
video=$2
data=$3
settings=$4
record=${5:-}
sums="$(dirname "$0")/sample-route.sha256"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

run() {
  "$@" >"$out/log" 2>&1 || { cat "$out/log" >&2; echo "failed: $*" >&2; exit 1; }
}

# The built-in settings unless a file is named: whatever the simulator beside
# the tools or the machine has saved, the outputs stay the recorded ones.
r=(--settings none --data "$data" --route 12 --section 1)
# The first stop with both windows; stops further on; late-night fares; back
# and forth with the name scrolled; the display cleared.
run "$render" "${r[@]}" --out "$out/first.png" --ctl-out "$out/first-ctl.png"
run "$render" "${r[@]}" --forward 3 --out "$out/fourth.png"
run "$render" "${r[@]}" --forward 3 --late-night --out "$out/late-night.png" --ctl-out "$out/late-night-ctl.png"
run "$render" "${r[@]}" --forward 5 --back 2 --scroll-ms 900 --out "$out/back.png"
run "$render" "${r[@]}" --forward 1 --clear --out "$out/clear.png" --ctl-out "$out/clear-ctl.png"
run "$render" --settings none --data "$data" --route 12 --section 4 --out "$out/section-4.png"
# The ticket preview with each sample plugin, the second company of the full
# one (its ticket prints the time of day: only the panel is compared).
run "$render" "${r[@]}" --forward 2 --ticket-plugin "$data/full-ticket.4SP" --company 1 --out "$out/ticket-full.png"
run "$render" "${r[@]}" --forward 2 --ticket-plugin "$data/plain-ticket.4SP" --out "$out/ticket-plain.png" \
  --ctl-out "$out/ticket-plain-ctl.png" --ticket-out "$out/ticket-plain-ticket.png"
# A settings file, read as at start-up.
run "$render" --settings "$settings" --data "$data" --route 12 --section 1 --forward 1 --out "$out/settings.png" \
  --ctl-out "$out/settings-ctl.png"
# The scrolling name as frames.
mkdir -p "$out/frames"
run "$render" "${r[@]}" --forward 5 --scroll-ms 3000 --frames "$out/frames" --fps 10 --seconds 0.5
# Trips: at the frame's size, at the windows' own size with the control panel,
# at late-night fares with the settings file's sounds.
v=(--data "$data" --route 12 --section 1 --dwell 1 --fps 10)
run "$video" --settings none "${v[@]}" --stops 3 --size 640x360 --out "$out/trip.mp4"
run "$video" --settings none "${v[@]}" --stops 2 --with-control-panel --size native --out "$out/trip-ctl.mp4"
run "$video" --settings "$settings" "${v[@]}" --stops 2 --late-night --size 640x360 --out "$out/trip-settings.mp4"

sums_now=$(mktemp)
trap 'rm -rf "$out" "$sums_now"' EXIT
(cd "$out" && find . -type f ! -name log | LC_ALL=C sort | xargs sha256sum) >"$sums_now"
if [ "$record" = --record ]; then
  cp "$sums_now" "$sums"
  echo "recorded $(wc -l <"$sums") checksums in $sums"
  exit 0
fi
if ! diff -u "$sums" "$sums_now"; then
  echo "the outputs differ from the recorded ones (lines with + are this build's)" >&2
  exit 1
fi
echo "ok: $(wc -l <"$sums") outputs as recorded"
