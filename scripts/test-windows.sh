#!/usr/bin/env bash
# The Windows build: cross-built with mingw-w64, its unit tests run under
# Wine, then the native build's end-to-end tests and the Wine console tests
# in tmux run the .exe files through Wine. Every part runs; the stage fails at the
# end if any part failed.
set -uo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
begin_stage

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

# The end-to-end tests are the native build's (built here if the native
# stage has not run); they start the .exe files, as many at once as there
# are jobs (those that run the programs in a locale of their own run alone:
# tests/e2e/own_locale_tests.cmake).
wine_e2e() {
  RATING_RUNNER="$root/tests/support/wine_start.sh" RATING_BIN_DIR="$root/build-win/bin" RATING_EXE_SUFFIX=.exe RATING_PLATFORM=win \
    ctest --test-dir build --output-on-failure --no-tests=error -L e2e "$@"
}
run configure_native
run cmake --build build -j"$jobs" --target e2e_tests
run wine_e2e -j"$jobs"

# The zip holds both programs, krv.ini and the example table, and the READMEs.
package() {
  (cd build-win && cpack -G ZIP > /dev/null) && bash scripts/check-windows-zip.sh build-win/CombatRating-*-win64.zip
}
run package

# The Wine console tests, as many at once as there are jobs (each has a tmux
# server of its own); each one's output shows when it ends.
wine_console_test() {
  local out status=0
  out=$(bash "$1" "$2" 2>&1) || status=$?
  printf '%s\n--- %s: %s\n' "$out" "$1" "$([ "$status" = 0 ] && echo passed || echo FAILED)"
  return "$status"
}
wine_console_tests() {
  export -f wine_console_test
  ls tests/tmux/wine_*.sh | grep -v '_lib\.sh$' |
    xargs -P "$jobs" -I{} bash -c 'wine_console_test "$1" "$2"' _ {} "$root/build-win/bin"
}
if command -v tmux > /dev/null; then
  run wine_console_tests
else
  (missing "tmux not found: the Wine console tests cannot run") || failed+=("the Wine console tests: no tmux")
fi

finish_stage Windows "$started" || exit 1
