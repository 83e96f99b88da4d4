# The build of the fuzzers: clang with libFuzzer's coverage, and the address and undefined-behaviour sanitizers over the
# whole code. The preset "fuzz" uses it; otherwise pass it with --toolchain when configuring (see README.md). clang 14
# cannot compile the standard library's ranges and source_location, so it takes clang 16 (packages.txt).
# libfmt, built by g++, names one of its functions otherwise than clang does, so fmt is used as headers alone.
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1" CACHE STRING "")
# Without -fno-pch-timestamp clang stamps each precompiled header with the time it was made, and ccache then misses on
# every file that uses one whenever the header is made again, as in each fresh build folder of CI.
set(CMAKE_CXX_FLAGS_INIT
    "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -DFMT_HEADER_ONLY -Xclang -fno-pch-timestamp")
set(FUZZ ON CACHE BOOL "Build the fuzzers of tests/fuzz")
