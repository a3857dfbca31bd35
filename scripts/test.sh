#!/usr/bin/env bash
# Set up, build, and run every test: once as built for use, once under
# AddressSanitizer and UBSan. A test that cannot run here (no X server, a
# missing tool or data package) fails the run instead of being skipped, and the
# run ends with the list of tests that did not run and why.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cd "$root"
jobs=$(nproc)
export YORUKA_REQUIRE_ALL_TESTS=1
logs=$(mktemp -d "${TMPDIR:-/tmp}/yoruka-test.XXXXXX")
trap 'rm -rf "$logs"' EXIT
status=0

# run_preset NAME BUILD_DIR: configure, build and test one preset.
run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build "$2" -j "$jobs"
  ctest --preset "$1" -j "$jobs" 2>&1 | tee "$logs/$1.txt" || status=1
}

run_preset default build
run_preset asan build-asan

echo
scripts/skipped-tests.sh build "$logs/default.txt" || status=1
scripts/skipped-tests.sh build-asan "$logs/asan.txt" || status=1
exit "$status"
