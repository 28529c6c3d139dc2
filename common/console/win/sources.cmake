# The console backend for the Windows console (kernel32).
target_sources(console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console_win.cpp
  ${CMAKE_CURRENT_LIST_DIR}/key_events.cpp
  ${CMAKE_CURRENT_LIST_DIR}/wide_text.cpp)
target_include_directories(console PUBLIC ${CMAKE_CURRENT_LIST_DIR})
