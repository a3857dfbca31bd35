#!/usr/bin/env bash
# Set up, build, and run every test: once as built for use, once under
# AddressSanitizer and UBSan.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root"
jobs=$(nproc)

cmake --preset default >/dev/null
cmake --build build -j "$jobs"
ctest --preset default -j "$jobs"

cmake --preset asan >/dev/null
cmake --build build-asan -j "$jobs"
ctest --preset asan -j "$jobs"

# ---- fuzz targets: each for 30 s, all at the same time (scripts/fuzz.sh) ----
# Their checked-in inputs already ran above as the fuzz_corpus_* tests.
"$root/scripts/fuzz.sh" all "${YORUKA_FUZZ_SECONDS:-30}"
# ---- end of fuzz targets ----
