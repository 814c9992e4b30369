# Package configuration of the installed exchange library. An author's CMakeLists.txt needs:
#   find_package(JwwExchange 1.0 CONFIG REQUIRED)
#   add_executable(mytool Main.cpp)
#   target_link_libraries(mytool PRIVATE Jww::exchange Jww::static_exe)
# Jww::exchange brings Jww::util along; Jww::static_exe makes a MinGW executable that needs no
# runtime DLLs beside it (it does nothing elsewhere).
include("${CMAKE_CURRENT_LIST_DIR}/JwwExchangeTargets.cmake")
