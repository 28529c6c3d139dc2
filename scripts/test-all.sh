#!/usr/bin/env bash
# Builds and runs every test: the native build, the sanitizer build, a short
# fuzz run and the Windows build under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
for stage in scripts/test-native.sh scripts/test-sanitizers.sh scripts/test-fuzz.sh scripts/test-windows.sh; do
  if [ -f "$stage" ]; then
    echo "=== $stage"
    bash "$stage"
  fi
done
