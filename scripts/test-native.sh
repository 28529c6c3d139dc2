#!/usr/bin/env bash
# The native build and its tests (unit, end to end, terminal).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
# The benchmarks are built too, so they cannot rot, and the large-table one
# runs on a small table.
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRATING_BENCH=ON "${test_build_options[@]}"
cmake --build build -j"$(nproc)"
run_ctest build -j"$(nproc)"
BIN=build/bin MB=5 bash bench/big_table.sh
