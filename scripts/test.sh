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

# --- Desktop installation: menu entry and AppStream data validated as installed,
# --- the Debian package built and checked by lintian.
stage=$(mktemp -d)
DESTDIR="$stage" cmake --install build --prefix /usr >/dev/null
desktop-file-validate "$stage/usr/share/applications/yoruka.desktop"
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml
rm -rf "$stage"
rm -f build/yoruka_*.deb
(cd build && cpack -G DEB >/dev/null)
lintian --fail-on error build/yoruka_*.deb
