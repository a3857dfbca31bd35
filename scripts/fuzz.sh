#!/usr/bin/env bash
# Runs fuzz targets of tests/fuzz with libFuzzer (clang, ASan + UBSan) in the
# build folder build-fuzz.
#
#   scripts/fuzz.sh TARGET SECONDS   one target (fare_file, fare_csv, midi, cp932, ...)
#   scripts/fuzz.sh all SECONDS      every target, all at the same time
#   scripts/fuzz.sh list             the targets
#
# The inputs found so far grow in build-fuzz/corpus/TARGET; the checked-in
# inputs of tests/fuzz/corpus/TARGET seed every run. An input that crashes a
# target or breaks one of its properties is copied into
# tests/fuzz/corpus/TARGET/ (commit it: the ordinary tests replay it from then
# on) and the script exits 1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"

targets() { sed -n 's/^yoruka_fuzz_target(\([a-z0-9_]*\) .*/\1/p' tests/fuzz/CMakeLists.txt; }

usage() { sed -n '2,13s/^# \{0,1\}//p' "$0" >&2; exit 2; }

[ $# -ge 1 ] || usage
if [ "$1" = list ]; then targets; exit 0; fi
[ $# -eq 2 ] || usage
target=$1 seconds=$2
[[ $seconds =~ ^[0-9]+$ ]] || usage
if [ "$target" = all ]; then
  mapfile -t chosen < <(targets)
else
  targets | grep -qx "$target" || { echo "fuzz.sh: no target $target (scripts/fuzz.sh list)" >&2; exit 2; }
  chosen=("$target")
fi

"$root/scripts/setup.sh"
cmake --preset fuzz >/dev/null
cmake --build build-fuzz -j "${FUZZ_BUILD_JOBS:-6}" --target "${chosen[@]/#/fuzz-}"

# One target: libFuzzer in its own folder, so that parallel runs keep apart.
run_one() {
  local name=$1 work=build-fuzz/corpus/$1 found=build-fuzz/found/$1
  mkdir -p "$work" "$found"
  local log=build-fuzz/found/$name.log
  local status=0
  # Leaks are faults too; only what tests/fuzz/leak-suppressions.txt names is let through.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1 UBSAN_OPTIONS=print_stacktrace=1 \
    LSAN_OPTIONS=suppressions="$root/tests/fuzz/leak-suppressions.txt":print_suppressions=0 \
    "build-fuzz/tests/fuzz/fuzz-$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -print_final_stats=1 -artifact_prefix="$found/" "$work" "tests/fuzz/corpus/$name" >"$log" 2>&1 || status=$?
  local kept=0
  for input in "$found"/crash-* "$found"/leak-* "$found"/timeout-* "$found"/oom-*; do
    [ -e "$input" ] || continue
    cp "$input" "tests/fuzz/corpus/$name/"
    echo "fuzz.sh: $name: new regression input tests/fuzz/corpus/$name/$(basename "$input")" >&2
    rm "$input"
    kept=1
  done
  local runs
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  if [ "$status" -ne 0 ] || [ "$kept" -ne 0 ]; then
    echo "fuzz.sh: $name FAILED after ${runs:-?} runs; the report:" >&2
    grep -E -A 30 '^==[0-9]+==ERROR|LeakSanitizer|runtime error|property does not hold|ALARM|deadly signal' "$log" | head -n 60 >&2 || tail -n 40 "$log" >&2
    return 1
  fi
  echo "fuzz.sh: $name: ${runs:-?} runs in ${seconds} s, nothing found"
}

pids=() failed=0
for name in "${chosen[@]}"; do
  run_one "$name" &
  pids+=($!)
done
for pid in "${pids[@]}"; do
  wait "$pid" || failed=1
done
exit "$failed"
