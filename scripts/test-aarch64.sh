#!/usr/bin/env bash
# The aarch64 build, whose long double is not the 80-bit extended format:
# cross-built (cmake/aarch64-linux-gnu.cmake), its unit tests and fuzz seeds
# run under qemu-aarch64, then the native end-to-end tests run its programs
# through qemu-aarch64, and random tables and calculator replies are rated
# byte-identically by it, by the x86-64 programs' MPFR twins
# (RATING_PORTABLE_TWINS) and by the x86-64 build's long double. Every
# part runs; the stage fails at the end if any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
begin_stage

for tool in aarch64-linux-gnu-g++ qemu-aarch64 python3; do
  if ! command -v "$tool" >/dev/null; then
    missing "$tool not found: the aarch64 stage cannot run"
    exit 0
  fi
done
if [ ! -e /usr/lib/aarch64-linux-gnu/libmpfr.so ]; then
  missing "libmpfr-dev:arm64 not installed: the aarch64 stage cannot run"
  exit 0
fi

run cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake -DCMAKE_BUILD_TYPE=Release \
  "${test_build_options[@]}"
run cmake --build build-aarch64 -j"$jobs"
run run_ctest build-aarch64 -j"$jobs"

# The end-to-end runner, the reference programs (long double) and their
# twins with the MPFR path are the native build's, which the native stage
# has built already.
run configure_native
run cmake --build build -j"$jobs" --target e2e_tests tablerater ratecalc tablerater_portable ratecalc_portable
run env RATING_RUNNER=qemu-aarch64 RATING_BIN_DIR="$root/build-aarch64/bin" \
  ctest --test-dir build --output-on-failure --no-tests=error -L e2e -j"$jobs"

run bash scripts/compare-builds.sh build/bin build-aarch64/bin qemu-aarch64
run bash scripts/compare-builds.sh build/bin build/bin/portable

finish_stage aarch64 "$started" || exit 1
