#!/bin/sh
# Runs one libFuzzer target from its seeds for its share of the fuzzing
# time and writes build-sanitize/fuzz/<name>.result: "passed (N runs)" or
# "FAILED" with the log's end. setup.sh runs the targets side by side
# through this, TEV_FUZZ_JOBS at a time.
#   run_fuzzer.sh <target>          runs one target
#   run_fuzzer.sh --order <folder>  lists the folder's targets, longest first
set -u
out=build-sanitize/fuzz

# A target's weight: the readers of whole stories and projects get the
# most time, the small fixed-size formats the least. The entries that draw
# what they read in a story share the time of the readers they start from.
weight() {
  case "$1" in
    drawing_file|gpd_reader|binary_reader) echo 40 ;;
    project_file|polygon_column) echo 25 ;;
    bmp_reader|texture_reader|dio_reader|customisation_file|settings_file|profile_reader) echo 20 ;;
    dio_story|hatch_story|library_story|library_group|text_import|save_recovery) echo 15 ;;
    pen_file|structural_import|hatch_style|report_file|texture_list) echo 10 ;;
    *) echo 30 ;;
  esac
}

if [ "${1:-}" = "--order" ]; then
  for f in "$2"/*_fuzz; do
    n=$(basename "$f")
    echo "$(weight "${n%_fuzz}") $f"
  done | sort -k1,1nr -k2 | cut -d' ' -f2
  exit 0
fi

fuzzer=$1
name=$(basename "$fuzzer")

# Seconds for this target: its weight's share of TEV_FUZZ_WALL seconds (150
# unless set) on each of the jobs side by side, so the whole step takes
# about the same wall time on two cores as on eight; never less than 5.
# TEV_FUZZ_SECONDS gives every target the same.
seconds() {
  if [ -n "${TEV_FUZZ_SECONDS:-}" ]; then echo "$TEV_FUZZ_SECONDS"; return; fi
  total=0 count=0
  for f in "$(dirname "$fuzzer")"/*_fuzz; do
    n=$(basename "$f")
    total=$((total + $(weight "${n%_fuzz}")))
    count=$((count + 1))
  done
  jobs=${TEV_FUZZ_JOBS:-1}
  [ "$jobs" -gt "$count" ] && jobs=$count
  s=$(( $(weight "$1") * ${TEV_FUZZ_WALL:-150} * jobs / total ))
  [ "$s" -lt 5 ] && s=5
  echo "$s"
}

mkdir -p "$out"
corpus=$(mktemp -d)
cp tests/fuzz/corpus/"${name%_fuzz}"/* "$corpus"/ 2>/dev/null || true
# Undefined behaviour stops a target as a crash would; an input that runs
# half a minute is a hang, reported as a crash is. Every seed runs before
# the time starts to count.
if UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
   "$fuzzer" -max_total_time="$(seconds "${name%_fuzz}")" -timeout=30 -print_final_stats=1 \
     -artifact_prefix="$out/$name-" "$corpus" > "$out/$name.log" 2>&1; then
  echo "fuzz $name: passed ($(grep -m1 'stat::number_of_executed_units' "$out/$name.log" | awk '{print $2}') runs in $(seconds "${name%_fuzz}") s)" \
    > "$out/$name.result"
  status=0
else
  { echo "fuzz $name: FAILED"; tail -40 "$out/$name.log"; } > "$out/$name.result"
  status=1
fi
rm -rf "$corpus"
exit $status
