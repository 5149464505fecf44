# Registers a GoogleTest executable's cases with CTest.
#
#   vexa_discover_tests(TARGET PREFIX prefix [PROPERTIES name value ...])
#
# Each GoogleTest suite is one CTest test named "<prefix><Suite>.*", which runs the suite's cases
# in one process: starting a process (the toolkit, the libraries it maps, a sanitizer's runtime)
# costs more than most cases do, and the suite is the unit whose cases share a fixture. The
# whole suite takes less than half the time it took with a process per case. With
# VEXA_TESTS_PER_SUITE off, each case is one CTest test in a process of its own (GoogleTest's
# own discovery), for picking out single cases with ctest -R. A failing case is still named, by
# GoogleTest's own "[  FAILED  ] Suite.Case" lines in the output CTest shows on failure. The test
# presets' name filters work in both forms, since the suite's name is followed by a dot in both.

option(VEXA_TESTS_PER_SUITE "One CTest test per GoogleTest suite instead of per case" ON)

set(VEXA_WRITE_SUITE_TESTS ${CMAKE_CURRENT_LIST_DIR}/WriteSuiteTests.cmake)

function(vexa_discover_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PREFIX" "PROPERTIES")
  if(NOT VEXA_TESTS_PER_SUITE)
    gtest_discover_tests(${target} TEST_PREFIX "${arg_PREFIX}" NO_PRETTY_VALUES
                         PROPERTIES ${arg_PROPERTIES})
    return()
  endif()

  # The properties go to the generated file as written, each value in brackets.
  set(properties "")
  foreach(word IN LISTS arg_PROPERTIES)
    string(APPEND properties " [==[${word}]==]")
  endforeach()
  set(base ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites)
  file(WRITE ${base}_properties.txt "${properties}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D EXECUTABLE=$<TARGET_FILE:${target}> -D PREFIX=${arg_PREFIX}
            -D PROPERTIES_FILE=${base}_properties.txt -D OUTPUT=${base}.cmake
            -P ${VEXA_WRITE_SUITE_TESTS}
    BYPRODUCTS ${base}.cmake
    VERBATIM)
  # Read by CTest: the suites once the executable is built, a failing test until then.
  file(WRITE ${base}_include.cmake
    "if(EXISTS [==[${base}.cmake]==])\n"
    "  include([==[${base}.cmake]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${base}_include.cmake)
endfunction()
