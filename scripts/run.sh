#!/usr/bin/env bash
# Set up, build, and start the simulator on the bundled sample route.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build" --target yoruka sample-route
# An empty fare data folder means the current folder: start where the sample route is.
cd "$root/build/examples"
exec "$root/build/bin/yoruka" "$@"
