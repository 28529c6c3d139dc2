# Cross-builds for aarch64 Linux (Debian: g++-aarch64-linux-gnu, and the
# arm64 -dev packages through multiarch: dpkg --add-architecture arm64):
#   cmake -S . -B build-aarch64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
# long double is a 113-bit format there, so the ratings are computed with
# MPFR (libmpfr-dev:arm64). The tests run under qemu-aarch64 (qemu-user),
# which finds the arm64 libraries where multiarch puts them.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(RATING_CROSS_TRIPLET aarch64-linux-gnu)
set(RATING_CROSS_EMULATOR qemu-aarch64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch-cross.cmake)
