# The console backend for POSIX terminals.
target_sources(${console_library} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console_posix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_input.cpp
  ${CMAKE_CURRENT_LIST_DIR}/line_editor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/posix_console.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_encoding.cpp)
