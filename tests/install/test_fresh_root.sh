#!/usr/bin/env bash
# test_fresh_root.sh BUILD SOURCE
# Builds the Debian source and binary packages of SOURCE with dpkg-buildpackage
# in a fresh minimal Debian root that has only what debian/control asks for
# (debootstrap, kept under BUILD/fresh-root so the next run only copies it),
# checks them with lintian (no warning nor error beyond the package's
# overrides), installs the package with apt into a second fresh root and
# checks there, with nothing but the package and what it depends on: every
# installed program passes hardening-check; a sample chime plays through SDL's
# disk driver and is not silent; the voice, which the package only suggests
# (it is in contrib), is not pulled in; installed as the guide says, one
# announcement of the sample route is spoken and played the same way; the
# guide's video command in the installed examples makes a 720p video in
# BT.709, its index (moov) ahead of its media (mdat), its loudness near
# -16 LUFS with the true peak below -1 dBTP and the first chime audible
# (measured on this machine's ffmpeg); the simulator run by root writes
# nothing under /usr; a purge leaves no file of the package behind.
# Needs root (chroot, a mount of /proc), lintian, ffmpeg and Debian's mirror.
set -uo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
mirror=${YORUKA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${YORUKA_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")

die() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "a fresh root needs root rights (chroot); run the test as root"
for tool in debootstrap lintian dpkg-deb chroot mount mountpoint od awk tar ffmpeg ffprobe; do
  command -v "$tool" >/dev/null || die "$tool is not installed (scripts/setup.sh installs it)"
done
[ -f "$source/debian/control" ] || die "no debian/control in $source"

cache=$build/fresh-root
base=$cache/base
archives=$cache/archives
mkdir -p "$cache" "$archives"
started=$(date +%s)

# The base root, made once: a minimal system with main and contrib (the voice)
# of the release and its updates, the package lists fetched.
if [ ! -f "$cache/base.done" ]; then
  rm -rf "$base"
  echo "making a minimal $suite root (once; kept in $base)"
  if ! debootstrap --variant=minbase "$suite" "$base" "$mirror" >"$cache/debootstrap.log" 2>&1; then
    tail -20 "$cache/debootstrap.log" >&2
    die "debootstrap $suite $mirror"
  fi
  cat >"$base/etc/apt/sources.list" <<EOF
deb $mirror $suite main contrib
deb $mirror $suite-updates main contrib
deb $security $suite-security main contrib
EOF
  cp /etc/resolv.conf "$base/etc/resolv.conf"
  chroot "$base" apt-get update -q >"$cache/update.log" 2>&1 || { cat "$cache/update.log" >&2; die "apt-get update in the root"; }
  touch "$cache/base.done"
fi

# Package lists older than a day may name files the mirror no longer has.
if [ -n "$(find "$cache/base.done" -mtime +0 2>/dev/null)" ]; then
  cp /etc/resolv.conf "$base/etc/resolv.conf"
  chroot "$base" apt-get update -q >"$cache/update.log" 2>&1 || { cat "$cache/update.log" >&2; die "apt-get update in the root"; }
  touch "$cache/base.done"
fi

scratch=$(mktemp -d /tmp/yoruka-fresh-root.XXXXXX)
builder=$cache/builder
root=$cache/run
# A root's /proc is the machine's: never remove the root while it is mounted.
release() {
  umount "$1/proc" 2>/dev/null || umount -l "$1/proc" 2>/dev/null
  if mountpoint -q "$1/proc" 2>/dev/null; then
    echo "FAIL: $1/proc stays mounted; $1 is left in place" >&2
    return 1
  fi
  rm -rf "$1"
}
cleanup() { rm -rf "$scratch"; release "$builder"; release "$root"; }
trap cleanup EXIT

# fresh DIR: a copy of the base root at DIR, with a /proc for its programs
# (unmounted by release). Packages fetched by an earlier run are not fetched
# again. Not in a private mount namespace: that fails where / is no mount
# point (inside a chroot).
fresh() {
  release "$1" || exit 1
  cp -a "$base" "$1"
  cp /etc/resolv.conf "$1/etc/resolv.conf"
  cp "$archives"/*.deb "$1/var/cache/apt/archives/" 2>/dev/null
  mount -t proc proc "$1/proc" || die "cannot mount /proc in $1"
}
# keep_fetched DIR: the packages apt fetched into DIR, for the next run.
keep_fetched() { cp -n "$1"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null; }
# run_in ROOT COMMAND...: runs in ROOT with a clean environment.
run_in() {
  local dir=$1
  shift
  chroot "$dir" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin:/usr/games HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
in_root() { run_in "$root" "$@"; }
phase_started=$(date +%s)
phase() { echo "$1: $(($(date +%s) - phase_started)) s"; phase_started=$(date +%s); }

# The sources as committed or about to be (no build folders), into the
# builder, where apt installs what debian/control's Build-Depends name.
version=$(sed -n '1s/^yoruka (\([^)]*\)).*/\1/p' "$source/debian/changelog")
[ -n "$version" ] || die "debian/changelog does not start with an entry \"yoruka (VERSION) ...\""
fresh "$builder"
tree=$builder/build/yoruka-$version
mkdir -p "$tree"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$source" && git ls-files -co --exclude-standard -z | xargs -0 cp --parents -a -t "$tree") ||
    die "copying the sources into the builder"
else
  tar -C "$source" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$tree" -xf - ||
    die "copying the sources into the builder"
fi
# hardening-check is in devscripts.
if ! run_in "$builder" sh -c "cd /build/yoruka-$version && apt-get build-dep -y -q ./ && apt-get install -y -q --no-install-recommends devscripts" \
  >"$scratch/build-dep.log" 2>&1; then
  tail -30 "$scratch/build-dep.log" >&2
  die "apt-get build-dep of debian/control in the builder"
fi
keep_fetched "$builder"
phase "build dependencies installed"

# Debian's own tools make the package: hardening flags, -dbgsym, dates from
# the changelog. The tests ran in the build already.
if ! run_in "$builder" sh -c "cd /build/yoruka-$version && DEB_BUILD_OPTIONS='nocheck parallel=$(nproc)' dpkg-buildpackage -us -uc" \
  >"$scratch/dpkg-buildpackage.log" 2>&1; then
  tail -40 "$scratch/dpkg-buildpackage.log" >&2
  die "dpkg-buildpackage in the builder"
fi
phase "dpkg-buildpackage"
mkdir -p "$scratch/package"
cp "$builder"/build/yoruka*_"$version"* "$scratch/package/" || die "dpkg-buildpackage left no files"
deb=$scratch/package/yoruka_${version}_$(run_in "$builder" dpkg --print-architecture).deb
[ -f "$deb" ] || die "dpkg-buildpackage made no $(basename "$deb")"
ls "$scratch"/package/yoruka-dbgsym_*.deb >/dev/null 2>&1 || die "dpkg-buildpackage made no -dbgsym package"
ls "$scratch"/package/yoruka_*.dsc >/dev/null 2>&1 || die "dpkg-buildpackage made no source package"

# lintian on the source and the binary packages: beyond the package's own
# overrides, neither a warning nor an error.
changes=$(ls "$scratch"/package/yoruka_*.changes)
if ! lintian --fail-on error,warning "$changes" >"$scratch/lintian.log" 2>&1; then
  cat "$scratch/lintian.log" >&2
  die "lintian found warnings or errors in the package"
fi
grep -E '^[EW]: ' "$scratch/lintian.log" && die "lintian: warnings or errors"
phase "lintian"

fresh "$root"
cp "$deb" "$root/tmp/yoruka.deb"

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

if ! in_root apt-get install -y -q /tmp/yoruka.deb >"$scratch/apt.log" 2>&1; then
  tail -30 "$scratch/apt.log" >&2
  die "apt-get install of the package into the fresh root"
fi

# Debian main may only suggest what is in contrib: the voice comes when asked for.
voice_package=hts-voice-nitech-jp-atr503-m001
suggests=$(dpkg-deb -f "$deb" Suggests)
[[ ", $suggests, " == *", $voice_package, "* ]] || fail "the package does not suggest $voice_package: $suggests"
for field in Depends Recommends; do
  [[ "$(dpkg-deb -f "$deb" "$field")" != *"$voice_package"* ]] || fail "the package's $field names $voice_package"
done
in_root dpkg-query -W -f='${Status}' "$voice_package" 2>/dev/null | grep -q 'install ok installed' &&
  fail "$voice_package came with the package"
if ! in_root apt-get install -y -q "$voice_package" >"$scratch/voice.log" 2>&1; then
  tail -30 "$scratch/voice.log" >&2
  fail "apt-get install $voice_package (contrib) in the root"
fi
keep_fetched "$root"

# The libraries the programs open at run time came with the package.
for lib in libsndfile.so.1 libSDL2-2.0.so.0 libfluidsynth.so.3; do
  in_root sh -c "ls /usr/lib/*/$lib /lib/*/$lib" >/dev/null 2>&1 || fail "$lib is not installed with the package"
done

# The tools answer in the user's language, though the root has no glibc locale but C.
out=$(in_root env LANG=ja_JP.UTF-8 yoruka-data dump 2>&1)
[[ "$out" == *"yoruka-data: dump の引数は 1 個です"* ]] || fail "yoruka-data under LANG=ja_JP.UTF-8: $out"
out=$(in_root yoruka-data dump 2>&1)
[[ "$out" == *"yoruka-data: dump takes 1 argument(s)"* ]] || fail "yoruka-data under LANG=C.UTF-8: $out"
out=$(in_root env LANG=ja_JP.UTF-8 yoruka-play /nonexistent.wav 2>&1)
[[ "$out" == *"ファイルがありません"* ]] || fail "yoruka-play under LANG=ja_JP.UTF-8: $out"
in_root test -f /usr/share/man/ja/man6/yoruka-data.6.gz || fail "no Japanese man page of yoruka-data (section 6)"

# Every installed program hardened as Debian's build flags make it, checked by
# devscripts' hardening-check in the builder. Control-flow protection is left
# out: Debian 12's C library start files carry no CET mark, so no program
# linked on Debian 12 has it.
programs=$(in_root dpkg -L yoruka | grep -E '^/usr/(games|bin)/[^/]+$')
[[ $'\n'"$programs"$'\n' == *$'\n/usr/games/yoruka\n'* ]] || fail "the package installs no /usr/games/yoruka: $programs"
mkdir -p "$builder/tmp/installed"
for p in $programs; do cp "$root$p" "$builder/tmp/installed/"; done
if ! run_in "$builder" sh -c 'hardening-check --nocfprotection /tmp/installed/*' >"$scratch/hardening.log" 2>&1; then
  cat "$scratch/hardening.log" >&2
  fail "hardening-check of the installed programs"
fi
echo "hardening-check passed: $(echo $programs)"

# peak_of FILE: the largest absolute value of the 32-bit float samples in FILE.
peak_of() {
  od -An -v -tf4 -w16 "$1" | awk '{ for (i = 1; i <= NF; ++i) { v = $i < 0 ? -$i : $i; if (v > m) m = v } } END { printf "%.4f\n", m + 0 }'
}
# play_in_root FILE OUT: yoruka-play FILE in the root, its sound written by SDL's disk driver to OUT.
play_in_root() {
  in_root env SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=/tmp/out.raw \
    QT_QPA_PLATFORM=offscreen yoruka-play "$1" >"$scratch/play.log" 2>&1 || { cat "$scratch/play.log" >&2; return 1; }
  cp "$root/tmp/out.raw" "$2" 2>/dev/null
}
loud_enough() { awk -v p="$1" 'BEGIN { exit !(p >= 0.05) }'; }

# A sample chime.
if play_in_root /usr/share/yoruka/examples/chime1.wav "$scratch/chime.raw"; then
  peak=$(peak_of "$scratch/chime.raw")
  loud_enough "$peak" || fail "the chime played silent (peak $peak)"
  echo "chime: $(stat -c %s "$scratch/chime.raw") bytes of sound, peak $peak"
else
  fail "yoruka-play could not play the installed chime"
fi

# One announcement of the sample route, spoken with the dictionary and voice
# the program uses, played by the installed player.
voice=/usr/share/hts-voice/nitech-jp-atr503-m001/nitech_jp_atr503_m001.htsvoice
if [ -f "$root$voice" ]; then
  in_root sh -c "printf '次は、本町三丁目です。' | open_jtalk -x /var/lib/mecab/dic/open-jtalk/naist-jdic -m $voice -ow /tmp/speech.wav" \
    >"$scratch/jtalk.log" 2>&1 || fail "open_jtalk in the root: $(cat "$scratch/jtalk.log")"
  if play_in_root /tmp/speech.wav "$scratch/speech.raw"; then
    peak=$(peak_of "$scratch/speech.raw")
    loud_enough "$peak" || fail "the announcement played silent (peak $peak)"
    echo "announcement: $(stat -c %s "$scratch/speech.raw") bytes of sound, peak $peak"
  else
    fail "yoruka-play could not play the spoken announcement"
  fi
else
  fail "the voice installed from contrib is not at $voice"
fi

# The system-wide defaults are there and name installed chimes.
[ -f "$root/etc/xdg/yoruka/yoruka.in4" ] || fail "no /etc/xdg/yoruka/yoruka.in4"
grep -q '/usr/share/yoruka/examples/chime1.wav' "$root/etc/xdg/yoruka/yoruka.in4" 2>/dev/null ||
  fail "/etc/xdg/yoruka/yoruka.in4 does not name the installed chime"

# top_boxes FILE: the types of the MP4 FILE's top-level boxes, in order.
top_boxes() {
  local end at=0 head len
  end=$(stat -c %s "$1")
  while [ "$at" -lt "$end" ]; do
    head=$(od -An -v -tx1 -j "$at" -N16 "$1" | tr -d ' \n')
    [ "${#head}" -ge 16 ] || return 1
    len=$((16#${head:0:8}))
    [ "$len" -eq 1 ] && len=$((16#${head:16:16})) # a 64-bit size follows the type
    [ "$len" -eq 0 ] && len=$((end - at))         # the box runs to the end of the file
    [ "$len" -ge 8 ] || return 1
    printf '%b\n' "$(sed 's/../\\x&/g' <<<"${head:8:8}")"
    at=$((at + len))
  done
}
# volume_of FILE START SECONDS WHAT: volumedetect's WHAT (mean_volume,
# max_volume) in dB of the sound of FILE from START for SECONDS.
volume_of() {
  ffmpeg -nostats -hide_banner -ss "$2" -t "$3" -i "$1" -vn -af volumedetect -f null - 2>&1 |
    awk -v what="$4:" 'NF >= 3 && $(NF - 2) == what { print $(NF - 1) }'
}
above() { awk -v v="$1" -v limit="$2" 'BEGIN { exit !(v != "" && v + 0 > limit + 0) }'; }

# The guide's video command, run by root in a HOME of its own on the
# installed examples: the system-wide defaults give it the sample chimes. The
# lamp test lasts 3 s and the first stop the default dwell of 8 s, so the
# first chime, that of the first step, sounds from 11 s on.
video_home=/tmp/video-home
mkdir -p "$root$video_home"
video_started=$(date +%s%N)
if in_root env HOME=$video_home sh -c \
  "cd $video_home && yoruka-video --data /usr/share/yoruka/examples --route 12 --section 1 --out r12.mp4" \
  >"$scratch/video.log" 2>&1 && mv "$root$video_home/r12.mp4" "$scratch/r12.mp4"; then
  video_ms=$((($(date +%s%N) - video_started) / 1000000))
  grep -q 'settings from /etc/xdg/yoruka/yoruka.in4' "$scratch/video.log" ||
    fail "yoruka-video did not read the system-wide settings: $(cat "$scratch/video.log")"
  video="$scratch/r12.mp4"
  tags=$(ffprobe -v error -select_streams v:0 -show_entries stream=height,color_primaries,color_transfer,color_space \
    -of default=noprint_wrappers=1 "$video" | sort | paste -sd ' ')
  [ "$tags" == "color_primaries=bt709 color_space=bt709 color_transfer=bt709 height=720" ] ||
    fail "the default video is no 720p in BT.709: $tags"
  boxes=$(top_boxes "$video" | paste -sd ' ') || fail "the video's boxes cannot be read: $boxes"
  [[ " $boxes " == *" moov "*" mdat "* ]] || fail "the video's moov does not come before its mdat: $boxes"
  loudness=$(ffmpeg -nostats -hide_banner -i "$video" -vn -af ebur128=peak=true -f null - 2>&1 |
    awk '$1 == "I:" { lufs = $2 } $1 == "Peak:" { peak = $2 } END { print lufs, peak }')
  read -r lufs peak <<<"$loudness"
  awk -v i="$lufs" 'BEGIN { exit !(i != "" && i >= -18 && i <= -14) }' ||
    fail "the video's integrated loudness is $lufs LUFS, not -16 +/- 2"
  awk -v p="$peak" 'BEGIN { exit !(p != "" && p < -1) }' ||
    fail "the video's true peak is ${peak:-not measured} dBTP, not below -1"
  chime_mean=$(volume_of "$video" 10 4 mean_volume)
  chime_max=$(volume_of "$video" 10 4 max_volume)
  above "$chime_mean" -40 && above "$chime_max" -20 ||
    fail "the first chime of the video is not heard: mean $chime_mean dB, max $chime_max dB from 10 s to 14 s"
  echo "video: $(stat -c %s "$video") bytes in $((video_ms / 1000)).$((video_ms % 1000 / 100)) s;" \
    "$tags; boxes $boxes; $lufs LUFS, true peak $peak dBTP;" \
    "first chime mean $chime_mean dB, max $chime_max dB"
else
  fail "the guide's yoruka-video command on /usr/share/yoruka/examples: $(cat "$scratch/video.log")"
fi
rm -rf "${root:?}$video_home"

# Run by root, the simulator keeps its settings in root's configuration
# folder: nothing under /usr changes. SIGTERM ends it as a confirmed exit
# does, which writes the settings.
touch "$root/tmp/before-run"
sleep 1
in_root sh -c 'QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy yoruka --data /usr/share/yoruka/examples --route 12 \
  >/tmp/yoruka.log 2>&1 & pid=$!; sleep 8; kill -TERM $pid; wait $pid' || fail "yoruka run by root: status $?: $(cat "$root/tmp/yoruka.log")"
[ -f "$root/root/.config/yoruka/yoruka.in4" ] || fail "yoruka run by root wrote no /root/.config/yoruka/yoruka.in4"
written=$(find "$root/usr" -newer "$root/tmp/before-run" 2>/dev/null)
[ -z "$written" ] || fail "yoruka run by root wrote under /usr: $written"

# A purge leaves no file of the package, nor its folders.
in_root dpkg -L yoruka >"$scratch/files.txt"
if in_root apt-get purge -y -q yoruka >"$scratch/purge.log" 2>&1; then
  while read -r path; do
    [ -d "$root$path" ] && [ ! -L "$root$path" ] && continue
    [ -e "$root$path" ] || [ -L "$root$path" ] && fail "left after the purge: $path"
  done <"$scratch/files.txt"
  for folder in /usr/share/yoruka /usr/share/doc/yoruka /etc/xdg/yoruka; do
    [ -e "$root$folder" ] && fail "left after the purge: $folder"
  done
else
  tail -30 "$scratch/purge.log" >&2
  fail "apt-get purge yoruka"
fi
phase "checks in the fresh root"

echo "fresh root: $(($(date +%s) - started)) s"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "fresh root: all checks passed"
