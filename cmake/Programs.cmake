# add_program(<program>): in the program's folder, which defines
# add_<program>_core(<name> <rating library> [<console library>]) making all
# of the program but its main: the program itself over <program>_core, its
# twin with MPFR's arithmetic where twins are built, and its core over the
# recording console where the golden-screen tests run it in-process.
function(add_program program)
  cmake_language(CALL add_${program}_core ${program}_core rating)
  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${program}_core command_line rating_warnings)
  if(RATING_BUILDS_TWINS)
    cmake_language(CALL add_${program}_core ${program}_core_portable rating_portable)
    add_program_twin(${program} ${program}_core_portable)
  endif()
  if(TARGET console_recording)
    cmake_language(CALL add_${program}_core ${program}_core_recording rating console_recording)
  endif()
endfunction()
