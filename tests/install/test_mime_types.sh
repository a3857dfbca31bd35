#!/usr/bin/env bash
# test_mime_types.sh BUILD SOURCE
# The shared-mime-info types of the route files, read by a desktop's own
# database (update-mime-database into a private XDG_DATA_HOME, asked through
# GLib's gio): every fare data file is one by its name in any letter case and
# by its bytes alone, whatever the length of its first stop's name (2, 3, 10
# and 11 bytes are where a TGA picture's header looks the same), and no TGA
# picture is one; an announcement file is one by its name.
set -uo pipefail
build=$1 source=$2

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for tool in update-mime-database gio convert; do
  command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done

scratch=$(mktemp -d /tmp/yoruka-mime-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/home/mime/packages"
cp "$source/packaging/yoruka-mime.xml" "$scratch/home/mime/packages/yoruka.xml"
update-mime-database "$scratch/home/mime" >/dev/null 2>&1 || fail "update-mime-database refused the types"
type_of() {
  XDG_DATA_HOME=$scratch/home XDG_DATA_DIRS=/usr/share gio info -a standard::content-type "$1" 2>/dev/null |
    sed -n 's/^ *standard::content-type: //p'
}
expect() { # FILE TYPE WHAT
  local got
  got=$(type_of "$1")
  [ "$got" = "$2" ] || fail "$3: $got, not $2"
}

fare=application/x-yoruka-fare-data
# Fare files as yoruka-data builds them: first names of 1 to 12 bytes,
# starting with a letter, a kanji or a half-width kana, and routes of 1 to
# 301 stops.
files=$scratch/files
mkdir -p "$files"
make_fare() { # NAME STOPS FIRST_NAME
  local csv=$files/$1.csv k
  {
    echo "StopName,TicketNumber,Data1"
    echo "$3,1,0"
    for ((k = 2; k <= $2; k++)); do echo "停留所$k,$((k > 40 ? 40 : k)),170"; done
  } >"$csv"
  "$build/bin/yoruka-data" build "$csv" "$files/$1.hy3" >/dev/null || fail "yoruka-data build $1"
  rm -f "$csv"
}
for length in 1 2 3 4 5 6 7 8 9 10 11 12; do
  make_fare "ascii$length" 12 "$(printf 'J%.0s' $(seq "$length"))"
  # Two bytes a kanji in code page 932, one a half-width kana.
  ((length % 2 == 0)) && make_fare "kanji$length" 12 "$(printf '駅%.0s' $(seq $((length / 2))))"
  make_fare "kana$length" 12 "$(printf 'ｱ%.0s' $(seq "$length"))"
done
for stops in 1 2 255 256 301; do
  make_fare "stops$stops" "$stops" "市役所前駅"
done
cp "$build/examples/"*.hy3 "$files/"
for f in "$files"/*.hy3; do
  name=$(basename "$f" .hy3)
  expect "$f" "$fare" "$name.hy3"
  cp "$f" "$scratch/$name.HY3"
  expect "$scratch/$name.HY3" "$fare" "$name.HY3"
  cp "$f" "$scratch/bytes-$name"
  expect "$scratch/bytes-$name" "$fare" "the bytes of $name.hy3"
done

# TGA pictures as ImageMagick writes them, and headers of every image type,
# with and without a colour map and an image id, kept by their bytes alone.
tga=image/x-tga
pictures=$scratch/pictures
mkdir -p "$pictures"
convert -size 8x8 xc:red "$pictures/truecolour.tga"
convert -size 8x8 gradient: -type Grayscale "$pictures/grey.tga"
convert -size 8x8 xc:red -compress RLE "$pictures/rle.tga"
convert -size 8x8 plasma:fractal -type Palette "$pictures/palette.tga"
convert -size 8x8 xc:none -alpha on "$pictures/alpha.tga"
header() { # NAME ID_LENGTH MAP_TYPE IMAGE_TYPE DEPTH
  local map='\0\0\0\0\0'
  [ "$3" = 1 ] && map='\0\0\0\1\30'
  printf "\\$(printf %o "$2")\\$(printf %o "$3")\\$(printf %o "$4")$map\\0\\0\\0\\0\\10\\0\\10\\0\\$(printf %o "$5")\\0" \
    >"$pictures/$1.tga"
  head -c "$2" /dev/urandom >>"$pictures/$1.tga"
  head -c 512 /dev/urandom >>"$pictures/$1.tga"
}
for image in 1 2 3 9 10 11; do
  for map in 0 1; do
    for id in 0 10; do
      header "type$image-map$map-id$id" "$id" "$map" "$image" 8
    done
  done
done
for depth in 16 24 32; do header "true$depth" 0 0 2 "$depth"; done
for f in "$pictures"/*.tga; do
  name=$(basename "$f" .tga)
  expect "$f" "$tga" "$name.tga"
  cp "$f" "$scratch/picture-$name"
  got=$(type_of "$scratch/picture-$name")
  [ "$got" != "$fare" ] || fail "the bytes of the picture $name.tga read as fare data"
done

# Announcement files by their name; other CSV stays CSV.
printf '"次は、駅前です。",0,1\r\n' >"$scratch/12tp.csv"
cp "$scratch/12tp.csv" "$scratch/34TP.CSV"
printf 'StopName,TicketNumber,Data1\r\n' >"$scratch/fares.csv"
expect "$scratch/12tp.csv" text/x-yoruka-announcements 12tp.csv
expect "$scratch/34TP.CSV" text/x-yoruka-announcements 34TP.CSV
expect "$scratch/fares.csv" text/csv fares.csv

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "mime types: $(ls "$files" | wc -l) fare files, $(ls "$pictures" | wc -l) pictures, all checks passed"
