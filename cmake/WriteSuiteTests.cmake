# Run after a GoogleTest executable is built: lists its suites and writes OUTPUT, a CTest file
# with one test per suite (see TestSuites.cmake).
#   cmake -D EXECUTABLE=... -D PREFIX=... -D PROPERTIES_FILE=... -D OUTPUT=... -P WriteSuiteTests.cmake
execute_process(COMMAND ${EXECUTABLE} --gtest_list_tests
                OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${EXECUTABLE} --gtest_list_tests failed (${result}):\n${errors}")
endif()
file(READ ${PROPERTIES_FILE} properties)

set(content "")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  # A suite's line starts at the margin and ends its name with a dot ("Table/ProgramStop."),
  # maybe followed by a comment on its type parameter; its cases are the indented lines below.
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(name "${PREFIX}${CMAKE_MATCH_1}.*")
    string(APPEND content
      "add_test([==[${name}]==] [==[${EXECUTABLE}]==] [==[--gtest_filter=${CMAKE_MATCH_1}.*]==])\n")
    if(NOT properties STREQUAL "")
      string(APPEND content "set_tests_properties([==[${name}]==] PROPERTIES${properties})\n")
    endif()
  endif()
endforeach()
file(WRITE ${OUTPUT} "${content}")
