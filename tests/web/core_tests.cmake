# The core's tests as WebAssembly, run by node on the real file system.

# GoogleTest from the sources Debian ships: its libraries are native only.
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_executable(core_tests ${GRAPHEN_CORE_TEST_SOURCES})
target_link_libraries(core_tests PRIVATE graph gtest_main)
target_compile_definitions(core_tests PRIVATE GRAPHEN_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
# The examples and test files are read where they stand, as natively.
target_link_options(core_tests PRIVATE -sNODERAWFS=1 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

# Left to the native build: what they check is the POSIX system beneath the
# files, which node's file system under emscripten only imitates (its errno
# numbers, fork, sockets, umask, FIFOs and permissions).
set(GRAPHEN_WEB_POSIX_TESTS
    Dateifehlererklaerung.SaysWhatEachFileErrorMeansAndNamesTheFile # Linux's errno numbers in the text
    InOutError.GivesTheRuntimesMessageForEachSystemError            # the same, for each system error
    Graphdatei.ErrorsLeaveFileAndGraphAsTheyWere                    # fork() for a child with other rights
    TextReader.RefusesWhatIsNoRegularFile                           # FIFOs and sockets
    TextWriter.GivesANewFileTheUsualPermissionsAndKeepsThoseOfAnOldOne # umask and permission bits
    TextWriter.WritesAPipeOnlyWhileSomeoneReadsIt                   # a FIFO with a reader
)
list(JOIN GRAPHEN_WEB_POSIX_TESTS ":" graphen_web_excluded)

# One run for the whole suite: node's start and the module's compilation
# would otherwise be paid once per test.
add_test(NAME core_tests_web
         COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:core_tests> --gtest_filter=-${graphen_web_excluded})
set_tests_properties(core_tests_web PROPERTIES ENVIRONMENT "NODE_PATH=/usr/share/nodejs")

add_executable(bruecke_tests web/bruecke_test.cpp)
target_link_libraries(bruecke_tests PRIVATE graphen_bruecke gtest_main)
target_link_options(bruecke_tests PRIVATE -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)
add_test(NAME bruecke_tests_web COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:bruecke_tests>)
