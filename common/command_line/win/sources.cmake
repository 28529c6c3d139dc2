# The command line on Windows: the wide-character arguments (wmain, with
# -municode).
target_sources(command_line PRIVATE ${CMAKE_CURRENT_LIST_DIR}/arguments_win.cpp)
target_include_directories(command_line PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_sources(command_line_main INTERFACE ${CMAKE_CURRENT_LIST_DIR}/main_win.cpp)
target_link_options(command_line_main INTERFACE -municode)
