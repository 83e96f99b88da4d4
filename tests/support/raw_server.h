#pragma once

#include <chrono>
#include <memory>
#include <string>

// A server on this machine that answers every connection with the same bytes, whatever was asked, and then closes it:
// for replies that a proper server would never send. Each connection is served on a thread of its own.
class RawServer {
 public:
  // How a connection ends after its reply: closed in order, or reset, as when a server crashes or the line breaks.
  enum class Ending { CLOSED, RESET };

  // After `reply`, `repeated` follows over and over until the other side hangs up, as an endless body would, with
  // `pause` before each, as a trickle.
  explicit RawServer(std::string reply, std::string repeated = {}, std::chrono::milliseconds pause = {});
  ~RawServer();

  // For the connections that come from now on, in place of `reply`.
  void Answer(std::string reply, Ending ending = Ending::CLOSED);
  // For those too: each reply goes `bytes` at a time, with `pause` before each piece after the first, as a slow line
  // sends it.
  void Pace(size_t bytes, std::chrono::milliseconds pause);

  std::string Url(const std::string& path) const;
  // The connections so far, and those of them that are still being served.
  int Served() const;
  int Serving() const;

 private:
  struct State;
  std::unique_ptr<State> _state;
};
