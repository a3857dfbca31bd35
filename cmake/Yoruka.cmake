# Helpers shared by every folder's CMakeLists.

# yoruka_library(NAME [SOURCES files...] LIBS...): a static library of every .cpp
# and .h in the current folder but main.cpp (a tool's entry point, built by the
# folder itself), or of the SOURCES named, where one folder holds several.
# It shows only its own folder (as "folder/..." through a link under
# include/NAME of the build) and, through LIBS, the folders it links: an
# include of a folder above it, or of one its links do not reach, does not
# compile. scripts/check-layers.sh checks the rest (docs/architecture.md).
function(yoruka_library name)
  cmake_parse_arguments(ARG "" "" "LIBS;SOURCES" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(shown ${PROJECT_BINARY_DIR}/include/${name})
  get_filename_component(parent ${shown}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${shown}/${folder} SYMBOLIC)
  if(ARG_SOURCES)
    set(sources ${ARG_SOURCES})
  else()
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  endif()
  set(cpp ${sources})
  list(FILTER cpp INCLUDE REGEX "\\.cpp$")
  if(cpp)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${shown})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    # A folder with headers only so far.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${shown})
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# yoruka_tests(NAME LIBS...): one GoogleTest executable of every test_*.cpp in the
# current folder, registered with CTest. GUI tests run headless, sound with SDL's
# dummy driver, and nothing reads the user's own settings.
function(yoruka_tests name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/test_*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*_fixture*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock yoruka_test_main)
  target_compile_definitions(${name} PRIVATE YORUKA_SOURCE_DIR="${PROJECT_SOURCE_DIR}" YORUKA_BINARY_DIR="${PROJECT_BINARY_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    DISCOVERY_EXTRA_ARGS ""
  )
endfunction()

# yoruka_soname(VAR NAME LIBRARIES): the soname ("libNAME.so.N") of the shared
# library libNAME among LIBRARIES (full paths, as pkg-config gives them), for
# opening it at run time.
function(yoruka_soname var name libraries)
  foreach(library IN LISTS libraries)
    get_filename_component(file "${library}" NAME)
    if(file MATCHES "^lib${name}\\.so")
      file(REAL_PATH "${library}" real)
      get_filename_component(real "${real}" NAME)
      if(real MATCHES "^(lib${name}\\.so\\.[0-9]+)")
        set(${var} "${CMAKE_MATCH_1}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
  message(FATAL_ERROR "no shared library lib${name} in ${libraries}")
endfunction()
