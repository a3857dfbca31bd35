#!/usr/bin/env bash
# Reads the tools' messages from the sources into translations/yoruka-tools_*.ts
# with Qt Linguist's lupdate: new messages come out unfinished, gone ones are
# dropped.
#
#   scripts/update-translations.sh           update the .ts files in place
#   scripts/update-translations.sh --check   change nothing; fail (exit 1) when a
#                                            .ts is not what lupdate makes of the
#                                            sources or holds an unfinished or
#                                            obsolete message
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate) || {
    echo "lupdate (Qt Linguist) not found: install qt6-l10n-tools" >&2
    exit 1
}
# The folders whose messages the tools print, and the command lines of the
# simulator and the editor.
sources=(src/app/ProgramCommandLine.cpp src/tools/editor/EditorCommandLine.cpp src/tools/data src/tools/play src/tools/render src/tools/shared src/tools/video src/commandline
         src/tools/chime src/tools/panel-picture src/tools/default-settings src/tools/options-pages
         src/files src/sound/PlayResult.cpp src/board/FareCsv.cpp src/board/FareData.cpp src/board/StopNames.cpp src/ticket/TicketPluginReader.cpp src/gtfs src/settings/SettingsDump.cpp src/settings/KeyFile.cpp src/signs)

cd "$root"
status=0
for ts in translations/yoruka-tools_*.ts; do
    if [ "${1:-}" != --check ]; then
        "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$ts"
        continue
    fi
    scratch=$(mktemp -d)
    cp "$ts" "$scratch/$(basename "$ts")"
    "$lupdate" -silent -no-obsolete -locations none "${sources[@]}" -ts "$scratch/$(basename "$ts")"
    if ! cmp -s "$ts" "$scratch/$(basename "$ts")"; then
        echo "$ts: not up to date with the sources (run scripts/update-translations.sh):" >&2
        diff -u "$ts" "$scratch/$(basename "$ts")" >&2 || true
        status=1
    fi
    if grep -nE 'type="(unfinished|obsolete|vanished)"' "$scratch/$(basename "$ts")" >&2; then
        echo "$ts: the messages above are not translated" >&2
        status=1
    fi
    rm -rf "$scratch"
done
exit $status
