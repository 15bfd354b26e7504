# korvale_library(NAME FOLDER [USES LIBRARY...]): the .cpp files of src/FOLDER (but main.cpp) as the static
# library NAME, linked with the libraries it USES. Its headers are reached as "FOLDER/name.h" through
# build/include/NAME, a folder of links to them and nothing else, which is all the library gives the
# libraries and programs that link it; a folder without sources becomes a library of headers alone.
function(korvale_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 KL "" "" "USES")
  set(source_folder ${CMAKE_SOURCE_DIR}/src/${folder})
  file(GLOB sources CONFIGURE_DEPENDS ${source_folder}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  file(GLOB headers CONFIGURE_DEPENDS ${source_folder}/*.h)

  set(include_root ${CMAKE_BINARY_DIR}/include/${name})
  file(REMOVE_RECURSE ${include_root})
  file(MAKE_DIRECTORY ${include_root}/${folder})
  foreach(header ${headers})
    get_filename_component(header_name ${header} NAME)
    file(CREATE_LINK ${header} ${include_root}/${folder}/${header_name} SYMBOLIC)
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${include_root})
    target_link_libraries(${name} PUBLIC ${KL_USES})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${include_root})
    target_link_libraries(${name} INTERFACE ${KL_USES})
  endif()
endfunction()
