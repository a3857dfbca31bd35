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

# No include from a folder into one above it (docs/architecture.md).
"$root/scripts/check-layers.sh" || { echo "An include or a link runs against the layers." >&2; status=1; }
# Every C++ file as .clang-format has it.
"$root/scripts/check-format.sh" || { echo "A file is not formatted (clang-format-14 -i FILE)." >&2; status=1; }

# run_preset NAME BUILD_DIR: configure, build and test one preset.
run_preset() {
  cmake --preset "$1" >/dev/null
  cmake --build "$2" -j "$jobs"
  ctest --preset "$1" -j "$jobs" 2>&1 | tee "$logs/$1.txt" || status=1
}

run_preset default build
run_preset asan build-asan

# Desktop installation: the menu entry and AppStream data validated as
# installed, the CPack package built and checked by lintian (the Debian
# source package is built and checked by the install_fresh_root test).
check_desktop_install() {
  local stage
  stage=$(mktemp -d "$logs/stage.XXXXXX")
  DESTDIR="$stage" cmake --install build --prefix /usr >/dev/null &&
    desktop-file-validate "$stage"/usr/share/applications/*.desktop &&
    appstreamcli validate-tree --pedantic --no-net "$stage" &&
    rm -f build/yoruka_*.deb &&
    (cd build && cpack -G DEB >/dev/null) &&
    lintian --fail-on error build/yoruka_*.deb
}
check_desktop_install || { echo "The desktop installation or the Debian package failed its checks." >&2; status=1; }

# Fuzz targets: each for 30 s, all at the same time (scripts/fuzz.sh). Their
# checked-in inputs already ran above as the fuzz_corpus_* tests.
"$root/scripts/fuzz.sh" all "${YORUKA_FUZZ_SECONDS:-30}" || { echo "A fuzz target failed." >&2; status=1; }

echo
scripts/skipped-tests.sh build "$logs/default.txt" || status=1
scripts/skipped-tests.sh build-asan "$logs/asan.txt" || status=1
exit "$status"
