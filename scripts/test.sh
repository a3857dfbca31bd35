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
