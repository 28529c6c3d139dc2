# The command line on POSIX: the arguments as bytes.
target_sources(command_line_main INTERFACE ${CMAKE_CURRENT_LIST_DIR}/main_posix.cpp)
