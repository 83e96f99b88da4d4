#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real HTTP server on this machine, for as long as the object lives. Handlers run on the server's threads.
class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> fields;  // of the query and the form
    std::map<std::string, std::string> headers;
  };

  struct Reply {
    // How the body ends: whole; dropping the line after half of it; or falling silent there until Release.
    enum class Ending { WHOLE, CUT_SHORT, STALLED };

    std::string body{};
    int status = 200;
    std::map<std::string, std::string> headers{};
    Ending ending = Ending::WHOLE;
    bool statesLength = true;
  };

  LoopbackServer();
  ~LoopbackServer();

  std::string Url(const std::string& path) const;

  // For GET and POST, replacing an earlier answer. Any other path gets 404.
  void On(const std::string& path, Reply reply);
  // A template and not a std::function, because clang 16 fails on std::function's constructor when it meets a reply
  // of designated initialisers, as in On(path, {.body = "..."}), instead of passing over this overload.
  template <std::invocable<const Request&> Handler>
  void On(const std::string& path, Handler handler) {
    Handle(path, std::move(handler));
  }
  // Lets stalled replies finish, now and from now on.
  void Release();

  // The latest requests, oldest first. It keeps no more than this many, since a server that answers for hours, as a
  // fuzzer's does, would otherwise hold every request that it ever had.
  static constexpr size_t KEPT_REQUESTS = 100;
  std::vector<Request> Requests() const;

 private:
  void Handle(const std::string& path, std::function<Reply(const Request&)> handler);

  struct State;
  std::unique_ptr<State> _state;
};
