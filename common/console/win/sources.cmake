# The console backend for the Windows console (kernel32).
target_sources(${console_library} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_resize.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wide_text.cpp)
