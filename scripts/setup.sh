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
  qt6-translations-l10n openbox x11-utils libx11-dev"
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
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEV_BUILD_TESTS=OFF -DTEV_BUILD_BENCH=OFF
    cd build
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then exec ./tevnorva; fi
    exec xvfb-run -a ./tevnorva
    ;;
  test)
    status=0
    build build all -DCMAKE_BUILD_TYPE=RelWithDebInfo
    xvfb-run -a ctest --test-dir build -j "$jobs" --output-on-failure --timeout 300 || status=1
    build build-asan all -DCMAKE_BUILD_TYPE=Debug -DTEV_SANITIZE=ON -DTEV_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
    LSAN_OPTIONS=suppressions=$(pwd)/scripts/lsan.supp:print_suppressions=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      xvfb-run -a ctest --test-dir build-asan -j "$jobs" --output-on-failure --timeout 600 || status=1
    # The file readers under libFuzzer, each for a bounded time from its seeds;
    # only the fuzz targets and what they link are built.
    CC=clang CXX=clang++ build build-fuzz tev_fuzzers -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTEV_FUZZ=ON \
      -DTEV_WITH_QT=OFF -DTEV_BUILD_TESTS=OFF -DTEV_BUILD_BENCH=OFF
    # Every target for its own bounded time (about four and a half minutes
    # in all), as many side by side as there are processors; the results
    # are printed in name order.
    rm -f build-fuzz/*.result
    ls build-fuzz/tests/fuzz/*_fuzz | xargs -P "$jobs" -n 1 sh scripts/run_fuzzer.sh || status=1
    cat build-fuzz/*.result
    exit $status
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
