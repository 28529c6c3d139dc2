#!/usr/bin/env bash
# The native build and its tests (unit, end to end, terminal).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
# The benchmarks are built too, so they cannot rot, and the large-table one
# runs on a small table.
configure_native
cmake --build build -j"$(nproc)"
run_ctest build -j"$(nproc)"
BIN=build/bin MB=5 bash bench/big_table.sh
