#!/usr/bin/env bash
# The test suite (unit and end to end) built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer (build-san/, which the fuzz
# stage shares): the end-to-end tests then run sanitized programs, and the
# first report of either sanitizer fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
jobs="${RATING_JOBS:-2}"
configure_sanitized
cmake --build build-san -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The million random rows and calculator inputs on which both arithmetic paths
# must agree run in the native stage only: the table of cases where they
# could part runs here, and the fuzz targets give the same code random inputs
# under the sanitizers.
run_ctest build-san -j"$jobs" -E '^ArithmeticPaths\.AgreeOnAMillion'
