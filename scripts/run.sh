#!/usr/bin/env bash
# Set up, build, and start the simulator on the bundled sample route.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
cmake --preset default -S "$root" >/dev/null
cmake --build "$root/build" --target yoruka sample-route default-settings
# The build's system-wide defaults (the sample chimes chosen), read while the
# user has no settings file of their own, before those of the machine.
export XDG_CONFIG_DIRS="$root/build/etc/xdg:${XDG_CONFIG_DIRS:-/etc/xdg}"
# An empty fare data folder means the current folder: start where the sample route is.
cd "$root/build/examples"
exec "$root/build/bin/yoruka" "$@"
