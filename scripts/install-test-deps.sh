#!/usr/bin/env bash
# Installs what building and testing needs on a fresh Debian machine (as root).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/stage-lib.sh
export DEBIAN_FRONTEND=noninteractive
# The aarch64 and armhf stages' libraries come from Debian's arm64 and armhf
# packages (multiarch).
dpkg --add-architecture arm64
dpkg --add-architecture armhf
apt-get update
apt-get install -y --no-install-recommends \
  cmake make g++ clang libclang-rt-dev libgtest-dev libbenchmark-dev \
  tmux locales python3 \
  g++-mingw-w64-x86-64-posix wine wine64 \
  dpkg-dev file lintian man-db \
  libmpfr-dev \
  g++-aarch64-linux-gnu qemu-user libmpfr-dev:arm64 libgmp-dev:arm64 libstdc++6:arm64 \
  g++-arm-linux-gnueabihf libmpfr-dev:armhf libgmp-dev:armhf libstdc++6:armhf
# A locale with a decimal comma, for the tests of the locale's separator.
localedef -i ru_RU -f UTF-8 ru_RU.UTF-8 ||
  missing "localedef could not make ru_RU.UTF-8: the decimal-comma tests cannot run"
