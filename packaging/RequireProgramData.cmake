# Run by cpack before it builds a package from the staged install: a package
# without the dictionary or the sounds would install a program that cannot
# convert anything, so stop and say how to make them.
set(program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_KELVARO_PROGRAM_DIR}")
file(GLOB sounds "${program}/sound/*.wav")
if(NOT EXISTS "${program}/cantoneseDictionary.db" OR NOT sounds)
  message(FATAL_ERROR "The program folder has no dictionary or no sounds to package; "
                      "build them first: cmake --build <build folder> --target program-data")
endif()
