#!/bin/sh
# Runs one libFuzzer target from its seeds for its bounded time and writes
# build-fuzz/<name>.result: "passed (N runs)" or "FAILED" with the log's end.
# setup.sh runs the targets side by side through this.
set -u
fuzzer=$1
name=$(basename "$fuzzer")
# Seconds per target: the readers of whole stories and projects get the
# most, the small fixed-size formats the least. TEV_FUZZ_SECONDS gives every
# target the same.
seconds() {
  if [ -n "${TEV_FUZZ_SECONDS:-}" ]; then echo "$TEV_FUZZ_SECONDS"; return; fi
  case "$1" in
    drawing_file|gpd_reader|binary_reader) echo 40 ;;
    project_file|polygon_column) echo 25 ;;
    bmp_reader|texture_reader|dio_reader|customisation_file|settings_file|profile_reader) echo 20 ;;
    pen_file|structural_import|hatch_style|report_file) echo 10 ;;
    *) echo 30 ;;
  esac
}
corpus=$(mktemp -d)
cp tests/fuzz/corpus/"${name%_fuzz}"/* "$corpus"/ 2>/dev/null || true
# Undefined behaviour stops a target as a crash would; an input that runs
# half a minute is a hang, reported as a crash is.
if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   "$fuzzer" -max_total_time="$(seconds "${name%_fuzz}")" -timeout=30 -print_final_stats=1 \
     -artifact_prefix="build-fuzz/$name-" "$corpus" > "build-fuzz/$name.log" 2>&1; then
  echo "fuzz $name: passed ($(grep -m1 'stat::number_of_executed_units' "build-fuzz/$name.log" | awk '{print $2}') runs)" \
    > "build-fuzz/$name.result"
  status=0
else
  { echo "fuzz $name: FAILED"; tail -40 "build-fuzz/$name.log"; } > "build-fuzz/$name.result"
  status=1
fi
rm -rf "$corpus"
exit $status
