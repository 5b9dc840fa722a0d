# Skins: loading each kind against inflating its zlib stream alone, and a
# nine-slice object drawn over a whole screen against a plain copy.
find_package(ZLIB REQUIRED)
kelvaro_bench(skin_bench ${CMAKE_CURRENT_LIST_DIR}/skin_bench.cpp LINKS kelvaro_skin ZLIB::ZLIB)
