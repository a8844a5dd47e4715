#!/bin/sh
# Sets up a Debian 12 machine for TevNorva (as root), builds it and then
#   run:  starts the program (under a virtual display when there is none)
#   test: runs every test headless, in the normal build and in the
#         AddressSanitizer + UndefinedBehaviorSanitizer build
set -eu
mode=${1:-test}
cd "$(dirname "$0")/.."

packages="build-essential cmake ninja-build ccache pkg-config git
  qt6-base-dev libqt6opengl6-dev libgl1-mesa-dev libglu1-mesa-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-liberation locales clang libclang-rt-14-dev lld
  python3-ezdxf poppler-utils liblapack-dev libblas-dev libsuitesparse-dev libembree-dev calculix-ccx
  qt6-translations-l10n openbox x11-utils libx11-dev libxtst-dev"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing
fi

# Tests check that a Turkish locale changes no number the program reads or writes.
if ! locale -a 2>/dev/null | grep -qi '^tr_TR\.utf-\?8$'; then
  localedef -i tr_TR -f UTF-8 tr_TR.UTF-8
fi

jobs=$(nproc)
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"
# Paths inside the clone are hashed relative to it, so a fresh clone in
# another folder still finds what an earlier build compiled.
export CCACHE_BASEDIR="$(pwd)" CCACHE_NOHASHDIR=1
# The normal, sanitizer and fuzz trees together outgrow ccache's default
# 5 GB, and an evicted cache makes the next run a cold build.
ccache --max-size=25G > /dev/null

build() {  # build <dir> <target> <cmake options...>
  dir=$1; target=$2; shift 2
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs" --target "$target"
}

case "$mode" in
  run)
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEV_DEBUG_INFO=ON -DTEV_BUILD_TESTS=OFF -DTEV_BUILD_BENCH=OFF
    cd build
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then exec ./tevnorva; fi
    exec xvfb-run -a ./tevnorva
    ;;
  test)
    status=0
    # Each phase's wall time, printed at the end.
    phases=""
    phase_start=$(date +%s)
    phase() {  # phase <name>: closes the phase that ran since the last call
      now=$(date +%s)
      phases="$phases$(awk -v name="$1" -v s=$((now - phase_start)) 'BEGIN { printf "  %-16s %5.1f min", name, s / 60 }')
"
      phase_start=$now
    }
    # The normal build: the program as it runs, optimised, without debug
    # information no test reads.
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEV_DEBUG_INFO=OFF
    phase "normal build"
    xvfb-run -a ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300 || status=1
    phase "normal tests"
    # One sanitizer build (AddressSanitizer and UBSan, clang) for the tests
    # and the fuzz targets: its libraries carry libFuzzer's coverage.
    CC=clang CXX=clang++ build build-sanitize all -DCMAKE_BUILD_TYPE=Debug -DTEV_FUZZ=ON -DTEV_BUILD_BENCH=OFF
    phase "sanitizer build"
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      xvfb-run -a ctest --test-dir build-sanitize -j "$jobs" --output-on-failure --timeout 600 || status=1
    phase "sanitizer tests"
    # The file readers under libFuzzer, each running its seeds and then
    # fuzzing for its share of a fixed wall time, as many side by side as
    # there are processors; the results are printed in name order.
    rm -f build-sanitize/fuzz/*.result
    mkdir -p build-sanitize/fuzz
    sh scripts/run_fuzzer.sh --order build-sanitize/tests/fuzz |
      TEV_FUZZ_JOBS=$jobs xargs -P "$jobs" -n 1 sh scripts/run_fuzzer.sh || status=1
    cat build-sanitize/fuzz/*.result
    phase "fuzzing"
    printf '\nWhere the time went:\n%s' "$phases"
    exit $status
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
