#!/usr/bin/env bash
# The whole test suite (unit and end to end) built with AddressSanitizer and
# UndefinedBehaviorSanitizer: the end-to-end tests then run sanitized
# programs, and the first report of either sanitizer fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
jobs="${RATING_JOBS:-2}"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER="${CXX:-g++}" "${test_build_options[@]}" \
  -DCMAKE_CXX_FLAGS="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build build-asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
run_ctest build-asan -j"$jobs"
