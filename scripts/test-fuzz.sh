#!/usr/bin/env bash
# The libFuzzer targets, from the sanitizer stage's clang tree (build-san/,
# address and undefined-behaviour sanitizers on; built here if that stage has
# not run), each run for a bounded time from its seed corpus, as many at once
# as there are jobs. FUZZ_SECONDS sets the time per target (default 15, about
# 45 s in all on two cores); longer runs by hand, for example:
# FUZZ_SECONDS=600 scripts/test-fuzz.sh
# Findings are left in build-san/findings/; the run fails if any target finds one.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
seconds="${FUZZ_SECONDS:-15}"
jobs="${RATING_JOBS:-2}"
targets=(field_value row_reader table_reader whole_number key_decoder)

configure_sanitized > /dev/null
cmake --build build-san -j"$jobs" --target "${targets[@]/%/_fuzz}"

mkdir -p build-san/findings
# fuzz_one TARGET: one target's run; its log, and its statistics or failure.
fuzz_one() {
  local target=$1
  # The checked-in seeds stay as they are: new inputs go to a work corpus.
  local work="build-san/corpus/$target" log="build-san/findings/$target.log"
  mkdir -p "$work"
  # A key is at most 32 bytes (a longer sequence is cut): a few keys show all
  # the key decoder does, and longer inputs only repeat them, more slowly.
  local max_len=4096
  if [ "$target" = key_decoder ]; then max_len=256; fi
  if ! "build-san/bin/${target}_fuzz" "$work" "tests/fuzz/corpus/$target" \
      -dict=tests/fuzz/numbers_and_keys.dict -max_total_time="$seconds" -max_len="$max_len" -timeout=10 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-san/findings/$target-" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "FAILED: $target (see $log)"
    return 1
  fi
  echo "--- $target: $seconds s"
  grep -E '^(Done|stat::number_of_executed_units)' "$log" || true
}
export -f fuzz_one
export seconds
printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'fuzz_one "$1"' _ {}
