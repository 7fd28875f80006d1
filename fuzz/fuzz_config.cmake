# Initial cache of the fuzzing build (cmake -C fuzz/fuzz_config.cmake):
# clang, the whole tree instrumented for libFuzzer with AddressSanitizer and
# UndefinedBehaviorSanitizer; the fuzz targets add libFuzzer at link time.
set(CMAKE_C_COMPILER clang CACHE FILEPATH "")
set(CMAKE_CXX_COMPILER clang++ CACHE FILEPATH "")
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(TARNIK_FUZZ ON CACHE BOOL "")
set(TARNIK_BENCHMARKS OFF CACHE BOOL "")
set(tarnik_fuzz_flags "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer")
string(APPEND tarnik_fuzz_flags " -fsanitize-coverage-ignorelist=${CMAKE_CURRENT_LIST_DIR}/coverage_ignore.txt")
set(CMAKE_C_FLAGS "${tarnik_fuzz_flags}" CACHE STRING "")
set(CMAKE_CXX_FLAGS "${tarnik_fuzz_flags}" CACHE STRING "")
set(CMAKE_EXE_LINKER_FLAGS "-fsanitize=address,undefined" CACHE STRING "")
