kelvaro_bench(gfx_blit_bench gfx_blit_bench.cpp LINKS kelvaro_gfx)
kelvaro_bench(gfx_region_bench gfx_region_bench.cpp LINKS kelvaro_gfx)
