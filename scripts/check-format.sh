#!/usr/bin/env bash
# Fails when a C++ file is not formatted as .clang-format has it, naming the
# first place in each such file. Without arguments every .cpp and .h of src/,
# tests/ and bench/ is checked; otherwise the files given.
#   scripts/check-format.sh [FILE...]
# To format a file: clang-format-14 -i FILE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if ! command -v clang-format-14 >/dev/null; then
    echo "check-format: clang-format-14 is missing (scripts/setup.sh installs it)" >&2
    exit 2
fi

if [ $# -gt 0 ]; then
    printf '%s\0' "$@"
else
    find src tests bench -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z
fi >"${TMPDIR:-/tmp}/check-format.$$"
trap 'rm -f "${TMPDIR:-/tmp}/check-format.$$"' EXIT

# One message a file (--ferror-limit=1).
status=0
out=$(xargs -0 -r clang-format-14 --style=file --dry-run -Werror --ferror-limit=1 \
    <"${TMPDIR:-/tmp}/check-format.$$" 2>&1) || status=$?
if [ "$status" -ne 0 ]; then
    grep -E ': error: ' <<<"$out" | sort || printf '%s\n' "$out"
    echo "check-format: $(grep -cE ': error: ' <<<"$out") file(s) differ from .clang-format's style (clang-format-14 -i FILE)" >&2
    exit 1
fi
echo "check-format: every file as .clang-format has it"
