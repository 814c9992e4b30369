# jww_add_tool_tests(<target> CASES <folder> [WINE] [TIMEOUT <s>] [FILES <file>…]): registers
# every case in <folder> (NAME.case files, and folders holding case.txt) as a CTest test that
# runs `hostsim test` on the tool <target>. The tool folder of each run is the target's program
# and FILES (by default the *.BAT files beside the CMakeLists.txt that calls this).
#
# TIMEOUT (seconds, default 60) is how long hostsim lets the tool run before it ends it; the
# test's own CTest TIMEOUT is set above it, so that hostsim ends the tool (and Wine's processes)
# itself rather than being killed by ctest with the tool left running.
#
# A native build runs natively (tests <target>/<case>). A Windows build runs under Wine when
# Wine is installed (tests <target>/wine/<case>), and is skipped with a message otherwise; WINE
# makes Wine a must: without it, or for a native build, configuring fails.
#
# hostsim is JWW_HOSTSIM: the hostsim target of the same build, else bin/hostsim of this
# package's prefix, else hostsim on PATH. A Windows package holds none: point JWW_HOSTSIM at
# the hostsim of a native package (-DJWW_HOSTSIM=<native prefix>/bin/hostsim).
include_guard(GLOBAL)

set(_jww_tool_tests_dir "${CMAKE_CURRENT_LIST_DIR}")
set(_jww_tool_tests_default_timeout 60)
# What hostsim needs after it has ended a tool: its clean-up and its report.
set(_jww_tool_tests_cleanup_seconds 30)

function(_jww_find_hostsim out)
  if(TARGET hostsim)
    set(${out} "$<TARGET_FILE:hostsim>" PARENT_SCOPE)
    return()
  endif()
  if(NOT JWW_HOSTSIM)
    # Installed, this file is <prefix>/lib/cmake/JwwExchange/JwwToolTests.cmake.
    get_filename_component(prefix "${_jww_tool_tests_dir}/../../.." ABSOLUTE)
    find_program(JWW_HOSTSIM hostsim HINTS "${prefix}/bin" NO_CMAKE_FIND_ROOT_PATH
                 DOC "hostsim, the stand-in for the host that runs a tool's test cases")
  endif()
  if(NOT JWW_HOSTSIM)
    message(FATAL_ERROR "jww_add_tool_tests: no hostsim found: install the exchange package "
                        "natively (it installs bin/hostsim) and give -DJWW_HOSTSIM=<prefix>/bin/hostsim")
  endif()
  set(${out} "${JWW_HOSTSIM}" PARENT_SCOPE)
endfunction()

function(jww_add_tool_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "WINE" "CASES;TIMEOUT" "FILES")
  if(NOT TARGET ${target})
    message(FATAL_ERROR "jww_add_tool_tests: '${target}' is not a target of this project")
  endif()
  if(NOT arg_CASES)
    message(FATAL_ERROR "jww_add_tool_tests(${target} …): CASES <folder> is needed")
  endif()
  get_filename_component(cases "${arg_CASES}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
  if(NOT IS_DIRECTORY "${cases}")
    message(FATAL_ERROR "jww_add_tool_tests(${target} …): no folder ${cases}")
  endif()
  set(timeout ${_jww_tool_tests_default_timeout})
  if("TIMEOUT" IN_LIST arg_KEYWORDS_MISSING_VALUES OR DEFINED arg_TIMEOUT)
    if(NOT arg_TIMEOUT MATCHES "^[1-9][0-9]*$")
      message(FATAL_ERROR "jww_add_tool_tests(${target} … TIMEOUT ${arg_TIMEOUT}): TIMEOUT takes whole seconds above 0")
    endif()
    set(timeout ${arg_TIMEOUT})
  endif()
  if(NOT arg_FILES)
    file(GLOB arg_FILES "${CMAKE_CURRENT_SOURCE_DIR}/*.BAT" "${CMAKE_CURRENT_SOURCE_DIR}/*.bat")
  endif()

  set(mode native)
  if(CMAKE_SYSTEM_NAME STREQUAL "Windows")
    find_program(JWW_WINE NAMES wine64 wine NO_CMAKE_FIND_ROOT_PATH DOC "Wine, for a Windows tool's cases")
    if(JWW_WINE)
      set(mode wine)
    elseif(arg_WINE)
      message(FATAL_ERROR "jww_add_tool_tests(${target} … WINE): Wine is not installed")
    else()
      message(STATUS "jww_add_tool_tests: ${target} is a Windows build and Wine is missing: its cases are not registered")
      return()
    endif()
  elseif(arg_WINE)
    message(FATAL_ERROR "jww_add_tool_tests(${target} … WINE): ${target} is not a Windows build")
  endif()

  _jww_find_hostsim(hostsim)
  set(command "${hostsim}" test --timeout ${timeout} --tool "$<TARGET_FILE:${target}>")
  foreach(file IN LISTS arg_FILES)
    get_filename_component(file "${file}" ABSOLUTE BASE_DIR "${CMAKE_CURRENT_SOURCE_DIR}")
    list(APPEND command --tool "${file}")
  endforeach()
  set(prefix "${target}")
  if(mode STREQUAL wine)
    list(APPEND command --wine)
    set(prefix "${target}/wine")
  endif()

  file(GLOB entries CONFIGURE_DEPENDS "${cases}/*.case" "${cases}/*/case.txt")
  if(NOT entries)
    message(FATAL_ERROR "jww_add_tool_tests(${target} …): no case in ${cases} (NAME.case files or folders with case.txt)")
  endif()
  foreach(entry IN LISTS entries)
    get_filename_component(name "${entry}" NAME)
    if(name STREQUAL "case.txt")
      get_filename_component(entry "${entry}" DIRECTORY)
      get_filename_component(name "${entry}" NAME)
    else()
      get_filename_component(name "${entry}" NAME_WE)
    endif()
    add_test(NAME "${prefix}/${name}" COMMAND ${command} "${entry}")
    math(EXPR ctest_timeout "${timeout} + ${_jww_tool_tests_cleanup_seconds}")
    set_tests_properties("${prefix}/${name}" PROPERTIES LABELS hostsim TIMEOUT ${ctest_timeout})
  endforeach()
endfunction()
