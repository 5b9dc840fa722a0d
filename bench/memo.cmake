# Typing into a long memo: the edit, the layout it invalidates and the painting of the visible rows.
if(TARGET kelvaro_controls)
  kelvaro_bench(memo_bench ${CMAKE_CURRENT_LIST_DIR}/MemoBench.cpp LINKS kelvaro_controls)
  target_compile_definitions(memo_bench PRIVATE KELVARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
