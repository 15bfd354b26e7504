# How `cmake --install` lays Korvale out: the programs in bin/, the files a working directory starts
# from in share/korvale/, the manual pages in share/man/man1/.
include(GNUInstallDirs)

foreach(program korvale reindex additems)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

install(FILES
  ${CMAKE_CURRENT_SOURCE_DIR}/data/items.asc
  ${CMAKE_CURRENT_SOURCE_DIR}/data/itemsptr.dat
  ${CMAKE_CURRENT_SOURCE_DIR}/data/alloctab.eu
  ${CMAKE_CURRENT_SOURCE_DIR}/data/alloctab.pfc
  ${CMAKE_CURRENT_SOURCE_DIR}/data/help.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/data/words.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/data/itemsext.asc
  ${CMAKE_CURRENT_SOURCE_DIR}/data/exchorig.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/data/exch2019.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/data/targets.txt
  DESTINATION ${CMAKE_INSTALL_DATADIR}/korvale)

install(FILES
  ${CMAKE_CURRENT_SOURCE_DIR}/man/korvale.1
  ${CMAKE_CURRENT_SOURCE_DIR}/man/reindex.1
  ${CMAKE_CURRENT_SOURCE_DIR}/man/additems.1
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
