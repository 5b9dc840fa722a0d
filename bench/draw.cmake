# The drawing toolkit's hot paths: copies, scaling, tiling and the hue shift.
kelvaro_bench(draw_bench ${CMAKE_CURRENT_LIST_DIR}/draw_bench.cpp LINKS kelvaro_draw)
