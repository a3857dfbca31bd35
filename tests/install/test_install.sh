#!/usr/bin/env bash
# test_install.sh BUILD SOURCE VERSION APP_ID "PROGRAMS" "EXAMPLE_PATTERNS" [SOURCE_DATE_EPOCH]
# Installs BUILD into a temporary prefix and checks the file list, the menu entry
# and AppStream data with their validators, the man pages, and that the installed
# programs work from an unrelated folder on the installed sample route.
set -uo pipefail
build=$1 source=$2 version=$3 app_id=$4
IFS=';' read -r -a programs <<<"$5"
IFS=';' read -r -a patterns <<<"$6"
epoch=${7:-}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

scratch=$(mktemp -d /tmp/yoruka-install-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

for required in yoruka yoruka-data yoruka-play yoruka-render; do
  [[ " ${programs[*]} " == *" $required "* ]] || fail "program $required is not built"
done

# What the prefix must hold, and nothing else.
expected=$scratch/expected
{
  for p in "${programs[@]}"; do
    echo "bin/$p"
    echo "share/man/man1/$p.1.gz"
    # Every program speaks Japanese, in its man page too.
    echo "share/man/ja/man1/$p.1.gz"
    [ "$p" = yoruka-editor ] && echo "share/applications/$app_id.editor.desktop"
  done
  for ts in "$source"/translations/*.ts; do
    echo "share/yoruka/translations/$(basename "$ts" .ts).qm"
  done
  # The menu entries are named after the AppStream id, as software centres look them up.
  echo "share/applications/$app_id.desktop"
  echo "share/metainfo/$app_id.metainfo.xml"
  echo share/mime/packages/yoruka.xml
  echo share/icons/hicolor/scalable/apps/yoruka.svg
  for size in 16 24 32 48 64 128 256; do
    echo "share/icons/hicolor/${size}x${size}/apps/yoruka.png"
  done
  echo share/doc/yoruka/guide.md
  echo share/doc/yoruka/ticket-plugins.md
  echo etc/xdg/yoruka/yoruka.in4
  for f in "$source"/examples/gtfs-demo/*; do
    echo "share/yoruka/examples/gtfs-demo/$(basename "$f")"
  done
  echo share/doc/yoruka/copyright
  echo share/doc/yoruka/changelog.gz
  for png in "$source"/docs/*.png; do
    echo "share/doc/yoruka/$(basename "$png")"
  done
  # The sample route always; other samples whenever the build or the sources have them.
  echo share/yoruka/examples/12.hy3
  echo share/yoruka/examples/12.csv
  shopt -s nullglob
  for dir in "$build/examples" "$source/examples"; do
    for pattern in "${patterns[@]}"; do
      for f in "$dir"/$pattern; do
        echo "share/yoruka/examples/$(basename "$f")"
      done
    done
  done
} | sort -u >"$expected"
(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort) >"$scratch/actual"
missing=$(comm -23 "$expected" "$scratch/actual")
extra=$(comm -13 "$expected" "$scratch/actual")
[ -z "$missing" ] || fail "not installed:"$'\n'"$missing"
[ -z "$extra" ] || fail "installed but not expected:"$'\n'"$extra"

for p in "${programs[@]}"; do
  [ -x "$prefix/bin/$p" ] || fail "bin/$p is not executable"
done

# The menu entry starts the program in the installed examples folder.
desktop=$prefix/share/applications/$app_id.desktop
path_line=$(grep '^Path=' "$desktop")
[ "$path_line" = "Path=$prefix/share/yoruka/examples" ] || fail "desktop entry: $path_line"
grep -qx 'Name=ヨルカ' "$desktop" || fail "desktop entry: no Name=ヨルカ"
grep -qx 'Name\[en\]=Yoruka bus fare display' "$desktop" || fail "desktop entry: no English name"
# Installed for a package (DESTDIR), the entry names the final place, not the staging folder.
DESTDIR=$scratch/stage cmake --install "$build" --prefix /usr >"$scratch/stage.log" 2>&1 || fail "DESTDIR install"
staged=$(grep '^Path=' "$scratch/stage/usr/share/applications/$app_id.desktop" 2>/dev/null)
[ "$staged" = "Path=/usr/share/yoruka/examples" ] || fail "staged desktop entry: $staged"
[ -f "$scratch/stage/usr/share/yoruka/examples/12.hy3" ] || fail "staged install lacks the sample route"

# The system-wide defaults name the chimes where this install put them, and the
# package's go to /etc.
grep -q "$prefix/share/yoruka/examples/chime1.wav" "$prefix/etc/xdg/yoruka/yoruka.in4" ||
  fail "etc/xdg/yoruka/yoruka.in4 does not name the installed chime"
grep -q "/usr/share/yoruka/examples/chime2.wav" "$scratch/stage/etc/xdg/yoruka/yoruka.in4" 2>/dev/null ||
  fail "the staged install has no /etc/xdg/yoruka/yoruka.in4 naming /usr/share/yoruka/examples/chime2.wav"

# Validators: a missing one is a failure, not a skip.
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (scripts/setup.sh installs it)"
done
if command -v desktop-file-validate >/dev/null; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  [ -z "$out" ] || fail "desktop-file-validate: $out"
  editor_entry=$prefix/share/applications/$app_id.editor.desktop
  if [ -f "$editor_entry" ]; then
    out=$(desktop-file-validate "$editor_entry" 2>&1) || fail "desktop-file-validate: $out"
    [ -z "$out" ] || fail "desktop-file-validate: $out"
    grep -qx 'Name=ヨルカ 路線エディタ' "$editor_entry" || fail "editor entry: no Name=ヨルカ 路線エディタ"
    # A double click on a route's file opens it in the editor: the entry takes
    # every type the installed database declares.
    for type in $(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$prefix/share/mime/packages/yoruka.xml"); do
      grep -q "^MimeType=.*$type;" "$editor_entry" || fail "editor entry does not take $type"
    done
    grep -q '^Exec=yoruka-editor %f$' "$editor_entry" || fail "editor entry: $(grep '^Exec=' "$editor_entry")"
  fi
fi
# AppStream data as software centres read it: clean under --pedantic but for
# the capital letter it asks of a summary and a description, which Japanese
# text has none of; every launchable an installed menu entry; the release of
# this version, dated by the changelog's top entry (or SOURCE_DATE_EPOCH).
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
if command -v appstreamcli >/dev/null; then
  # The package's tree, where the launchables are looked up beside the data.
  out=$(appstreamcli validate-tree --pedantic --no-net "$scratch/stage" 2>&1) || fail "appstreamcli validate-tree: $out"
  issues=$(sed -nE 's/^ *[EWIP]: [^:]+:[0-9]*:? ([a-z0-9-]+).*/\1/p' <<<"$out" |
    grep -vx -e summary-first-word-not-capitalized -e description-first-word-not-capitalized)
  [ -z "$issues" ] || fail "appstreamcli validate-tree --pedantic: $out"
fi
launchables=$(sed -nE 's|.*<launchable type="desktop-id">([^<]+)</launchable>.*|\1|p' "$metainfo")
[[ "$launchables" == "$app_id.desktop"* ]] || fail "the first launchable is not $app_id.desktop: $launchables"
for id in $launchables; do
  [ -f "$prefix/share/applications/$id" ] || fail "launchable $id is no installed menu entry"
done
if [ -z "$epoch" ]; then
  epoch=$(date -u -d "$(sed -n 's/^ -- .*>  //p' "$source/debian/changelog" | head -1)" +%s)
fi
release="<release version=\"$version\" date=\"$(date -u -d "@$epoch" +%Y-%m-%d)\">"
grep -qF "$release" "$metainfo" || fail "metainfo has no $release: $(grep '<release ' "$metainfo")"
grep -q '<url ' "$metainfo" && fail "metainfo names a web address: $(grep '<url ' "$metainfo")"

# Man pages: generated from --help, with the exit status and examples.
for p in "${programs[@]}"; do
  page=$(gzip -dc "$prefix/share/man/man1/$p.1.gz" 2>/dev/null)
  [[ "$page" == *".TH "* ]] || fail "man page of $p is no man page"
  [[ "$page" == *"EXAMPLES"* ]] || fail "man page of $p has no examples"
  [[ "$page" == *"Exit status"* ]] || fail "man page of $p has no exit status"
done

# The Japanese man pages: from the Japanese --help, with Japanese headings
# (read without the break points set between Japanese characters).
for p in "${programs[@]}"; do
  page=$(gzip -dc "$prefix/share/man/ja/man1/$p.1.gz" 2>/dev/null | sed 's/\\[:c]//g')
  [[ "$page" == *".SH 名前"* ]] || fail "Japanese man page of $p has no 名前"
  [[ "$page" == *".SH 例"* ]] || fail "Japanese man page of $p has no 例"
  [[ "$page" == *"終了ステータス"* ]] || fail "Japanese man page of $p has no 終了ステータス"
  [[ "$page" != *"Exit status"* ]] || fail "Japanese man page of $p holds the English --help"
done

# The installed programs, from a folder that has nothing to do with them.
work=$scratch/elsewhere
mkdir -p "$work"
cd "$work" || exit 1
for p in "${programs[@]}"; do
  out=$("$prefix/bin/$p" --version 2>/dev/null)
  [ "$out" = "$p $version" ] || fail "$p --version printed: $out"
done
examples=$prefix/share/yoruka/examples
out=$("$prefix/bin/yoruka-data" check "$examples" 12 1 2>&1) || fail "yoruka-data check: $out"
[[ "$out" == Accepted* ]] || fail "yoruka-data check: $out"
# The installed translation is found beside the installed programs.
out=$(LANG=ja_JP.UTF-8 LC_ALL= LANGUAGE= "$prefix/bin/yoruka-data" dump 2>&1)
[[ "$out" == *"引数は 1 個です"* ]] || fail "yoruka-data under LANG=ja_JP.UTF-8: $out"
# A user without settings of their own: the tools read the installed
# system-wide defaults, as the simulator does, and say so.
XDG_CONFIG_HOME=$scratch/home XDG_CONFIG_DIRS=$prefix/etc/xdg \
  "$prefix/bin/yoruka-render" --route 12 --section 1 --data "$examples" --out x.png >"$scratch/render.log" 2>&1 ||
  fail "yoruka-render: $(cat "$scratch/render.log")"
grep -qxF "yoruka-render: settings from $prefix/etc/xdg/yoruka/yoruka.in4" "$scratch/render.log" ||
  fail "yoruka-render did not read the installed defaults: $(cat "$scratch/render.log")"
# A PNG of the fare panel's client area, 668 x 335.
size=$(od -An -j16 -N8 -tu1 x.png 2>/dev/null | awk '{print $3*256+$4 "x" $7*256+$8}')
[ "$size" = "668x335" ] || fail "yoruka-render wrote a picture of $size"

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "install: $(wc -l <"$scratch/actual") files, all checks passed"
