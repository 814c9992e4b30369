# GoogleTest: Debian's prebuilt library natively; for MinGW, built from the sources that the
# googletest package installs under /usr/src/googletest.
include(GoogleTest)
if(WIN32)
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(QV42_GTEST_MAIN gtest gmock)
else()
  find_package(GTest REQUIRED)
  set(QV42_GTEST_MAIN GTest::gtest GTest::gmock)
endif()

# One test executable per folder of tests/: every .cpp in it plus the shared main, linked with the
# shared helpers of tests/support.
# Sources ending in Win32.cpp only build for Windows, Posix.cpp only natively.
function(qv42_test_folder name dir)
  qv42_sources(srcs ${dir})
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/TestMain.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN} qv42_test_support ${QV42_GTEST_MAIN})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests)
  target_compile_definitions(${name} PRIVATE QV42_FIXTURES="${PROJECT_SOURCE_DIR}/tests/fixtures")
  qv42_warnings(${name})
  if(CMAKE_CROSSCOMPILING)
    # Under Wine every process start costs seconds, so each executable runs once as one test
    # (its own output still names every failing case).
    add_test(NAME ${name} COMMAND ${name} --gtest_brief=1)
    set_tests_properties(${name} PROPERTIES TIMEOUT 900)
  else()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 120 PROPERTIES TIMEOUT 300)
  endif()
endfunction()
