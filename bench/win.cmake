# The window core on the headless display: a full repaint of a long list of rows.
kelvaro_bench(win_paint_bench win_paint_bench.cpp LINKS kelvaro_headless kelvaro_win)
