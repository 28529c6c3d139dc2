#!/bin/sh
# Starts a Windows program of the tests under Wine. Now and then (seen in
# three runs of the Windows stage, in end-to-end and Wine console tests)
# Wine ends with code 1 at once, having written nothing and run nothing: the
# program never started. The programs themselves never end with code 1
# (they end with 0, 2 or 255), so such a start is made again, at most
# three times in all; a program that did run is never run twice.
tries=0
while :; do
  wine "$@"
  status=$?
  tries=$((tries + 1))
  if [ "$status" -ne 1 ] || [ "$tries" -ge 3 ]; then exit "$status"; fi
done
