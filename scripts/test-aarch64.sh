#!/usr/bin/env bash
# The aarch64 build, whose long double is not the 80-bit extended format:
# cross-built (cmake/aarch64-linux-gnu.cmake), its unit tests and fuzz seeds
# run under qemu-aarch64, then random tables and calculator replies are
# rated byte-identically by it and by the x86-64 build's long double (the
# native stage compares the x86-64 programs' MPFR twins with them). The
# end-to-end tests run under qemu in the armhf stage, whose programs compute
# with MPFR too. Every part runs; the stage fails at the end if any part
# failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
begin_stage

cross_tools_present aarch64 aarch64-linux-gnu-g++ qemu-aarch64 /usr/lib/aarch64-linux-gnu || exit 0
cross_build_and_test build-aarch64 cmake/aarch64-linux-gnu.cmake

# The reference programs (long double) are the native build's, which the
# native stage has built already.
run configure_native
run cmake --build build -j"$jobs" --target tablerater ratecalc
run bash scripts/compare-builds.sh build/bin build-aarch64/bin qemu-aarch64

finish_stage aarch64 "$started" || exit 1
