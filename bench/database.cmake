# A conversion looks every character up afresh: one query per character.
if(TARGET kelvaro_db)
  kelvaro_bench(database_bench ${CMAKE_CURRENT_LIST_DIR}/DatabaseLookupBench.cpp LINKS kelvaro_db)
endif()
