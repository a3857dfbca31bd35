#!/usr/bin/env bash
# test_man_pages.sh BUILD SOURCE "PROGRAMS" [SOURCE_DATE_EPOCH]
# Installs BUILD into a temporary prefix and reads every installed man page as
# man shows it (man -l, 80 columns), in English and in Japanese, against the
# program's own --help: the headings NAME, SYNOPSIS, DESCRIPTION (名前, 書式,
# 説明), every usage form of the help under SYNOPSIS, no space between two
# Japanese characters where neither the help nor the page's source has one, and
# the release's month, from the changelog's top entry or from the
# SOURCE_DATE_EPOCH the build was configured with.
set -uo pipefail
build=$1 source=$2
IFS=';' read -r -a programs <<<"$3"
epoch=${4:-}

failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

command -v man >/dev/null || { echo "FAIL: man is not installed (man-db; scripts/setup.sh installs it)" >&2; exit 1; }
scratch=$(mktemp -d /tmp/yoruka-man-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1; then
  cat "$scratch/install.log" >&2
  echo "FAIL: cmake --install" >&2
  exit 1
fi

if [ -z "$epoch" ]; then
  released=$(sed -n 's/^ -- .*>  //p' "$source/debian/changelog" | head -1)
  epoch=$(date -u -d "$released" +%s) || { echo "FAIL: no date in debian/changelog's top entry" >&2; exit 1; }
fi
english_month=$(LC_ALL=C date -u -d "@$epoch" '+%B %Y')
japanese_month=$(date -u -d "@$epoch" '+%Y年%-m月')

# Japanese pages in the Japanese locale where the machine has it; man needs
# a UTF-8 locale to show them at all.
ja_locale=C.UTF-8
locale -a 2>/dev/null | grep -qix 'ja_JP.utf8' && ja_locale=ja_JP.UTF-8

# section NAME < RENDERED: the lines under heading NAME, up to the next heading.
section() { awk -v h="$1" '/^[^ ]/ { inside = ($0 == h); next } inside'; }
# flat: all lines as one, runs of spaces as one.
flat() { tr '\n' ' ' | tr -s ' ' | sed 's/^ //; s/ $//'; }
# japanese_gaps: each "X Y" of two Japanese characters with spaces between, one a line.
japanese_gaps() {
  perl -CSD -ne 'while (/([\p{Ea=W}\p{Ea=F}]) +(?=([\p{Ea=W}\p{Ea=F}]))/g) { print "$1 $2\n" }'
}

for language in en ja; do
  if [ "$language" = en ]; then
    dir=$prefix/share/man/man1 locale=C.UTF-8 program_locale=C.UTF-8 month=$english_month
    headings=(NAME SYNOPSIS DESCRIPTION) h2m_dir=$source/packaging/man
  else
    dir=$prefix/share/man/ja/man1 locale=$ja_locale program_locale=ja_JP.UTF-8 month=$japanese_month
    headings=(名前 書式 説明) h2m_dir=$source/packaging/man/ja
  fi
  for p in "${programs[@]}"; do
    page=$dir/$p.1.gz
    what="$language man page of $p"
    [ -f "$page" ] || { fail "$what is not installed"; continue; }
    rendered=$scratch/$language-$p.txt
    MANWIDTH=80 LANG=$locale LC_ALL= LANGUAGE= man -l "$page" >"$rendered" 2>"$scratch/man.err"
    # A word longer than the line (a long path) stands out past it, as in any
    # man page; anything else troff or man says is a fault of the page.
    complaints=$(grep -v -e "can't break line" -e "cannot adjust line" "$scratch/man.err")
    [ -z "$complaints" ] || fail "$what: man says: $(head -5 <<<"$complaints")"

    for h in "${headings[@]}"; do
      grep -qx "$h" "$rendered" || fail "$what has no $h"
    done

    # Every usage form of the help's first paragraph, with its wrapped
    # arguments, is under SYNOPSIS.
    help=$scratch/$language-$p.help
    (cd "$scratch" && LC_ALL=$program_locale QT_QPA_PLATFORM=offscreen "$prefix/bin/$p" --help >"$help" 2>/dev/null)
    synopsis=$(section "${headings[1]}" <"$rendered" | flat)
    forms=0 in_form=0
    while IFS= read -r line; do
      text=$(printf '%s\n' "$line" | sed -E 's/^[^ ]+: *//; s/^ +//' | tr -s ' ')
      case "$text" in
        "$p" | "$p "*) in_form=1 ;;
        -* | "["*) [ "$in_form" = 1 ] || continue ;;
        *) in_form=0 && continue ;;
      esac
      forms=$((forms + 1))
      [[ " $synopsis " == *" $text "* ]] || fail "$what: SYNOPSIS lacks \"$text\": $synopsis"
    done < <(sed '/^$/q' "$help")
    [ "$forms" -gt 0 ] || fail "$what: no usage form found in $p --help"

    # A space between two Japanese characters only where the help or the
    # page's own text has one.
    sed -E 's/\\[-e]/-/g' "$h2m_dir/$p.h2m" 2>/dev/null | cat "$help" - | japanese_gaps | sort -u >"$scratch/allowed"
    strays=$(japanese_gaps <"$rendered" | sort -u | comm -23 - "$scratch/allowed" | tr '\n' ',')
    [ -z "$strays" ] || fail "$what: a space the help has not between: $strays"

    footer=$(grep -v '^ *$' "$rendered" | tail -1)
    [[ "$footer" == *"$month"* ]] || fail "$what: not dated $month: $footer"
  done
done

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed" >&2
  exit 1
fi
echo "man pages: ${#programs[@]} programs in English and Japanese, all checks passed"
