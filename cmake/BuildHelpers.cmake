# Helpers shared by every folder's CMakeLists.txt, and by the exchange library when it is built
# on its own (configured alone, or added to a tool author's project).
include_guard(GLOBAL)

# Warnings on our own targets only (GoogleTest is built without them). They are errors when this
# tree is the build (qv42, or the exchange package alone), never inside an author's project,
# whose compiler may know warnings ours does not.
function(qv42_warnings target)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    return()
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # The gate is g++ (native and MinGW); clang's extra diagnostics in the fuzz build only warn.
  if(NOT QV42_FUZZ AND CMAKE_PROJECT_NAME MATCHES "^(qv42|JwwExchange)$")
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Sources of a folder: every .cpp, minus the other platform's files.
function(qv42_sources out dir)
  file(GLOB srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(WIN32)
    list(FILTER srcs EXCLUDE REGEX "Posix\\.cpp$")
  else()
    list(FILTER srcs EXCLUDE REGEX "Win32\\.cpp$")
  endif()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
