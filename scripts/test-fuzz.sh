#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (address and undefined-behaviour
# sanitizers on) and runs each for a bounded time, starting from its seed
# corpus. FUZZ_SECONDS sets the time per target (default 15, about 75 s in
# all); longer runs by hand, for example: FUZZ_SECONDS=600 scripts/test-fuzz.sh
# Findings are left in build-fuzz/findings/; the run fails on the first one.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
seconds="${FUZZ_SECONDS:-15}"
jobs="${RATING_JOBS:-2}"
targets=(field_value row_parser table_reader whole_number key_decoder)

cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  "${test_build_options[@]}" -DRATING_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake --build build-fuzz -j"$jobs" --target "${targets[@]/%/_fuzz}"

mkdir -p build-fuzz/findings
for target in "${targets[@]}"; do
  # The checked-in seeds stay as they are: new inputs go to a work corpus.
  work="build-fuzz/corpus/$target"
  mkdir -p "$work"
  echo "--- $target: $seconds s"
  log="build-fuzz/findings/$target.log"
  if ! "build-fuzz/bin/${target}_fuzz" "$work" "tests/fuzz/corpus/$target" \
      -dict=tests/fuzz/numbers_and_keys.dict -max_total_time="$seconds" -max_len=4096 -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAILED: $target (see $log)"
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
done
