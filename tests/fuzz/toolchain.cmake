# The build of the fuzzers: clang with libFuzzer's coverage, and the address and undefined-behaviour sanitizers over the
# whole code. Pass it with --toolchain when configuring (see README.md). clang 14 cannot compile the standard library's
# ranges and source_location, so it takes clang 16 (Debian's clang-16 and libclang-rt-16-dev).
# libfmt, built by g++, names one of its functions otherwise than clang does, so fmt is used as headers alone.
set(CMAKE_CXX_COMPILER clang++-16)
set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "")
set(CMAKE_CXX_FLAGS_RELWITHDEBINFO "-O1 -g1" CACHE STRING "")
set(CMAKE_CXX_FLAGS_INIT "-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -DFMT_HEADER_ONLY")
set(FUZZ ON CACHE BOOL "Build the fuzzers of tests/fuzz")
