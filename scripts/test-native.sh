#!/usr/bin/env bash
# The native build and its tests (unit, end to end, terminal), and the
# programs' twins with MPFR's arithmetic (RATING_PORTABLE_TWINS) rating random
# tables and calculator replies byte-identically with the programs.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
# The benchmarks are built too, so they cannot rot, and the large-table one
# runs on a small table.
configure_native
cmake --build build -j"$(nproc)"
run_ctest build -j"$(nproc)"
bash scripts/compare-builds.sh build/bin build/bin/portable
BIN=build/bin MB=5 bash bench/big_table.sh
