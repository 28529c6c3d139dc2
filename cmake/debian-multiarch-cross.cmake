# What the cross toolchain files share (included by them, with
# RATING_CROSS_TRIPLET, the GNU triplet of Debian's cross compiler and of
# the multiarch folders, and RATING_CROSS_EMULATOR, the qemu-user program
# that runs the target's programs).
set(CMAKE_SYSTEM_NAME Linux)

set(CMAKE_C_COMPILER ${RATING_CROSS_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${RATING_CROSS_TRIPLET}-g++)
set(CMAKE_LIBRARY_ARCHITECTURE ${RATING_CROSS_TRIPLET})

# The cross compiler's own sysroot first, then the multiarch libraries and
# the headers of the target's -dev packages (mpfr.h, gmp.h) after its own,
# so that no header of the build machine's C library takes the place of one
# of the target's.
set(CMAKE_FIND_ROOT_PATH /usr/${RATING_CROSS_TRIPLET} /)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
set(CMAKE_CXX_FLAGS_INIT "-idirafter /usr/include/${RATING_CROSS_TRIPLET} -idirafter /usr/include")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-L/usr/lib/${RATING_CROSS_TRIPLET} -Wl,-rpath-link,/usr/lib/${RATING_CROSS_TRIPLET}")

set(CMAKE_CROSSCOMPILING_EMULATOR ${RATING_CROSS_EMULATOR})
