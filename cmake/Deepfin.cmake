# Shared helpers for the project's targets.

set(DEEPFIN_WARNINGS -Wall -Wextra -Wpedantic -Wshadow=local -Wnon-virtual-dtor -Wno-unused-parameter)

# deepfin_library(NAME DIR [DEPS ...]): one static library from every .cpp below DIR.
# deepfin_library(NAME DIRS d1 d2 [EXCLUDE x1] DEPS ...): the same over several folders, leaving out
# the folders named after EXCLUDE.
function(deepfin_library name)
  cmake_parse_arguments(L "" "" "DIRS;EXCLUDE;DEPS" ${ARGN})
  if(NOT L_DIRS)
    list(POP_FRONT L_UNPARSED_ARGUMENTS _dir)
    set(L_DIRS ${_dir})
    set(L_DEPS ${L_UNPARSED_ARGUMENTS})
  endif()
  set(_src)
  foreach(_d ${L_DIRS})
    file(GLOB_RECURSE _s CONFIGURE_DEPENDS "${_d}/*.cpp")
    list(APPEND _src ${_s})
  endforeach()
  foreach(_x ${L_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${_x}/")
  endforeach()
  if(_src)
    add_library(${name} STATIC ${_src})
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
    target_compile_options(${name} PRIVATE ${DEEPFIN_WARNINGS})
    target_link_libraries(${name} PUBLIC ${L_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${PROJECT_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${L_DEPS})
  endif()
endfunction()

# deepfin_test(NAME DIR [DEPS ...]): one GoogleTest executable from every .cpp below DIR.
function(deepfin_test name dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${DEEPFIN_WARNINGS})
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}" "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${name} PRIVATE ${ARGN} deepfin_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE
    DEEPFIN_ASSETS_DIR="${DEEPFIN_ASSETS_OUT}"
    DEEPFIN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()
