# The console backend for POSIX terminals.
target_sources(console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console_posix.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/terminal.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf8_text.cpp)
target_include_directories(console PUBLIC ${CMAKE_CURRENT_LIST_DIR})
