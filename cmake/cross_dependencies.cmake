# What a cross-build takes from the build machine's packages, which hold no Windows libraries: CLI11, which is
# headers only, and GoogleTest, built from its sources for the target.

# The headers are copied into the build tree, so that the machine's /usr/include, whose system headers are not the
# target's, never becomes an include directory.
find_path(QUILLMERE_CLI11_DIR CLI/CLI.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(COPY ${QUILLMERE_CLI11_DIR}/CLI DESTINATION ${CMAKE_BINARY_DIR}/cross-include)
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 INTERFACE ${CMAKE_BINARY_DIR}/cross-include)

if(QUILLMERE_BUILD_TESTS)
  find_path(QUILLMERE_GOOGLETEST_DIR CMakeLists.txt PATHS /usr/src/googletest NO_CMAKE_FIND_ROOT_PATH
            NO_DEFAULT_PATH REQUIRED)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${QUILLMERE_GOOGLETEST_DIR} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
