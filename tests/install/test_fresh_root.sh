#!/usr/bin/env bash
# test_fresh_root.sh BUILD [CPACK]
# Builds the Debian package of BUILD, installs it with apt into a fresh minimal
# Debian root (debootstrap, kept under BUILD/fresh-root so the next run only
# copies it), and checks there, with nothing but the package and what it
# depends on: a sample chime plays through SDL's disk driver and is not silent;
# the voice, which the package only suggests (it is in contrib), is not pulled
# in; installed as the guide says, one announcement of the sample route is
# spoken and played the same way.
# Needs root (chroot, a mount of /proc) and Debian's mirror.
set -uo pipefail
build=$(cd "$1" && pwd)
cpack=${2:-cpack}
mirror=${YORUKA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${YORUKA_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}
suite=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")

die() { echo "FAIL: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "a fresh root needs root rights (chroot); run the test as root"
for tool in debootstrap "$cpack" dpkg-deb chroot mount mountpoint od awk; do
  command -v "$tool" >/dev/null || die "$tool is not installed (scripts/setup.sh installs it)"
done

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
root=$cache/run
# The root's /proc is the machine's: never remove the root while it is mounted.
release_root() {
  umount "$root/proc" 2>/dev/null || umount -l "$root/proc" 2>/dev/null
  if mountpoint -q "$root/proc" 2>/dev/null; then
    echo "FAIL: $root/proc stays mounted; $root is left in place" >&2
    return 1
  fi
  rm -rf "$root"
}
cleanup() { rm -rf "$scratch"; release_root; }
trap cleanup EXIT

# The package, as a user would get it.
(cd "$build" && "$cpack" -G DEB -B "$scratch/package" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log" >&2; die "cpack -G DEB"; }
deb=$(ls "$scratch"/package/yoruka_*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || die "cpack made no yoruka_*.deb"

release_root || exit 1
cp -a "$base" "$root"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/yoruka.deb"
# Packages fetched by an earlier run are not fetched again.
cp "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null

# A /proc for the programs in the root (unmounted by release_root). Not in a
# private mount namespace: that fails where / is no mount point (inside a chroot).
mount -t proc proc "$root/proc" || die "cannot mount /proc in the root"

# in_root COMMAND...: runs in the root with a clean environment.
in_root() {
  chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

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
cp -n "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null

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
in_root test -f /usr/share/man/ja/man1/yoruka-data.1.gz || fail "no Japanese man page of yoruka-data"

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

echo "fresh root: $(($(date +%s) - started)) s"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed" >&2; exit 1; }
echo "fresh root: all checks passed"
