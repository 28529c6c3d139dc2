# Cross-builds for 32-bit ARM Linux with hardware floating point (armhf: a
# Raspberry Pi's 32-bit system; Debian: g++-arm-linux-gnueabihf, and the
# armhf -dev packages through multiarch: dpkg --add-architecture armhf):
#   cmake -S . -B build-armhf -DCMAKE_TOOLCHAIN_FILE=cmake/arm-linux-gnueabihf.cmake
# long double is double there, so the ratings are computed with MPFR
# (libmpfr-dev:armhf); size_t and long are 32 bits. The tests run under
# qemu-arm (qemu-user), which finds the armhf libraries where multiarch puts
# them.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(RATING_CROSS_TRIPLET arm-linux-gnueabihf)
set(RATING_CROSS_EMULATOR qemu-arm)
include(${CMAKE_CURRENT_LIST_DIR}/debian-multiarch-cross.cmake)
