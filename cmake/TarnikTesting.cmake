# GoogleTest for both targets: the system's build for the native one, the
# Debian sources built with the cross compiler for Windows.
include(CTest)

if(BUILD_TESTING)
  if(CMAKE_CROSSCOMPILING)
    set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
    if(NOT TARGET GTest::gtest_main)
      add_library(GTest::gtest ALIAS gtest)
      add_library(GTest::gtest_main ALIAS gtest_main)
    endif()
  else()
    find_package(GTest REQUIRED)
  endif()
endif()

# Where the Linux build keeps the profile during tests: never the user's own.
set(TARNIK_TEST_CONFIG_HOME ${CMAKE_BINARY_DIR}/test-config)

# tarnik_add_test(NAME <name> SOURCES <files...> [LIBS <targets...>] [RESOURCES])
# One GoogleTest executable, run by ctest (through Wine when cross-built).
# RESOURCES links the program's compiled resources into it.
function(tarnik_add_test)
  cmake_parse_arguments(T "RESOURCES" "NAME" "SOURCES;LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest_main)
  if(T_RESOURCES)
    target_link_libraries(${T_NAME} PRIVATE tarnik_resources)
  endif()
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    ENVIRONMENT "XDG_CONFIG_HOME=${TARNIK_TEST_CONFIG_HOME}/${T_NAME}"
    TIMEOUT 600)
  if(CMAKE_CROSSCOMPILING)
    # One Wine prefix for the whole run: its tests take turns.
    set_tests_properties(${T_NAME} PROPERTIES RESOURCE_LOCK wineprefix)
  endif()
endfunction()
