# The tests: one program for each folder of tests/ that tests a folder of src/, linked with the libraries
# of what it tests and the headless front end; ctest runs each test as a process of its own, so every
# test starts from a fresh program state. End-to-end tests run the built programs in tmux.

file(GLOB support_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(test_support STATIC ${support_sources})
target_include_directories(test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(test_support PUBLIC KORVALE_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
                           KORVALE_BUILD_DIR="${CMAKE_BINARY_DIR}")

# korvale_tests(SUITE LIBRARY...): tests/SUITE/*.cpp as the program test_SUITE.
function(korvale_tests suite)
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${suite}/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  add_executable(test_${suite} ${test_sources})
  target_link_libraries(test_${suite} PRIVATE ${ARGN} platform_headless test_support GTest::gtest GTest::gtest_main
                        Threads::Threads)
  gtest_discover_tests(test_${suite} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT 120)
endfunction()

korvale_tests(platform platform platform_console)
# The terminal front end's pure pieces (palette, glyphs) are tested without linking it.
if(TARGET test_platform)
  target_include_directories(test_platform PRIVATE ${CMAKE_BINARY_DIR}/include/platform_terminal)
  target_sources(test_platform PRIVATE ${CMAKE_SOURCE_DIR}/src/platform/terminal/terminal_update.cpp)
endif()
korvale_tests(screen screen)
korvale_tests(choices choices)
korvale_tests(fooditems fooditems fooditems_screen)
# The document menu and the document files as the program installs its kinds of document.
korvale_tests(documents shell)
korvale_tests(plan plan recipe)
korvale_tests(lines lines)
korvale_tests(tables tables)
korvale_tests(diet diet)
korvale_tests(menu menu)
korvale_tests(recipe recipe)
korvale_tests(reports reports)
korvale_tests(help help_viewer)
korvale_tests(shell shell)
korvale_tests(nutrition nutrition)
korvale_tests(data fooditems tables reindex_lib tools_common platform_console)
korvale_tests(tools reindex_lib additems_lib tools_common platform_console)
# The soak: random keys over the whole program, then every data file checked.
korvale_tests(soak shell)
if(TARGET test_soak)
  target_sources(test_soak PRIVATE ${CMAKE_SOURCE_DIR}/tests/corpus/damaged_bytes.cpp)
endif()
# Damaged files for every loader; additems runs as the built program.
korvale_tests(corpus shell)
if(TARGET test_corpus)
  target_sources(test_corpus PRIVATE ${CMAKE_SOURCE_DIR}/tests/soak/data_file_checks.cpp
                 ${CMAKE_SOURCE_DIR}/tests/tools/tool_run.cpp)
  add_dependencies(test_corpus additems)
endif()
# The handout pages as a browser reads them: the test program writes its fixtures' pages, Python's HTML
# parser reads them and measures their charts.
if(TARGET test_reports)
  add_test(NAME reports.handout_pages_parse
           COMMAND python3 ${CMAKE_SOURCE_DIR}/tests/reports/check_handout_pages.py $<TARGET_FILE:test_reports>)
endif()
# The utilities' tests run the built programs.
if(TARGET test_tools)
  add_dependencies(test_tools reindex additems)
endif()

# The layers hold: a library compiles with the headers it may use and fails with one of a layer above.
add_test(NAME layers.include_below_builds
         COMMAND ${CMAKE_CXX_COMPILER} -fsyntax-only -I${CMAKE_BINARY_DIR}/include/screen
                 -I${CMAKE_BINARY_DIR}/include/platform ${CMAKE_SOURCE_DIR}/tests/layers/screen_uses_platform.cpp)
add_test(NAME layers.include_above_fails
         COMMAND ${CMAKE_CXX_COMPILER} -fsyntax-only -I${CMAKE_BINARY_DIR}/include/screen
                 -I${CMAKE_BINARY_DIR}/include/platform ${CMAKE_SOURCE_DIR}/tests/layers/screen_uses_diet.cpp)
set_tests_properties(layers.include_above_fails PROPERTIES PASS_REGULAR_EXPRESSION "diet/diet_screen\\.h: No such file")

file(GLOB e2e_scripts CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.sh)
foreach(script ${e2e_scripts})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e.${name} COMMAND bash ${script} ${CMAKE_BINARY_DIR} ${CMAKE_SOURCE_DIR})
  set_tests_properties(e2e.${name} PROPERTIES TIMEOUT 300)
endforeach()
# The browser test is skipped on a machine without a browser.
if(TEST e2e.handout_browser_test)
  set_tests_properties(e2e.handout_browser_test PROPERTIES SKIP_RETURN_CODE 77)
endif()
