# Repainting a skinned button in each buffering mode.
if(TARGET kelvaro_skincontrols AND TARGET kelvaro_headless)
  kelvaro_bench(controls_bench ${CMAKE_CURRENT_LIST_DIR}/ControlsBench.cpp LINKS kelvaro_skincontrols kelvaro_headless)
endif()
