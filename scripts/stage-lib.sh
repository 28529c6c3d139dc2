# Shared by the test stages (sourced, not run).
#
# CI=true (set by CI systems; .ci/run sets it) makes every missing test
# dependency a failure: in CI nothing is skipped quietly.

in_ci() { [ "${CI:-}" = true ]; }

# missing <what>: a test dependency is not there. In CI this fails the stage
# with a clear line; elsewhere the line is a warning and the caller skips.
missing() {
  if in_ci; then
    echo "FAILED (CI=true): $*" >&2
    exit 1
  fi
  echo "WARNING: $* (skipped)" >&2
}

# The options every test build configures itself with, whatever the build
# folder held before (the README's run command turns the tests off): tests
# on, and warnings as errors in CI.
test_build_options=(-DRATING_TESTS=ON)
if in_ci; then
  test_build_options+=(-DRATING_WARNINGS_AS_ERRORS=ON)
else
  test_build_options+=(-DRATING_WARNINGS_AS_ERRORS=OFF)
fi

# run_ctest <build folder> [ctest options]: every registered test; a build
# that registered none fails.
run_ctest() {
  local dir=$1
  shift
  ctest --test-dir "$dir" --output-on-failure --no-tests=error "$@"
}

# The build trees the stages share, each configured the same way by every
# stage that uses it, so a later stage builds nothing twice:
# build/: the native build (g++), with the tests and the benchmarks; the
# package is made from it, and its end-to-end tests also drive the Windows
# .exe files.
configure_native() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DRATING_BENCH=ON -DRATING_PORTABLE_TWINS=ON "${test_build_options[@]}"
}
# build-san/: clang with AddressSanitizer and UndefinedBehaviorSanitizer, and
# the fuzzers' coverage in every library (fuzzer-no-link), so the one tree
# runs the sanitized test suite and gives the fuzz targets (which also
# replay the seeds there). Debug information is line tables only: all that a
# sanitizer's report needs to name every frame's file and line.
configure_sanitized() {
  cmake -S . -B build-san -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" \
    "${test_build_options[@]}" -DRATING_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fno-omit-frame-pointer -fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
}

# begin_stage: a stage of parts (see run) starts: the repository's folder,
# the jobs to run at once, and the stage's start for finish_stage.
begin_stage() {
  root="$PWD"
  jobs="${RATING_JOBS:-2}"
  started=$(date +%s)
}

# run <command...>: one part of a stage that goes on after a failed part:
# the part is shown and timed, and a failure is kept in failed.
failed=()
run() {
  echo "--- $*"
  local begun=$(date +%s)
  "$@" || failed+=("$*")
  echo "--- $(( $(date +%s) - begun )) s"
}

# finish_stage <name> <start, in seconds>: the stage's time, then the parts
# that failed, if any (status 1).
finish_stage() {
  echo "$1 stage: $(( $(date +%s) - $2 )) s"
  if [ ${#failed[@]} -gt 0 ]; then
    printf 'failed: %s\n' "${failed[@]}"
    return 1
  fi
}

# Cross stages: a build for another CPU, run under qemu-user, which finds the
# target's libraries where Debian's multiarch puts them (no -L: with it, the
# cross package's ld.so and the multiarch C library differ in version and
# every program aborts).
#
# cross_tools_present <stage> <compiler> <emulator> <multiarch folder>:
# whether the stage can run; what is missing fails it in CI, elsewhere the
# caller skips it (status 1).
cross_tools_present() {
  local stage=$1 tool
  for tool in "$2" "$3" python3; do
    if ! command -v "$tool" >/dev/null; then
      missing "$tool not found: the $stage stage cannot run"
      return 1
    fi
  done
  if [ ! -e "$4/libmpfr.so" ]; then
    missing "MPFR for $stage not installed ($4/libmpfr.so): the $stage stage cannot run"
    return 1
  fi
}

# cross_build_and_test <build folder> <toolchain file>: configured with the
# test options, built, and its unit tests and fuzz seeds run under the
# toolchain's emulator; each a part of the stage (see run).
cross_build_and_test() {
  run cmake -S . -B "$1" -DCMAKE_TOOLCHAIN_FILE="$2" -DCMAKE_BUILD_TYPE=Release "${test_build_options[@]}"
  run cmake --build "$1" -j"$jobs"
  run run_ctest "$1" -j"$jobs"
}
