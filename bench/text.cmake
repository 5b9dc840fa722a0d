# Text output runs on every paint: drawing, measuring and converting text.
if(TARGET kelvaro_gfx AND TARGET kelvaro_text)
  kelvaro_bench(text_bench ${CMAKE_CURRENT_LIST_DIR}/TextBench.cpp LINKS kelvaro_gfx kelvaro_text)
  target_compile_definitions(text_bench PRIVATE KELVARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
