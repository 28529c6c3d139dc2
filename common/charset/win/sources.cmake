# The code pages of Windows (kernel32).
target_sources(charset PRIVATE ${CMAKE_CURRENT_LIST_DIR}/code_page.cpp)
