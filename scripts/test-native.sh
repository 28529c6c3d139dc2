#!/usr/bin/env bash
# The native build and its tests (unit, end to end, terminal).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release "${test_build_options[@]}"
cmake --build build -j"$(nproc)"
run_ctest build -j"$(nproc)"
