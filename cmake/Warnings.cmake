# The compiler warnings of our own code: rating_warnings, an interface target
# that every target of ours links (PRIVATE), so that code we only build (a
# GoogleTest built from its sources) is compiled with its own settings. With
# RATING_WARNINGS_AS_ERRORS (on in CI) every warning of ours is an error.
option(RATING_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" "$ENV{CI}")

add_library(rating_warnings INTERFACE)
target_compile_options(rating_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic -Wshadow -Wconversion>
  $<$<AND:$<CXX_COMPILER_ID:GNU,Clang,AppleClang>,$<BOOL:${RATING_WARNINGS_AS_ERRORS}>>:-Werror>)

# rating_check_warnings(): fails the configuration if a target defined in this
# project's folders builds code without linking rating_warnings.
function(rating_check_warnings)
  set(folders ${PROJECT_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(source_dir DIRECTORY ${folder} PROPERTY SOURCE_DIR)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${source_dir}" ours)
    if(NOT ours)
      continue()
    endif()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        get_target_property(links ${target} LINK_LIBRARIES)
        if(NOT "rating_warnings" IN_LIST links)
          message(FATAL_ERROR "${target} (${source_dir}) does not link rating_warnings: "
                              "target_link_libraries(${target} PRIVATE rating_warnings)")
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
