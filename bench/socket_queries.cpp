/*
 * Defines three of the C library's socket calls in the program itself, where each adds to one
 * shared count before it passes its arguments on unchanged. The count is atomic, since the calls
 * may come from several threads at once.
 */
#include "socket_queries.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <atomic>

namespace {

std::atomic<uint64_t> queries = 0;

// The C library's own, or that of whatever stands in for it after this program, such as a sanitizer.
template <class Function>
Function* Next(const char* name) {
  // RTLD_NEXT searches only after this program; an ordinary lookup could find the function defined
  // here, which would then call itself without end.
  return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

uint64_t SocketQueries() { return queries; }

extern "C" int getsockname(int socket, sockaddr* __restrict address, socklen_t* __restrict length) noexcept {
  static auto* const next = Next<decltype(getsockname)>("getsockname");
  ++queries;
  return next(socket, address, length);
}

extern "C" int getpeername(int socket, sockaddr* __restrict address, socklen_t* __restrict length) noexcept {
  static auto* const next = Next<decltype(getpeername)>("getpeername");
  ++queries;
  return next(socket, address, length);
}

extern "C" int getsockopt(int socket, int level, int name, void* __restrict value,
                          socklen_t* __restrict length) noexcept {
  static auto* const next = Next<decltype(getsockopt)>("getsockopt");
  ++queries;
  return next(socket, level, name, value, length);
}
