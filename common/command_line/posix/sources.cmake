# The command line on POSIX: the arguments as bytes.
target_sources(command_line PRIVATE ${CMAKE_CURRENT_LIST_DIR}/arguments_posix.cpp)
