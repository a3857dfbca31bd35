#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Only what is missing is installed; apt-get runs through sudo when not root.
# The Japanese voice of the announcements comes from Debian's contrib section,
# which a default source list lacks: it is fetched through a private source
# list, so the machine's own apt sources are never changed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev libgl-dev libfontconfig-dev
  qt6-translations-l10n qt6-l10n-tools
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-wqy-microhei
  libsdl2-dev libsndfile1-dev libfluidsynth-dev timgm6mb-soundfont
  open-jtalk open-jtalk-mecab-naist-jdic flite
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libswresample-dev
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg
  libzip-dev zlib1g-dev
  xfonts-shinonome
  xvfb xdotool x11-apps x11-utils imagemagick openbox xclip
  desktop-file-utils appstream lintian help2man librsvg2-bin file man-db
  shared-mime-info libglib2.0-bin
  debootstrap
  clang-14 libclang-rt-14-dev llvm-14 clang-format-14
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

voice=hts-voice-nitech-jp-atr503-m001
installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

if [ ${#missing[@]} -eq 0 ] && installed "$voice"; then
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
else
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get update -q
  # --no-install-recommends keeps the large SoundFont of the fluidsynth program away.
  "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# The voice: from the machine's own sources when they offer it, otherwise
# downloaded through a private list of Debian's contrib section and installed
# from the file.
if ! installed "$voice"; then
  if apt-cache policy "$voice" 2>/dev/null | grep -Eq 'Candidate: [^(]'; then
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "$voice"
  else
    echo "Installing $voice from Debian contrib (private source list)" >&2
    work=$(mktemp -d)
    # apt writes into it as root: removed the same way.
    trap '"${sudo[@]}" rm -rf "$work"' EXIT
    chmod 755 "$work"
    mkdir -p "$work/sources" "$work/lists/partial" "$work/cache/archives/partial" "$work/deb"
    # The machine's Debian entries (its mirrors and keys), with contrib as the only component.
    for f in /etc/apt/sources.list.d/debian.sources; do
      [ -f "$f" ] && sed -E 's/^Components:.*/Components: contrib/' "$f" >"$work/sources/contrib.sources"
    done
    if [ -f /etc/apt/sources.list ]; then
      sed -nE 's/^(deb[[:space:]]+(\[[^]]*\][[:space:]]+)?[^[:space:]]+[[:space:]]+[^[:space:]]+)[[:space:]].*/\1 contrib/p' \
        /etc/apt/sources.list >"$work/sources/contrib.list"
    fi
    if ! grep -qs . "$work"/sources/*; then
      codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
      printf 'Types: deb\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: contrib\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
        "$codename" >"$work/sources/contrib.sources"
    fi
    private=(-o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts="$work/sources"
      -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
    "${sudo[@]}" apt-get "${private[@]}" update -q
    if [ "$(id -u)" -eq 0 ] && id _apt >/dev/null 2>&1; then
      chown _apt "$work/deb"
    else
      chmod 777 "$work/deb"
    fi
    (cd "$work/deb" && "${sudo[@]}" apt-get "${private[@]}" download "$voice")
    "${sudo[@]}" apt-get install -y -q --no-install-recommends "$work"/deb/"$voice"_*.deb
  fi
fi
