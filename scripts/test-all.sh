#!/usr/bin/env bash
# Builds and runs every test: the native build, the sanitizer build, a short
# fuzz run, the Windows build under Wine, the aarch64 and armhf builds under
# qemu and the Debian package (installed and removed again: run as root).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
for stage in scripts/test-native.sh scripts/test-sanitizers.sh scripts/test-fuzz.sh scripts/test-windows.sh scripts/test-aarch64.sh scripts/test-armhf.sh scripts/test-package.sh; do
  if [ -f "$stage" ]; then
    echo "=== $stage"
    begun=$(date +%s)
    bash "$stage"
    echo "=== $stage: $(( $(date +%s) - begun )) s"
  else
    missing "stage script $stage not found"
  fi
done
