# The command line on Windows: the wide-character arguments.
target_sources(command_line PRIVATE ${CMAKE_CURRENT_LIST_DIR}/arguments_win.cpp
                                    ${CMAKE_CURRENT_LIST_DIR}/program_arguments_win.cpp)
target_link_libraries(command_line PRIVATE shell32)
