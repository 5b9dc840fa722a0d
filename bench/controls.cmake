# Repainting a skinned button, and a full skinned memo with its bar, in each buffering mode.
if(TARGET kelvaro_skincontrols AND TARGET kelvaro_headless)
  kelvaro_bench(controls_bench ${CMAKE_CURRENT_LIST_DIR}/ControlsBench.cpp LINKS kelvaro_skincontrols kelvaro_headless)
  kelvaro_bench(skinmemo_bench ${CMAKE_CURRENT_LIST_DIR}/SkinMemoBench.cpp LINKS kelvaro_skincontrols kelvaro_headless)
endif()
