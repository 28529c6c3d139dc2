# The arithmetic of the ratings: the 80-bit extended format on every CPU.
# Where long double is that format (x86-64 with g++ or clang, mingw-w64) the
# formula uses it; elsewhere, or with RATING_PORTABLE_ARITHMETIC=ON, it uses
# GNU MPFR at the same precision and exponent range (Debian: libmpfr-dev).
#
# Sets RATING_HARDWARE_EXTENDED (long double is the format) and, when MPFR is
# found, the target rating_mpfr (MPFR and GMP, for PortableExtended).
include(CheckCXXSourceCompiles)

option(RATING_PORTABLE_ARITHMETIC "Compute ratings with MPFR even where long double is the 80-bit extended format" OFF)
option(RATING_PORTABLE_TWINS "Also build both programs with the MPFR arithmetic, into bin/portable/, to compare them with the long double ones" OFF)

check_cxx_source_compiles("
#include <cfloat>
static_assert(LDBL_MANT_DIG == 64 && LDBL_MAX_EXP == 16384 && LDBL_MIN_EXP == -16381);
int main() { return 0; }" RATING_HARDWARE_EXTENDED)

# mpfr.h where the compiler finds it by itself (a cross toolchain file may
# name the target's header folders after its own), else where it is found.
include(CheckIncludeFileCXX)
check_include_file_cxx(mpfr.h RATING_MPFR_HEADER)
if(NOT RATING_MPFR_HEADER)
  find_path(MPFR_INCLUDE_DIR mpfr.h)
endif()
find_library(MPFR_LIBRARY mpfr)
find_library(GMP_LIBRARY gmp)
if((RATING_MPFR_HEADER OR MPFR_INCLUDE_DIR) AND MPFR_LIBRARY AND GMP_LIBRARY)
  add_library(rating_mpfr INTERFACE)
  if(NOT RATING_MPFR_HEADER)
    target_include_directories(rating_mpfr SYSTEM INTERFACE ${MPFR_INCLUDE_DIR})
  endif()
  target_link_libraries(rating_mpfr INTERFACE ${MPFR_LIBRARY} ${GMP_LIBRARY})
endif()

if(RATING_PORTABLE_ARITHMETIC OR NOT RATING_HARDWARE_EXTENDED)
  set(RATING_USES_MPFR ON)
  if(NOT TARGET rating_mpfr)
    message(FATAL_ERROR "long double is not the 80-bit extended format here (or RATING_PORTABLE_ARITHMETIC is on): "
                        "the ratings need GNU MPFR (Debian: apt-get install libmpfr-dev)")
  endif()
else()
  set(RATING_USES_MPFR OFF)
endif()

# The twins are the same programs with MPFR where the programs themselves use
# long double: where they already use MPFR there is nothing to twin.
set(RATING_BUILDS_TWINS OFF)
if(RATING_PORTABLE_TWINS AND NOT RATING_USES_MPFR)
  if(NOT TARGET rating_mpfr)
    message(FATAL_ERROR "RATING_PORTABLE_TWINS needs GNU MPFR (Debian: apt-get install libmpfr-dev)")
  endif()
  set(RATING_BUILDS_TWINS ON)
endif()

# add_program_twin(<program> <library>): <program>_portable, built from the
# program's main and <library>, written to bin/portable/ as <program>.
function(add_program_twin program library)
  add_executable(${program}_portable main.cpp)
  target_link_libraries(${program}_portable PRIVATE ${library} command_line rating_warnings)
  set_target_properties(${program}_portable PROPERTIES OUTPUT_NAME ${program}
                        RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin/portable)
endfunction()
