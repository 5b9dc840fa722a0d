# Window effects composed in software: translucency, the drop shadow and one
# show-transition frame on a 1280 x 800 window, beside a plain copy.
if(TARGET kelvaro_frame)
  kelvaro_bench(effects_bench ${CMAKE_CURRENT_LIST_DIR}/EffectsBench.cpp LINKS kelvaro_frame)
endif()
