# Run by cpack before it builds a package from the staged install: a package
# without the dictionary or the sounds would install a program that cannot
# convert anything, so stop and say how to make them.
file(GLOB_RECURSE dictionary "${CPACK_TEMPORARY_DIRECTORY}/*/kelvaro/cantoneseDictionary.db")
file(GLOB_RECURSE sounds "${CPACK_TEMPORARY_DIRECTORY}/*/kelvaro/sound/*.wav")
if(NOT dictionary OR NOT sounds)
  message(FATAL_ERROR "The program folder has no dictionary or no sounds to package; "
                      "build them first: cmake --build <build folder> --target program-data")
endif()
