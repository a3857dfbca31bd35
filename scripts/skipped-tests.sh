#!/usr/bin/env bash
# Lists the tests of the last ctest run in BUILD_DIR that did not run, with the
# reason each gave, and fails when any of them was needed. Only the checks of a
# file without read access may stand aside, and only for root, who reads any
# file. Usage: skipped-tests.sh BUILD_DIR CTEST_OUTPUT_FILE
set -euo pipefail
build=$1 output=$2
log=$build/Testing/Temporary/LastTest.log

# "  407 - Suite.Name (Skipped)" lines follow ctest's "did not run" heading.
mapfile -t lines < <(sed -n '/^The following tests did not run:/,/^$/p' "$output" | grep -E '^\s+[0-9]+ - ' || true)
[ ${#lines[@]} -eq 0 ] && { echo "All tests ran ($build)."; exit 0; }

reason_of() { # the skip message the test printed, from ctest's full log
  awk -v name="$1" '
    $0 ~ "^[0-9]+/[0-9]+ Testing: " { inside = ($3 == name) }
    inside && /: Skipped$/ { getline; print; exit }
    inside && /^e2e: SKIP: / { sub(/^e2e: SKIP: /, ""); print; exit }
  ' "$log"
}

needed=0
echo "Tests that did not run ($build):"
for line in "${lines[@]}"; do
  name=$(sed -E 's/^\s+[0-9]+ - (.*) \(([^)]*)\)$/\1/' <<<"$line")
  kind=$(sed -E 's/^.*\(([^)]*)\)$/\1/' <<<"$line")
  why=$(reason_of "$name")
  verdict="NEEDED"
  if [ "$kind" = Skipped ] && [ "$why" = "running with rights that read any file" ] && [ "$(id -u)" -eq 0 ]; then
    verdict="allowed as root"
  else
    needed=1
  fi
  printf '  %s (%s): %s [%s]\n' "$name" "$kind" "${why:-no reason given}" "$verdict"
done
if [ "$needed" -ne 0 ]; then
  echo "Some needed tests did not run: the run fails." >&2
  exit 1
fi
