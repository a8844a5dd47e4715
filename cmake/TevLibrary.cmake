# tev_folder_library(name folder [DEPS ...])
# One static library per source folder; every .cpp directly in the folder
# belongs to it, so adding a file needs no edit here.
function(tev_folder_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  if(TEV_FUZZ)
    # Coverage for libFuzzer's guidance. The test programs linking the
    # library get the sanitizer runtime's empty callbacks.
    target_compile_options(${name} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# tev_test_code(target)
# The test programs' own code (cases, fixtures, doubles) is compiled
# unoptimised, whatever the build's level: it is most of what the test
# command compiles, and optimising it took more than half of the build
# (three times as long as at -O0 in the normal build, more than twice under
# the sanitizers). The code under test, the libraries, keeps the build's
# level, so the tests check what the program runs.
function(tev_test_code target)
  target_compile_options(${target} PRIVATE -O0)
endfunction()

# The optimisation the libraries of this build are compiled at.
string(TOUPPER "${CMAKE_BUILD_TYPE}" tev_config)
string(REGEX MATCH "-O[0-3gsz]" TEV_LIBRARY_OPTIMISATION "${CMAKE_CXX_FLAGS_${tev_config}}")
if(TEV_SANITIZE)
  set(TEV_LIBRARY_OPTIMISATION -O1)
elseif(NOT TEV_LIBRARY_OPTIMISATION)
  set(TEV_LIBRARY_OPTIMISATION -O0)
endif()

# tev_optimised_test_sources(target files...)
# Test code that does a program's work itself (the checks that read and
# scan the whole source tree) is compiled as the libraries are: unoptimised
# under the sanitizers it ran five to ten times as long. Such a file is
# compiled on its own, outside the unity batches.
function(tev_optimised_test_sources target)
  set_source_files_properties(${ARGN} TARGET_DIRECTORY ${target}
    PROPERTIES COMPILE_OPTIONS ${TEV_LIBRARY_OPTIMISATION})
endfunction()

# No session bus in the tests, and one that cannot be reached at once: with
# none named, Qt's bus thread starts one (a fork of the test program and an
# exec of dbus-launch) for the accessibility bridge of the X display.
set(TEV_TEST_NO_SESSION_BUS DBUS_SESSION_BUS_ADDRESS=unix:path=/dev/null/no-session-bus)

# tev_test_suite(name folder [SERIAL] [DISPLAY] DEPS ...)
# One test program per folder of tests/, each test case registered with CTest;
# SERIAL cases run while no other test does. DISPLAY cases may show windows on
# the test run's one X display (the screenshot cases do): they take turns on
# it, since the mouse pointer, the focus and the stacking there are shared
# and one case moving the pointer would change what another one shows.
function(tev_test_suite name)
  cmake_parse_arguments(ARG "SERIAL;DISPLAY" "" "DEPS;ENV" ${ARGN})
  set(serial "")
  if(ARG_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  if(ARG_DISPLAY)
    list(APPEND serial RESOURCE_LOCK tev_x_display)
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} tev_test_support GTest::gtest GTest::gmock)
  tev_test_code(${name})
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # A batch includes its test files, so GCC takes each for a header and
    # warns of test classes derived from fixtures in anonymous namespaces,
    # which only matters for a header included in several files.
    target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
  endif()
  # gtest_discover_tests keeps the properties as one list of names and
  # values, so a list value spills into the pairs after it (RUN_SERIAL was
  # lost that way): each variable goes under a key of its own, and CTest
  # adds them up.
  set(environment "")
  foreach(variable QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${TEV_TEST_NO_SESSION_BUS} ${ARG_ENV})
    list(APPEND environment ENVIRONMENT ${variable})
  endforeach()
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ${environment} ${serial}
    DISCOVERY_TIMEOUT 60)
endfunction()

