# A conversion of a long text through the main window, its wheel scrolling, and
# its dictionary lookups beside the peer library's.
if(TARGET kelvaro_app)
  kelvaro_bench(conversion_bench ${CMAKE_CURRENT_LIST_DIR}/ConversionBench.cpp LINKS kelvaro_app kelvaro_headless)
  target_compile_definitions(conversion_bench PRIVATE KELVARO_PROGRAM_DIR="${KELVARO_PROGRAM_DIR}/"
                             KELVARO_BENCH_DIR="${CMAKE_CURRENT_LIST_DIR}")
endif()
