#!/usr/bin/env bash
# The Windows build: cross-built with mingw-w64, its unit tests run under
# Wine, then the native end-to-end tests and the Wine console tests in tmux
# run the .exe files through Wine. Every part runs; the stage fails at the
# end if any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
root="$PWD"
jobs="${RATING_JOBS:-2}"
started=$(date +%s)

# A Wine prefix of this run's own, and one Wine server kept up for the whole
# stage instead of one started per test program.
export WINEDEBUG=-all
WINEPREFIX="$(mktemp -d "${TMPDIR:-/tmp}/rating-wine-XXXXXX")"
export WINEPREFIX
cleanup() {
  wineserver -k >/dev/null 2>&1
  rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
cmake/wine-run.sh cmd /c exit 0
# The server that made the prefix ends on its own a few seconds after its
# last program; a client that connects while it shuts down fails with
# "recvmsg: Connection reset by peer". So that one is waited for, and the
# stage's own server is started only then (while another runs, -p does
# nothing), and it stays up: a server that is always there is never caught
# shutting down.
wineserver -w
wineserver -p
# The first program on a new server starts Wine's session services, which
# stay as long as the server and hold on to that program's output: started
# here, with no output, they keep no test's pipe open.
cmake/wine-run.sh cmd /c exit 0 >/dev/null 2>&1 </dev/null

run cmake -S . -B build-win -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release \
  "${test_build_options[@]}"
run cmake --build build-win -j"$jobs"
run run_ctest build-win -j"$jobs"

# The end-to-end runner is a native program; it starts the .exe files.
run cmake -S . -B build-wine-e2e -DCMAKE_BUILD_TYPE=Release "${test_build_options[@]}"
run cmake --build build-wine-e2e -j"$jobs" --target e2e_tests
run env RATING_RUNNER=wine RATING_BIN_DIR="$root/build-win/bin" RATING_EXE_SUFFIX=.exe RATING_PLATFORM=win \
  build-wine-e2e/bin/e2e_tests --gtest_brief=1

# The zip holds both programs, krv.ini and the example table, and the READMEs.
package() {
  (cd build-win && cpack -G ZIP > /dev/null) && bash scripts/check-windows-zip.sh build-win/CombatRating-*-win64.zip
}
run package

if command -v tmux > /dev/null; then
  for test in tests/tmux/wine_*.sh; do
    [[ "$test" == *_lib.sh ]] || run bash "$test" "$root/build-win/bin"
  done
else
  (missing "tmux not found: the Wine console tests cannot run") || failed+=("the Wine console tests: no tmux")
fi

finish_stage Windows "$started" || exit 1
