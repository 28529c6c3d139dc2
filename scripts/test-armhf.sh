#!/usr/bin/env bash
# The armhf build (32-bit ARM: a 32-bit size_t, time_t and off_t made 64-bit
# by the build, and a long double that is double, so MPFR's arithmetic):
# cross-built (cmake/arm-linux-gnueabihf.cmake), its unit tests and fuzz
# seeds run under qemu-arm, then the native end-to-end tests run its
# programs through qemu-arm (tables of more than 4 GiB and files dated 2040
# among them), and random tables and calculator replies are rated
# byte-identically by it and by the x86-64 build. Every part runs; the stage
# fails at the end if any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
begin_stage

cross_tools_present armhf arm-linux-gnueabihf-g++ qemu-arm /usr/lib/arm-linux-gnueabihf || exit 0
cross_build_and_test build-armhf cmake/arm-linux-gnueabihf.cmake

# The end-to-end runner and the reference programs are the native build's,
# which the native stage has built already.
run configure_native
run cmake --build build -j"$jobs" --target e2e_tests tablerater ratecalc
run env RATING_RUNNER=qemu-arm RATING_BIN_DIR="$root/build-armhf/bin" \
  ctest --test-dir build --output-on-failure --no-tests=error -L e2e -j"$jobs"
run bash scripts/compare-builds.sh build/bin build-armhf/bin qemu-arm

finish_stage armhf "$started" || exit 1
