# Run after a test program is linked: lists its tests and writes one ctest entry per test suite
# ("<program>.<suite>", running the program with --gtest_filter=<suite>.*) into OUTPUT, which
# ctest reads. One process per suite rather than per test: the sanitizer build's programs take
# a quarter of a second just to start, which over some 750 tests was minutes of the test command.
# A failing entry names its suite, and its output the test.
#
#   cmake -D PROGRAM=<test program> -D PREFIX=<entry prefix> -D OUTPUT=<file> -P gtest_suites.cmake
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests OUTPUT_VARIABLE listing ERROR_VARIABLE problems
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${status}): ${problems}")
endif()

# The listing names each suite on a line of its own ("Suite." or "Instance/Suite.", maybe
# followed by a comment), with its tests indented below it.
string(REGEX MATCHALL "(^|\n)[^ \n#][^ \n]*\\." suite_lines "${listing}")
set(entries "")
foreach(line IN LISTS suite_lines)
  string(STRIP "${line}" line)
  string(REGEX REPLACE "\\.$" "" suite "${line}")
  set(name "${PREFIX}.${suite}")
  string(APPEND entries "add_test([==[${name}]==] [==[${PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
         "set_tests_properties([==[${name}]==] PROPERTIES ENVIRONMENT "
         "[==[SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen]==])\n")
endforeach()
if(entries STREQUAL "")
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
file(WRITE "${OUTPUT}" "${entries}")
