#!/bin/sh
# wine_start.sh <program> [arguments]: starts a Windows program of the tests
# under Wine. Wine may give up on a start before the program runs: it ends
# with code 1 having written nothing, which the programs never do (they end
# with 0, 2 or 255). Such a start is made again, at most twice more, and
# every retry is told, with its count, on the error output of the test that
# started the program (file descriptor 3, which the end-to-end tests' runner
# gives every program), else on this script's own, so that no such failure
# passes unseen.
note() {
  if { true >&3; } 2>/dev/null; then
    echo "$*" >&3
  else
    echo "$*" >&2
  fi
}
tries=0
while :; do
  wine "$@"
  status=$?
  tries=$((tries + 1))
  if [ "$status" -ne 1 ] || [ "$tries" -ge 3 ]; then exit "$status"; fi
  note "wine_start.sh: retry $tries of 2: Wine ended with code 1 having run nothing: $*"
done
