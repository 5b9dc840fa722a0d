# Painting a skinned window's whole frame (caption, borders, caption buttons) at 1280 x 800.
if(TARGET kelvaro_frame)
  kelvaro_bench(frame_bench ${CMAKE_CURRENT_LIST_DIR}/FrameBench.cpp ${CMAKE_SOURCE_DIR}/tests/frame/TestFrameSkin.cpp
    LINKS kelvaro_frame kelvaro_headless)
  target_include_directories(frame_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/frame)
endif()
