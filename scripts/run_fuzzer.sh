#!/bin/sh
# Runs one libFuzzer target: every seed first, then fuzzing from them for
# its share of the fuzzing time on top of that replay, and writes
# build-sanitize/fuzz/<name>.result: "passed (seeds replayed in R s,
# fuzzed for F s, N runs)" or "FAILED" with the log's end. setup.sh runs
# the targets side by side through this, TEV_FUZZ_JOBS at a time.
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

# Seconds of fuzzing for this target, after its seeds: its weight's share
# of TEV_FUZZ_WALL seconds (120 unless set) on each of the jobs side by
# side, so the whole step takes about the same wall time on two cores as
# on eight, the seeds' replays on top; never less than 5. TEV_FUZZ_SECONDS
# gives every target the same.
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
  s=$(( $(weight "$1") * ${TEV_FUZZ_WALL:-120} * jobs / total ))
  [ "$s" -lt 5 ] && s=5
  echo "$s"
}

now() { date +%s.%N; }
# The seconds from one reading of now to another.
since() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", b - a }'; }

mkdir -p "$out"
corpus=$(mktemp -d)
cp tests/fuzz/corpus/"${name%_fuzz}"/* "$corpus"/ 2>/dev/null || true
log=$out/$name.log
# The line libFuzzer prints once every seed has run: "#<runs><tab>INITED".
replayed='^#[0-9]+[[:space:]]INITED '
share=$(seconds "${name%_fuzz}")
# libFuzzer counts its time limit from its start, the seeds' replay
# included. So the seeds are replayed once alone first (-runs=0, which
# runs them and leaves) to learn how long that takes, and the fuzzing run
# is given that time on top of its share. Both runs end by themselves, so
# LeakSanitizer still checks each one as it leaves. The fuzzing run is
# watched for the line it prints once every seed has run (INITED), so the
# figures printed are what it spent on each. Undefined behaviour stops it
# as a crash would; an input that runs half a minute is a hang, reported
# as a crash is.
run() {  # run <options...>: the target on the corpus, its log in $log
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$fuzzer" "$@" -timeout=30 -print_final_stats=1 -artifact_prefix="$out/$name-" "$corpus" > "$log" 2>&1
}
start=$(now)
run -runs=0
code=$?
replay=$(awk -v a="$start" -v b="$(now)" 'BEGIN { printf "%d", b - a + 1 }')
inited="" stopped=""
if [ "$code" -eq 0 ]; then
  run -max_total_time=$((replay + share)) &
  pid=$!
  start=$(now)
  while kill -0 "$pid" 2>/dev/null; do
    if [ -z "$inited" ] && grep -qE "$replayed" "$log"; then inited=$(now); fi
    sleep 0.1
  done
  wait "$pid"
  code=$?
  stopped=$(now)
fi
if [ "$code" -eq 0 ] && [ -n "$inited" ]; then
  seeds=$(grep -m1 -E "$replayed" "$log" | sed 's/^#\([0-9]*\).*/\1/')
  executed=$(grep -m1 'stat::number_of_executed_units' "$log" | awk '{print $2}')
  echo "fuzz $name: passed (seeds replayed in $(since "$start" "$inited") s," \
    "fuzzed for $(since "$inited" "$stopped") s, $(( ${executed:-0} - ${seeds:-0} )) runs)" > "$out/$name.result"
  status=0
else
  { echo "fuzz $name: FAILED"; tail -40 "$log"; } > "$out/$name.result"
  status=1
fi
rm -rf "$corpus"
exit $status
