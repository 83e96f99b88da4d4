#pragma once

#include <cstdint>

// How often this process has asked the system about a socket (getsockname, getpeername, getsockopt), on any thread,
// since it started. The benchmarks stand in for those calls, so that the module of the remote transfers, which is
// loaded later, reaches them before the C library's.
uint64_t SocketQueries();
