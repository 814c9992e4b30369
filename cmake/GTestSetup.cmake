# GoogleTest: an installed package first (Debian's libgtest-dev natively); where none fits the
# compiler (MinGW), built from the sources that Debian's googletest package installs.
include(GoogleTest)
# A cross build takes only a package made for its target, never the build machine's own.
set(qv42_package_mode "${CMAKE_FIND_ROOT_PATH_MODE_PACKAGE}")
if(CMAKE_CROSSCOMPILING)
  set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
endif()
find_package(GTest QUIET)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE "${qv42_package_mode}")
if(TARGET GTest::gtest AND TARGET GTest::gmock)
  set(QV42_GTEST_MAIN GTest::gtest GTest::gmock)
else()
  find_path(QV42_GTEST_SOURCE_DIR CMakeLists.txt PATHS /usr/src/googletest NO_DEFAULT_PATH
            NO_CMAKE_FIND_ROOT_PATH DOC "GoogleTest's sources, built when no package is found")
  if(NOT QV42_GTEST_SOURCE_DIR)
    message(FATAL_ERROR "GoogleTest: no package and no sources (scripts/install-deps installs both)")
  endif()
  set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
  add_subdirectory(${QV42_GTEST_SOURCE_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  set(QV42_GTEST_MAIN gtest gmock)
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
  target_link_libraries(${name} PRIVATE ${ARGN} qv42_test_support ${QV42_GTEST_MAIN} Jww::static_exe)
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
