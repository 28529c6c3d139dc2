# The recording console, for tests: the screen in memory, the input from a
# script. Typed replies are edited by the terminal's line editor, their keys
# read by its key decoder.
target_sources(${console_library} PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/console_recording.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_grid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../posix/key_decoder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/../posix/line_editor.cpp)
