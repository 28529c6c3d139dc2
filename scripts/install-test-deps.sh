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
# No index of the manual pages, which man-db would rebuild after the install
# (its postinst and trigger look for the flag file): man finds a page without
# it, the package stage's check of our pages too.
echo 'man-db man-db/auto-update boolean false' | debconf-set-selections
rm -f /var/lib/man-db/auto-update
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
