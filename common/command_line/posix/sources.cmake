# The command line on POSIX: the arguments as bytes, texts as UTF-8.
target_sources(command_line PRIVATE ${CMAKE_CURRENT_LIST_DIR}/text_output_posix.cpp)
target_sources(command_line_main INTERFACE ${CMAKE_CURRENT_LIST_DIR}/main_posix.cpp)
